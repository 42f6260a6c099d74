/*
 * Finds templates in the library's XML documents and builds objects from them. A Template just
 * points to a Blueprint that it does not own; copying or reading an empty one throws
 * std::logic_error, while load() throws FatalError without a Template root.
 */
#include "engine/scenes/template.h"

#include "engine/runtime.h"
#include "engine/scenes/builder.h"

namespace engine {

Template Template::load(const std::string& file) {
    const Node* root = runtime().library.document(file);
    if (!root || root->tag != "Template")
        throw FatalError("there is no template scenes/" + file + ".xml");
    return Builder::templateOf(*root);
}

Object& Template::create(Object& parent) const {
    if (!blueprint_)
        throw std::logic_error("an empty template was copied");
    SheetSet alreadyKnown;
    return parent.addChild(Builder(alreadyKnown).buildTemplate(*blueprint_->node));
}

const Object& Template::prototype() const {
    if (!blueprint_ || !blueprint_->prototype)
        throw std::logic_error("an empty template was read");
    return *blueprint_->prototype;
}

} // namespace engine

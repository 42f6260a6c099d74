/*
 * Looks up and replaces the attributes of a node, and turns a problem into a FatalError that names
 * the element and its place.
 */
#include "engine/scenes/node.h"

#include "engine/core/errors.h"

namespace engine {

const std::string* Node::find(std::string_view name) const {
    for (const auto& [key, value] : attributes)
        if (key == name && !value.empty())
            return &value;
    return nullptr;
}

// Moves the attribute to the end, which invalidates pointers that find() returned.
void Node::set(const std::string& name, std::string value) {
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
    attributes.emplace_back(name, std::move(value));
}

void Node::fail(const std::string& problem) const {
    throw FatalError(where + ": <" + tag + ">: " + problem);
}

} // namespace engine

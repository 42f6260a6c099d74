/*
 * Turns a tree of nodes into objects with components, in two stages. addChildren() and
 * addElement() first walk the tree, make the objects and components and queue a Pending for each
 * element. finish() then reads the queued fields, so that a field can refer to an object that
 * comes later in the document. A FieldReader remembers what was taken from its element, which lets
 * rejectUnknown() report the rest afterwards. Pictures and templates met on the way add their
 * sheets to the caller's set. A Builder serves one build, because the queue is not emptied.
 */
#include "engine/scenes/builder.h"

#include "engine/runtime.h"
#include "engine/scenes/placement.h"
#include "engine/widgets/graphic.h"

namespace engine {

namespace {

// The object becomes hittable even if none of the gestures is set.
void bindGestures(FieldReader& fields, Object& object) {
    constexpr std::array<std::pair<std::string_view, Gesture>, 6> gestures{{{"down", Gesture::down},
                                                                            {"drag", Gesture::drag},
                                                                            {"up", Gesture::up},
                                                                            {"click", Gesture::click},
                                                                            {"enter", Gesture::enter},
                                                                            {"exit", Gesture::exit}}};
    for (const auto& [name, gesture] : gestures)
        if (const auto binding = fields.take(name, false))
            binding->bindTo(object.on(gesture));
    object.setHitEnabled(true);
}

// Direct children are tried before deeper levels. The search does not enter other templates, so
// one nested in a template is found from inside that template.
const Node* templateBelow(const Node& scope, const std::string& name) {
    for (const auto& child : scope.children)
        if (const std::string* own = child->find("name"); own && child->tag == "Template" && *own == name)
            return child.get();
    for (const auto& child : scope.children)
        if (const Node* found = child->tag == "Template" ? nullptr : templateBelow(*child, name))
            return found;
    return nullptr;
}

} // namespace

std::optional<FieldValue> FieldReader::take(std::string_view name, bool required) {
    const auto attribute = std::ranges::find_if(node_.attributes, [&](const auto& each) { return each.first == name; });
    // An empty attribute counts as unset, here and in rejectUnknown().
    if (attribute == node_.attributes.end() || attribute->second.empty()) {
        if (required)
            node_.fail("the field " + std::string(name) + " is not set");
        return std::nullopt;
    }
    // A view of the node's own string rather than of the caller's name, so it holds while the
    // node's attributes stay unchanged.
    taken_.emplace_back(attribute->first);
    return FieldValue(attribute->second, attribute->first, node_, owner_, builder_);
}

void FieldReader::rejectUnknown() const {
    for (const auto& [name, value] : node_.attributes)
        if (!value.empty() && std::ranges::find(taken_, name) == taken_.end())
            node_.fail("there is no field " + name);
}

std::unique_ptr<Object> Builder::buildScene(const Node& scene, const std::string& name) {
    auto root = std::make_unique<Object>(name);
    root->setSize(canvasSize);
    FieldReader fields(scene, root.get(), *this);
    if (int layer = 0; fields.option("layer", layer))
        root->setLayer(layer);
    fields.rejectUnknown();
    addChildren(scene, *root);
    finish();
    return root;
}

std::unique_ptr<Object> Builder::buildTemplate(const Node& holder) {
    Object outside;
    addChildren(holder, outside);
    // A component that makes no object of its own lands on the outside object, so that must have
    // none.
    if (outside.childCount() != 1 || !outside.components().empty())
        holder.fail("a template holds exactly one object");
    // Detached before finish(), so that a search through the parents ends at the template's root
    // and does not meet the temporary holder.
    std::unique_ptr<Object> root = outside.child(0).detach();
    finish();
    return root;
}

void Builder::addChildren(const Node& node, Object& object) {
    for (const auto& child : node.children) {
        const bool belongsToAnimator = node.tag == "Animator" && (child->tag == "Clip" || child->tag == "Skin");
        if (child->tag != "Template" && !belongsToAnimator)
            addElement(*child, object);
    }
}

void Builder::addElement(const Node& node, Object& parent) {
    std::unique_ptr<Component> component;
    if (node.tag != "Object" && node.tag != "On") {
        const ComponentType* type = ComponentType::find(node.tag);
        if (!type || !type->make)
            node.fail("there is no such component");
        component = type->make();
    }
    // Decided before the component is moved away below. An element that makes no object shares its
    // parent's, and its children go there as well.
    const bool makesObject = node.tag == "Object" || node.find("name") || dynamic_cast<Graphic*>(component.get());
    Object& object = makesObject ? parent.adopt(std::make_unique<Object>(node.tag)) : parent;

    Pending pending{{node, &object, *this}, &object, nullptr, std::nullopt};
    if (makesObject) {
        readPlacement(pending.fields, object);
        pending.hit = pending.fields.take("hit", false);
    }
    if (component)
        pending.component = &object.install(std::move(component));
    pending_.push_back(std::move(pending));
    addChildren(node, object);
}

// Goes through the queue with parents before children. built() waits until the fields of all
// elements have been read. Naming a template here leaves the queue alone, as the template gets a
// Builder of its own.
void Builder::finish() {
    for (Pending& each : pending_) {
        if (each.component) {
            each.fields.option("enabled", each.component->enabled_);
            each.component->describe(each.fields);
        } else if (each.fields.node().tag == "On") {
            bindGestures(each.fields, *each.object);
        }
        each.fields.rejectUnknown();
    }
    for (const Pending& each : pending_)
        if (each.component)
            each.component->built();
    // Last, because it overrules what handlers and controls have switched on, and may need an image's size.
    for (const Pending& each : pending_)
        if (each.hit)
            readHitArea(*each.hit, *each.object);
}

Sprite Builder::sprite(const FieldValue& name) {
    Sprite found = Resources::findSprite(name.text());
    if (!found)
        name.fail("there is no picture '" + name.text() + "'");
    sheets_.insert(found->sheet);
    return found;
}

Template Builder::templateNamed(const FieldValue& name) {
    const Node* node = nullptr;
    // Searches from the element outwards, so the nearest scope wins; a file with a Template at its
    // root comes last.
    for (const Node* scope = &name.node(); scope && !node; scope = scope->parent)
        node = templateBelow(*scope, name.text());
    if (!node)
        node = runtime().library.document(name.text());
    if (!node || node->tag != "Template")
        name.fail("there is no template '" + name.text() + "'");
    const Template found = templateOf(*node);
    // Copies of the template show its pictures, so this build needs those sheets too.
    sheets_.insert(found.blueprint_->sheets.begin(), found.blueprint_->sheets.end());
    return found;
}

Template Builder::templateOf(const Node& node) {
    return Template(runtime().library.templateOf(node));
}

} // namespace engine

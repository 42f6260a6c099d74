#pragma once

#include "engine/scenes/library.h"
#include "engine/scenes/schema.h"

namespace engine {

/// Reads an element's attributes as fields, and finds those that nobody asked for.
class FieldReader : public Schema {
public:
    FieldReader(const Node& node, Object* owner, Builder& builder) : node_(node), owner_(owner), builder_(builder) {}

    std::optional<FieldValue> take(std::string_view name, bool required) override;
    std::optional<FieldValue> element() override { return FieldValue({}, {}, node_, owner_, builder_); }
    /// The element whose attributes it reads.
    const Node& node() const { return node_; }
    void rejectUnknown() const;

private:
    const Node& node_;
    Object* owner_;
    Builder& builder_;
    std::vector<std::string_view> taken_;
};

/// Makes the objects of one scene or one copy of a template. They stand apart from the stage, so nothing wakes.
class Builder {
public:
    /// The sheets of the pictures that it meets are added to the set.
    explicit Builder(SheetSet& sheets) : sheets_(sheets) {}

    std::unique_ptr<Object> buildScene(const Node& scene, const std::string& name);
    std::unique_ptr<Object> buildTemplate(const Node& holder);

    Sprite sprite(const FieldValue& name);
    Template templateNamed(const FieldValue& name);
    static Template templateOf(const Node& node);

private:
    /// An element whose fields wait until every object that they may name exists.
    struct Pending {
        FieldReader fields;
        Object* object;
        Component* component;
        std::optional<FieldValue> hit;
    };

    void addElement(const Node& node, Object& parent);
    void addChildren(const Node& node, Object& object);
    void finish();

    SheetSet& sheets_;
    std::vector<Pending> pending_;
};

} // namespace engine

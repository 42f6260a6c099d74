#pragma once

#include "engine/objects/object.h"
#include "engine/scenes/template.h"
#include "engine/services/resources.h"

#include <initializer_list>
#include <span>
#include <typeinfo>

namespace engine {

class Builder;
struct Node;

/// The text that a scene gives for a field, and the means to make sense of it.
class FieldValue {
public:
    FieldValue(std::string text, std::string_view field, const Node& node, Object* owner, Builder& builder);

    const std::string& text() const { return text_; }
    /// Stops the load with the file, the line and the field's name.
    [[noreturn]] void fail(const std::string& problem) const;

    /// The items of a list: between bars if there are any or `barsOnly` is set, else between white space, where
    /// "star{0..2}" stands for "star0 star1 star2".
    std::vector<FieldValue> items(bool barsOnly = false) const;
    /// The position of the text among the names.
    int choice(std::span<const std::string_view> names) const;
    int choice(std::initializer_list<std::string_view> names) const {
        return choice(std::span(names.begin(), names.size()));
    }
    /// Whether it is "-", which stands for no object, picture, sound or template.
    bool isNone() const { return text_ == "-"; }
    /// The nearest object that the text names.
    Object* object() const;
    /// Adds the handlers that the text names to an event.
    void bindTo(Event<>& event) const;

    const Node& node() const { return *node_; }
    Object* owner() const { return owner_; }
    Builder& builder() const { return *builder_; }

private:
    std::string text_;
    std::string_view field_;
    const Node* node_;
    Object* owner_;
    Builder* builder_;
};

// A field can have any type for which there is a read(), here or in the type's own namespace.
void read(const FieldValue& value, bool& out);
void read(const FieldValue& value, int& out);
void read(const FieldValue& value, float& out);
void read(const FieldValue& value, std::string& out);
/// "x y", or one number for both.
void read(const FieldValue& value, Vec2& out);
/// "left top right bottom", or one number for all.
void read(const FieldValue& value, Insets& out);
/// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
void read(const FieldValue& value, Color& out);
void read(const FieldValue& value, Sprite& out);
void read(const FieldValue& value, Sound& out);
void read(const FieldValue& value, Template& out);

/// By number, unless the enumeration has a read() of its own.
template <class Enum>
requires std::is_enum_v<Enum>
void read(const FieldValue& value, Enum& out) {
    int number = 0;
    read(value, number);
    out = static_cast<Enum>(number);
}

template <class T>
void read(const FieldValue& value, Handle<T>& out) {
    Object* object = value.object();
    if constexpr (std::is_same_v<T, Object>) {
        out = object;
    } else if (object) {
        out = object->get<T>();
        if (!out)
            value.fail("'" + value.text() + "' lacks the component that is needed here");
    }
}

template <class T>
void read(const FieldValue& value, std::vector<T>& out) {
    // An item that holds white space of its own needs bars around it, even when it is the only one.
    constexpr bool isCompound = std::is_same_v<T, Vec2> || requires(T item) {
        item.begin();
    };
    out.clear();
    for (const FieldValue& item : value.items(isCompound)) {
        T element{};
        read(item, element);
        out.push_back(std::move(element));
    }
}

template <class T, std::size_t Count>
void read(const FieldValue& value, std::array<T, Count>& out) {
    const std::vector<FieldValue> items = value.items();
    if (items.size() != Count)
        value.fail("needs " + std::to_string(Count) + " items");
    for (std::size_t i = 0; i < Count; ++i)
        read(items[i], out[i]);
}

/// Collects a component's list of scene-set fields and handlers; see Component::describe().
class Schema {
public:
    virtual ~Schema() = default;

    /// A field that every scene must set.
    template <class T>
    void field(std::string_view name, T& member) {
        if (const auto value = take(name, true))
            read(*value, member);
    }
    /// A field that keeps its default unless the scene sets it. Returns whether it did.
    template <class T>
    bool option(std::string_view name, T& member) {
        const auto value = take(name, false);
        if (value)
            read(*value, member);
        return value.has_value();
    }

    /// A handler that scenes bind as "Class.name".
    template <class Self, class Class, class Result>
    void handler(std::string_view name, Self* self, Result (Class::*method)()) {
        if (wants(name, false))
            offer([self, method] { (self->*method)(); });
    }
    /// A handler that scenes bind as "Class.name(argument)".
    template <class Self, class Class, class Result, class Argument>
    void handler(std::string_view name, Self* self, Result (Class::*method)(Argument)) {
        if (!wants(name, true))
            return;
        std::remove_cvref_t<Argument> value{};
        read(argument(), value);
        offer([self, method, value] { (self->*method)(value); });
    }

    /// The raw value of a field; an empty text counts as not set.
    virtual std::optional<FieldValue> take(std::string_view /*name*/, bool /*required*/) { return std::nullopt; }
    /// The component's own element, for one that reads the elements inside it.
    virtual std::optional<FieldValue> element() { return std::nullopt; }

protected:
    virtual bool wants(std::string_view /*name*/, bool /*takesArgument*/) { return false; }
    virtual FieldValue argument() const;
    virtual void offer(std::function<void()> /*call*/) {}
};

/// What the scene reader knows of a class of components.
struct ComponentType {
    std::string name;
    const std::type_info* id = nullptr;
    /// Null for an abstract class, which scenes can still name in a binding.
    std::unique_ptr<Component> (*make)() = nullptr;
    bool (*matches)(const Component&) = nullptr;

    static void add(ComponentType type);
    static const ComponentType* find(const std::string& name);
    static const ComponentType* of(const Component& component);
};

/// Makes a class known to scenes. One stands in the class's source file:
///     const Registered<RubbishControl> registered{"RubbishControl"};
template <class T>
struct Registered {
    explicit Registered(const char* name) noexcept {
        ComponentType type{name, &typeid(T)};
        if constexpr (std::is_default_constructible_v<T>)
            type.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        type.matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        ComponentType::add(std::move(type));
    }
};

} // namespace engine

// Connects the handlers that a scene names, such as "LobbyControl.showShop(2)", to events.

#include "engine/core/text.h"
#include "engine/runtime.h"
#include "engine/scenes/builder.h"

namespace engine {

namespace {

// One handler call taken apart. The node and the owner are borrowed, so both must still exist when
// a copy kept inside an event runs.
struct Binding {
    const ComponentType* type = nullptr;
    std::string handler;
    std::optional<std::string> argument;
    const Node* node = nullptr;
    Object* owner = nullptr;
};

// For "LobbyControl.showShop(2)" the dot is at 12 and the bracket at 21, which leaves the 8
// characters of showShop. Without a bracket, open is npos, the largest value: it passes the check
// against dot, and substr cuts the oversized length at the end of the text.
Binding parse(const FieldValue& source, const std::string& text) {
    const std::size_t dot = text.find('.');
    const std::size_t open = text.find('(');
    if (dot == std::string::npos || open < dot || (open != std::string::npos && text.back() != ')'))
        source.fail("'" + text + "' is not of the form Class.handler or Class.handler(argument)");
    Binding binding{ComponentType::find(text.substr(0, dot)), text.substr(dot + 1, open - dot - 1), std::nullopt,
                    &source.node(), source.owner()};
    if (!binding.type)
        source.fail("there is no component " + text.substr(0, dot));
    // Empty brackets count as no argument: for "A.b()" open + 2 is 5, which equals the size.
    if (open != std::string::npos && open + 2 < text.size())
        binding.argument = text.substr(open + 1, text.size() - open - 2);
    return binding;
}

/// Picks one handler out of a component's list.
class HandlerFinder : public Schema {
public:
    // The component's own describe() drives the search: handlers are put to wants(), and the one
    // that matches arrives in offer().
    static std::function<void()> find(const Binding& binding, Component& component) {
        HandlerFinder finder(binding);
        component.describe(finder);
        if (!finder.call_)
            binding.node->fail(binding.type->name + " has no handler " + binding.handler +
                               (binding.argument ? " with an argument" : " without an argument"));
        return finder.call_;
    }

private:
    explicit HandlerFinder(const Binding& binding) : binding_(binding) {}

    bool wants(std::string_view name, bool takesArgument) override {
        return name == binding_.handler && takesArgument == binding_.argument.has_value();
    }
    // Asked for only once wants() has matched a handler that takes an argument, so the binding has one.
    FieldValue argument() const override {
        if (!binding_.argument)
            throw std::logic_error("the binding has no argument");
        return {*binding_.argument, binding_.handler, *binding_.node, binding_.owner, builder_};
    }
    void offer(std::function<void()> call) override { call_ = std::move(call); }

    const Binding& binding_;
    // An argument is read as a FieldValue, which needs a Builder, which needs a set to write to.
    // Both last as long as the finder.
    SheetSet sheets_;
    mutable Builder builder_{sheets_};
    std::function<void()> call_;
};

Component* on(const Object& object, const ComponentType& type) {
    for (const auto& component : object.components())
        if (type.matches(*component))
            return component.get();
    return nullptr;
}

// Depth first: the object itself, then its children in order.
Component* below(const Object& object, const ComponentType& type) {
    Component* found = on(object, type);
    for (int i = 0; !found && i < object.childCount(); ++i)
        found = below(object.child(i), type);
    return found;
}

/// On the object or an ancestor; failing that, below the nearest ancestor that has one anywhere.
Component* receiverOf(const Binding& binding) {
    // The whole line of ancestors is tried with on() before below() gets its turn, so a component
    // on a distant ancestor wins over one in a sibling of the owner.
    for (const auto search : {on, below})
        for (const Object* scope = binding.owner; scope; scope = scope->parent())
            if (Component* found = search(*scope, *binding.type))
                return found;
    return nullptr;
}

void callWhereverItIs(const Binding& binding) {
    // Searched afresh at each call, as the owner's surroundings can change between calls.
    Component* receiver = receiverOf(binding);
    if (!receiver)
        throw std::runtime_error(binding.node->where + ": there is no " + binding.type->name + " to call");
    HandlerFinder::find(binding, *receiver)();
}

} // namespace

void FieldValue::bindTo(Event<>& event) const {
    for (const std::string& piece : split(text_, ';')) {
        const std::string text(trim(piece));
        if (text.empty())
            continue;
        const Binding binding = parse(*this, text);
        owner_->noteBinding(text);
        if (Component* receiver = receiverOf(binding)) {
            event.add(receiver, HandlerFinder::find(binding, *receiver));
            continue;
        }
        // The receiver lives in another scene. A throw-away one shows whether it has such a handler.
        if (binding.type->make)
            HandlerFinder::find(binding, *binding.type->make());
        // The lambda copies the binding, since the local one ends with this pass of the loop.
        event.add(owner_, [binding] { callWhereverItIs(binding); });
    }
}

} // namespace engine

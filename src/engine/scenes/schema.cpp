/*
 * Turns the text of scene attributes into typed values and keeps the registry of component types.
 * A FieldValue carries the text together with its node, field name, owner and builder, so that the
 * read() overloads can look up objects, sprites and templates and report failures in context.
 * Lists are split into further FieldValues with the same context. Bad input ends in fail(), which
 * does not return, so the code after such a check relies on a valid value.
 */
#include "engine/scenes/schema.h"

#include "engine/core/text.h"
#include "engine/runtime.h"
#include "engine/scenes/builder.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

namespace {

/// "a{0..2}b" gives "a0b", "a1b" and "a2b"; any other word stands for itself.
std::vector<std::string> expandRange(const std::string& word) {
    // A search that starts at npos finds nothing, so the test of close covers all three marks. In
    // "star{0..2}" they stand at 4, 6 and 9, which cuts out "0" and "2".
    const std::size_t open = word.find('{');
    const std::size_t dots = word.find("..", open);
    const std::size_t close = word.find('}', dots);
    if (close == std::string::npos)
        return {word};
    const auto first = parseNumber<int>(word.substr(open + 1, dots - open - 1));
    const auto last = parseNumber<int>(word.substr(dots + 2, close - dots - 2));
    if (!first || !last)
        return {word};
    std::vector<std::string> result;
    // Recursion expands later ranges too: "a{0..1}b{0..1}" gives a0b0, a0b1, a1b0 and a1b1. A
    // range that runs backwards gives nothing.
    for (int i = *first; i <= *last; ++i)
        for (const std::string& rest : expandRange(word.substr(close + 1)))
            result.push_back(word.substr(0, open) + std::to_string(i) + rest);
    return result;
}

Object* nearest(Object* scope, std::string_view path) {
    if (path == ".")
        return scope;
    if (path == ".." || path.starts_with("../"))
        return scope->parent() ? nearest(scope->parent(), path == ".." ? "." : path.substr(3)) : nullptr;
    const std::size_t slash = path.find('/');
    for (; scope; scope = scope->parent()) {
        if (Object* found = scope->find(path))
            return found;
        // The scope itself may be the first part of the path: once the climb reaches "door", the
        // path "door/knob" becomes a search for "knob" from there.
        if (scope->name() != path.substr(0, slash))
            continue;
        if (Object* found = slash == std::string_view::npos ? scope : scope->find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

template <class Number>
Number numberIn(const FieldValue& value) {
    const auto number = parseNumber<Number>(value.text());
    if (!number)
        value.fail("'" + value.text() + "' is not a number of the right kind");
    return *number;
}

/// `Count` numbers, or one that stands for all.
template <std::size_t Count>
std::array<float, Count> numbersIn(const FieldValue& value) {
    std::array<float, Count> numbers{};
    if (const auto single = parseNumber<float>(value.text()))
        numbers.fill(*single);
    else
        read(value, numbers);
    return numbers;
}

std::map<std::string, ComponentType>& componentTypes() {
    // A local static exists from the first call on, so Registered objects in other source files
    // can add types during static initialisation in whatever order that runs.
    static std::map<std::string, ComponentType> types;
    return types;
}

} // namespace

// Node, builder and the characters of the field name are not copied and must outlive the value.
FieldValue::FieldValue(std::string text, std::string_view field, const Node& node, Object* owner, Builder& builder)
    : text_(std::move(text)), field_(field), node_(&node), owner_(owner), builder_(&builder) {}

void FieldValue::fail(const std::string& problem) const {
    node_->fail(field_.empty() ? problem : std::string(field_) + ": " + problem);
}

std::vector<FieldValue> FieldValue::items(bool barsOnly) const {
    std::vector<FieldValue> result;
    if (barsOnly || text_.find('|') != std::string::npos) {
        // Pieces between bars keep their inner white space and their braces: "a b | c" gives "a b"
        // and "c".
        for (const std::string& piece : split(text_, '|'))
            result.emplace_back(std::string(trim(piece)), field_, *node_, owner_, *builder_);
        return result;
    }
    for (const std::string& word : words(text_))
        for (std::string& item : expandRange(word))
            result.emplace_back(std::move(item), field_, *node_, owner_, *builder_);
    return result;
}

int FieldValue::choice(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, text_);
    if (found == names.end())
        fail(fmt::format("'{}' is not one of {}", text_, fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

Object* FieldValue::object() const {
    if (isNone())
        return nullptr;
    Object* found = nearest(owner_, text_);
    if (!found)
        fail("there is no object '" + text_ + "'");
    return found;
}

void read(const FieldValue& value, bool& out) {
    // The names alternate, so an odd position means true: "1" stands at 3.
    out = value.choice({"false", "true", "0", "1"}) % 2 == 1;
}

void read(const FieldValue& value, int& out) {
    out = numberIn<int>(value);
}

void read(const FieldValue& value, float& out) {
    out = numberIn<float>(value);
}

void read(const FieldValue& value, std::string& out) {
    out = replaceAll(value.text(), "\\n", "\n");
}

void read(const FieldValue& value, Vec2& out) {
    const auto [x, y] = numbersIn<2>(value);
    out = {x, y};
}

void read(const FieldValue& value, Insets& out) {
    const auto [left, top, right, bottom] = numbersIn<4>(value);
    out = {left, top, right, bottom};
}

void read(const FieldValue& value, Color& out) {
    const std::string& text = value.text();
    // One digit per channel for lengths up to 5, two beyond. "#f80" passes as 3 * 1 + 1
    // characters, while a text of six characters matches neither 7 nor 9 and fails.
    const std::size_t digits = text.size() > 5 ? 2 : 1;
    const bool wellFormed = text.starts_with('#') && (text.size() == 3 * digits + 1 || text.size() == 4 * digits + 1) &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!wellFormed)
        value.fail("'" + text + "' is not a colour");
    const auto channel = [&](std::size_t index) {
        const int full = digits == 1 ? 0xF : 0xFF;
        // A channel past the end of the text keeps the full level, so "#f80" is opaque: its fourth
        // channel would start at 4, which is the text's size.
        int level = full;
        if (const std::size_t at = 1 + index * digits; at < text.size())
            std::from_chars(&text[at], &text[at] + digits, level, 16);
        return static_cast<float>(level) / static_cast<float>(full);
    };
    out = {channel(0), channel(1), channel(2), channel(3)};
}

void read(const FieldValue& value, Sprite& out) {
    out = value.isNone() ? nullptr : value.builder().sprite(value);
}

void read(const FieldValue& value, Sound& out) {
    out = runtime().catalogue.sound(value.text());
    if (!out && !value.isNone())
        value.fail("there is no sound '" + value.text() + "'");
}

void read(const FieldValue& value, Template& out) {
    out = value.isNone() ? Template{} : value.builder().templateNamed(value);
}

// The base class's wants() refuses, so handler() does not get here unless a subclass overrides
// wants() without argument().
FieldValue Schema::argument() const {
    throw std::logic_error("no handler is being bound");
}

void ComponentType::add(ComponentType type) {
    const std::string name = type.name;
    componentTypes()[name] = std::move(type);
}

const ComponentType* ComponentType::find(const std::string& name) {
    const auto found = componentTypes().find(name);
    return found == componentTypes().end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::of(const Component& component) {
    // Compares the exact dynamic type, so an object of an unregistered subclass yields null even
    // if its base is registered.
    for (const auto& [name, type] : componentTypes())
        if (*type.id == typeid(component))
            return &type;
    return nullptr;
}

} // namespace engine

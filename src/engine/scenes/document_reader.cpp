/*
 * Expands XML files into a tree of plain nodes. Expander::read() parses a file, copies its root
 * and sends the children through expand(), which either keeps an element as a node or puts in its
 * place what a repeat, slot, include or alias stands for. A Scope goes down with the recursion and
 * says which file is being read, which parameters hold and whose children fill a slot. Styles are
 * applied once the tree is complete, so an attribute passed in by an include wins over a style.
 * Parsed files, styles and aliases are shared by all reads.
 */
#include "engine/scenes/document_reader.h"

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/scenes/substitution.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace engine {

namespace {

constexpr int maxIncludeDepth = 32;

struct File {
    std::string path;
    std::vector<std::ptrdiff_t> lineStarts{0};
    pugi::xml_document xml;

    std::string where(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", path, std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin());
    }
};

struct Scope;

/// The children of an include, which wait for the included file's <Slot/>.
struct Slot {
    pugi::xml_node holder;
    // Where the include was written: its children see the parameters of that place, not those of
    // the included file.
    const Scope* scope = nullptr;
    bool filled = false;
};

// What holds while the elements of one file are expanded. The slot is null in a file that is read
// directly and in a rig.
struct Scope {
    const File* file = nullptr;
    Parameters parameters;
    Slot* slot = nullptr;
    std::string includedFrom;
    int depth = 0;
};

// The attributes of a file's root element declare its parameters and give their defaults.
Parameters defaultsOf(const File& file) {
    Parameters parameters;
    for (const pugi::xml_attribute attribute : file.xml.document_element().attributes())
        parameters[attribute.name()] = attribute.value();
    return parameters;
}

// Any other text is true, even "no" or "False".
bool isTrue(const std::string& value) {
    return !value.empty() && value != "0" && value != "false";
}

/// The element alone, or null if its `if` or `unless` drops it.
std::unique_ptr<Node> readElement(pugi::xml_node element, const Scope& scope) {
    auto node = std::make_unique<Node>();
    node->tag = element.name();
    node->where = scope.file->where(element.offset_debug()) + scope.includedFrom;
    try {
        // The conditions go first, so the other attributes of a dropped element are not
        // substituted and cannot fail. With unless="0" the test gives false, which is what is
        // wanted, and the element stays.
        for (const auto& [name, wanted] : {std::pair{"if", true}, std::pair{"unless", false}})
            if (const auto test = element.attribute(name);
                test && isTrue(substitute(test.value(), scope.parameters)) != wanted)
                return nullptr;
        for (const pugi::xml_attribute attribute : element.attributes())
            if (const std::string name = attribute.name(); name != "if" && name != "unless")
                node->set(name, substitute(attribute.value(), scope.parameters));
    } catch (const std::invalid_argument& error) {
        node->fail(error.what());
    }
    return node;
}

int wholeNumber(const Node& node, std::string_view name) {
    const std::string* text = node.find(name);
    // A missing or empty attribute counts as 0, so a repeat counts from 0 by default.
    const auto number = text ? parseNumber<int>(*text) : 0;
    if (!number)
        node.fail(std::string(name) + " must be a whole number");
    return *number;
}

// A list wins over a count. A bar in the list becomes the separator, so that values can contain
// spaces. A count of 3 from 2 gives 2, 3 and 4; a negative count gives nothing.
std::vector<std::string> repeatValues(const Node& repeat) {
    if (const std::string* each = repeat.find("each"))
        return each->find('|') == std::string::npos ? words(*each) : split(*each, '|');
    const int count = wholeNumber(repeat, "count");
    std::vector<std::string> values;
    values.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        values.push_back(std::to_string(wholeNumber(repeat, "from") + i));
    return values;
}

} // namespace

class DocumentReader::Expander {
public:
    // The style sheet passes through read() while styles_ and aliases_ are still empty. Its
    // entries are learnt in document order, so a style can build on those above it.
    explicit Expander(DataFolder& data) : data_(data) {
        if (const auto sheet = read("scenes/styles.xml"))
            for (auto& entry : sheet->children)
                learn(std::move(entry));
    }

    std::unique_ptr<Node> read(const std::string& path) {
        const File* file = open(path);
        if (!file)
            return nullptr;
        const Scope scope{file, defaultsOf(*file), nullptr, {}, 0};
        auto root = readElement(file->xml.document_element(), scope);
        expandChildren(file->xml.document_element(), scope, *root);
        if (root->tag != "Styles")
            applyStyles(*root);
        return root;
    }

private:
    const File* open(const std::string& path) {
        if (const auto known = files_.find(path); known != files_.end())
            return known->second.get();
        const std::optional<std::string> text = data_.read(path);
        if (!text)
            return nullptr;
        auto file = std::make_unique<File>();
        file->path = path;
        // Filled before parsing, because a parse error is reported through where().
        for (std::size_t at = 0; (at = text->find('\n', at)) != std::string::npos;)
            file->lineStarts.push_back(static_cast<std::ptrdiff_t>(++at));
        if (const pugi::xml_parse_result result = file->xml.load_string(text->c_str()); !result)
            throw FatalError(file->where(result.offset) + ": " + result.description());
        return (files_[path] = std::move(file)).get();
    }

    void learn(std::unique_ptr<Node> entry) {
        // The parent is the sheet's root, which goes away when the constructor ends.
        entry->parent = nullptr;
        if (entry->tag == "Alias" && entry->find("element") && entry->find("file")) {
            aliases_[*entry->find("element")] = *entry->find("file");
        } else if (entry->tag == "Style" && entry->find("name")) {
            applyStyles(*entry);
            const std::string name = *entry->find("name");
            // Otherwise the style would give its own name to elements that have none.
            std::erase_if(entry->attributes, [](const auto& attribute) { return attribute.first == "name"; });
            styles_[name] = std::move(entry);
        } else {
            entry->fail("expected <Style name> or <Alias element file>");
        }
    }

    void applyStyles(Node& node) const {
        const std::string* names = node.find("style");
        for (const std::string& name : words(names ? *names : "")) {
            const auto style = styles_.find(name);
            if (style == styles_.end())
                node.fail("there is no style '" + name + "'");
            // The element's own attributes win, then the earlier style: with style="a b", a size
            // found in both comes from a. An empty attribute counts as missing and is filled in.
            for (const auto& [key, value] : style->second->attributes)
                if (!node.find(key))
                    node.set(key, value);
        }
        std::erase_if(node.attributes, [](const auto& attribute) { return attribute.first == "style"; });
        for (const auto& child : node.children)
            applyStyles(*child);
    }

    void expandChildren(pugi::xml_node holder, const Scope& scope, Node& into) {
        for (const pugi::xml_node element : holder.children())
            if (element.type() == pugi::node_element)
                if (auto node = readElement(element, scope))
                    expand(element, std::move(node), scope, into);
    }

    void expand(pugi::xml_node element, std::unique_ptr<Node> node, const Scope& scope, Node& into) {
        if (node->tag == "Repeat") {
            repeat(element, *node, scope, into);
        } else if (node->tag == "Slot") {
            if (scope.slot)
                fill(*scope.slot, into);
        } else if (node->tag == "Include") {
            const std::string file = node->find("file") ? *node->find("file") : "";
            // Otherwise it would be passed on to the first element of the included file.
            std::erase_if(node->attributes, [](const auto& attribute) { return attribute.first == "file"; });
            include(file, element, *node, scope, into);
        } else if (const auto alias = aliases_.find(node->tag); alias != aliases_.end()) {
            include(alias->second, element, *node, scope, into);
        } else {
            node->parent = &into;
            if (const std::string* rig = node->find("rig"); rig && node->tag == "Animator") {
                // The rig's elements come before the animator's own children, and they see the
                // rig's default parameters alone.
                const Scope inner = enter("rigs/" + *rig + ".xml", *node, scope);
                expandChildren(inner.file->xml.document_element(), inner, *node);
            }
            expandChildren(element, scope, *node);
            into.children.push_back(std::move(node));
        }
    }

    void repeat(pugi::xml_node element, const Node& node, const Scope& scope, Node& into) {
        // A copy, so that the loop's parameters do not reach the elements after the repeat.
        Scope inner = scope;
        int index = 0;
        for (const std::string& value : repeatValues(node)) {
            if (const std::string* name = node.find("as"))
                inner.parameters[*name] = trim(value);
            if (const std::string* name = node.find("index"))
                inner.parameters[*name] = std::to_string(index++);
            expandChildren(element, inner, into);
        }
    }

    Scope enter(const std::string& path, const Node& from, const Scope& outer) {
        const File* file = open(path);
        if (!file)
            from.fail("there is no file " + path);
        // Limits the nesting, which stops a file that includes itself, directly or through others.
        if (outer.depth >= maxIncludeDepth)
            throw FatalError(path + " includes itself");
        // from.where already ends with the includes further out, so the text grows into the whole
        // chain.
        return {file, defaultsOf(*file), nullptr, ", included from " + from.where, outer.depth + 1};
    }

    // Attributes of the call that match a parameter of the file replace its default, even with an
    // empty value. The others are set on the first element that the file produced, templates
    // aside. If the file declares title and the call gives title and at, title is used in
    // substitution and at overrides that element's own.
    void include(const std::string& file, pugi::xml_node element, Node& call, const Scope& scope, Node& into) {
        Scope inner = enter("scenes/" + file + ".xml", call, scope);
        Slot slot{element, &scope};
        inner.slot = &slot;
        std::erase_if(call.attributes, [&](const auto& attribute) {
            const auto parameter = inner.parameters.find(attribute.first);
            if (parameter != inner.parameters.end())
                parameter->second = attribute.second;
            return parameter != inner.parameters.end();
        });

        // An index, as adding children may move the vector's storage. The siblings before it came
        // from elsewhere and must not be touched.
        const auto before = static_cast<std::ptrdiff_t>(into.children.size());
        expandChildren(inner.file->xml.document_element(), inner, into);
        const auto first = std::find_if(into.children.begin() + before, into.children.end(),
                                        [](const auto& node) { return node->tag != "Template"; });
        if (first == into.children.end())
            return;
        for (auto& [name, value] : call.attributes)
            if (!value.empty())
                (*first)->set(name, std::move(value));
        // When no slot was met, the call's children go into that first element.
        if (!slot.filled)
            fill(slot, **first);
    }

    void fill(Slot& slot, Node& into) {
        slot.filled = true;
        expandChildren(slot.holder, *slot.scope, into);
    }

    DataFolder& data_;
    std::map<std::string, std::unique_ptr<File>> files_;
    std::map<std::string, std::unique_ptr<Node>> styles_;
    std::map<std::string, std::string> aliases_;
};

DocumentReader::DocumentReader(DataFolder& data) : expander_(std::make_unique<Expander>(data)) {}

// Defined here, where Expander is complete, because unique_ptr has to delete it.
DocumentReader::~DocumentReader() = default;

std::unique_ptr<Node> DocumentReader::read(const std::string& path) {
    return expander_->read(path);
}

} // namespace engine

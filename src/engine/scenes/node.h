#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An XML element, after its file's includes, repeats, parameters and styles have been worked out.
struct Node {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<std::unique_ptr<Node>> children;
    const Node* parent = nullptr;
    /// File and line, and those of the includes that led here.
    std::string where;

    /// Null for an attribute that is missing or empty.
    const std::string* find(std::string_view name) const;
    void set(const std::string& name, std::string value);
    [[noreturn]] void fail(const std::string& problem) const;
};

} // namespace engine

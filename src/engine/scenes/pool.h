#pragma once

#include "engine/scenes/template.h"

namespace engine {

/// Hands out copies of its templates and keeps those that come back for the next time.
class Pool : public Component {
public:
    void describe(Schema& schema) override;

    /// The pool on the object with this name, if its scene is loaded.
    static Pool* named(const std::string& name);

    /// A shown copy of the template whose object has this name.
    Object& spawn(const std::string& name, Object& parent);
    void despawn(Object& copy);

private:
    std::vector<Template> templates_;
    std::vector<Handle<Object>> spawned_;
    std::vector<Handle<Object>> spare_;
};

} // namespace engine

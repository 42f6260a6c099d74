#pragma once

#include "engine/animation/rig.h"
#include "engine/objects/object.h"
#include "engine/scenes/document_reader.h"

#include <set>

namespace engine {

using SheetSet = std::set<const std::string*>;

/// The description of a scene or a template, with what was learnt by building it once.
struct Blueprint {
    const Node* node = nullptr;
    SheetSet sheets;
    /// Templates only.
    std::unique_ptr<Object> prototype;
};

/// Scenes, templates and rigs, each read once and kept for the run.
class Library {
public:
    explicit Library(DataFolder& data);

    /// The root of scenes/NAME.xml, or null.
    const Node* document(const std::string& name);
    Blueprint& scene(const std::string& name);
    /// Builds the prototype of a <Template>, so that its faults show now rather than at its first use.
    Blueprint& templateOf(const Node& node);
    const Rig& rigOf(const FieldValue& animator);

private:
    DocumentReader reader_;
    std::map<std::string, std::unique_ptr<Node>> documents_;
    std::map<const Node*, Rig> rigs_;
    std::map<const Node*, Blueprint> blueprints_;
};

} // namespace engine

/*
 * Keeps what has been read from files, so that a document, a template's prototype or a rig is made
 * at the first request and shared afterwards. Blueprints and rigs are looked up by the address of
 * their node, which works because documents_ owns the trees and does not let go of them. The
 * built-in components are also registered here, under the names that scenes use as tags.
 */
#include "engine/scenes/library.h"

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/objects/never_paused.h"
#include "engine/scenes/builder.h"
#include "engine/scenes/pool.h"
#include "engine/scenes/schema.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace engine {

namespace {

/// Names pictures that code will look up, so that their sheets are loaded with the scene.
class Preload : public Component {
public:
    void describe(Schema& schema) override { schema.field("sprites", sprites_); }

private:
    std::vector<Sprite> sprites_;
};

// Registered here, because the linker drops the files of a library that nothing refers to.
const Registered<Animator> animator{"Animator"};
const Registered<Button> button{"Button"};
const Registered<Image> image{"Image"};
const Registered<Label> label{"Label"};
const Registered<Layout> layout{"Layout"};
const Registered<NeverPaused> neverPaused{"NeverPaused"};
const Registered<Particles> particles{"Particles"};
const Registered<Pool> pool{"Pool"};
const Registered<Preload> preload{"Preload"};
const Registered<ScrollView> scrollView{"ScrollView"};
const Registered<SizeFitter> sizeFitter{"SizeFitter"};
const Registered<Slider> slider{"Slider"};
const Registered<Toggle> toggle{"Toggle"};

} // namespace

Library::Library(DataFolder& data) : reader_(data) {}

const Node* Library::document(const std::string& name) {
    // A missing file leaves a null entry, so the next request looks for it again.
    std::unique_ptr<Node>& root = documents_[name];
    if (!root)
        root = reader_.read("scenes/" + name + ".xml");
    return root.get();
}

Blueprint& Library::scene(const std::string& name) {
    const Node* root = document(name);
    if (!root || root->tag != "Scene")
        throw FatalError("there is no scene scenes/" + name + ".xml");
    // A std::map keeps its entries in place, so the reference survives later insertions.
    Blueprint& blueprint = blueprints_[root];
    blueprint.node = root;
    return blueprint;
}

Blueprint& Library::templateOf(const Node& node) {
    Blueprint& blueprint = blueprints_[&node];
    // The node is entered before the build, so a template that names itself finds this entry
    // instead of starting another build.
    if (!std::exchange(blueprint.node, &node))
        blueprint.prototype = Builder(blueprint.sheets).buildTemplate(node);
    return blueprint;
}

const Rig& Library::rigOf(const FieldValue& animator) {
    auto known = rigs_.find(&animator.node());
    if (known == rigs_.end())
        known = rigs_.emplace(&animator.node(), readRig(animator)).first;
    return known->second;
}

} // namespace engine

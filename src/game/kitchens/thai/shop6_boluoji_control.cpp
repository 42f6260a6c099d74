/*
 * Makes two products from pineapple, diced servings on trays and shells on a rack, and turns a
 * tapped shell into a bowl on the kitchen's counter. BatchMachine supplies the cycle, and the
 * overrides here add the animation, lesson cues and products. Servings are spawned, but the shells
 * are fixed objects that are shown and hidden, so their visibility is the rack's stock.
 */
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/kitchens/common/batch_machine.h"
#include "game/kitchens/thai/shop6_make_food_manager.h"
#include "game/level/food/upgrades.h"

#include <algorithm>

namespace game {
namespace {

/// The pineapple machine ("boluo ji"). Each pineapple gives a serving of diced fruit ("boluo rou") and a shell, which
/// a tap turns into a bowl for fried rice.
class Shop6BoluojiControl : public BatchMachine {
public:
    void describe(Schema& schema) override {
        BatchMachine::describe(schema);
        trays_.describe(schema, {"data_boluorouR", "group_canwei_boluorou", "pb_boluorou", "group_canweiSuo_boluorou",
                                 "sfx_box_appear"});
        rack_.describe(
            schema, {.data = "data_boluoWanR", .places = "group_canwei_boluowan", .locks = "group_canweiSuo_boluowan"});
        schema.field("baoluoWan_list", baoluoWan_list);
        schema.field("osso_skeleton", osso_skeleton);
        schema.handler("startWorking", this, &BatchMachine::touchDown);
        schema.handler("spawnBoluoFan", this, &Shop6BoluojiControl::spawnBoluoFan);
    }

private:
    void setUp() override {
        trays_.layOut();
        // Hooked up before a batch can finish, so that the lesson hears of the first serving.
        trays_.firstPlaceFilled.add(this, &Shop6BoluojiControl::showServingToLesson);
        rack_.layOut();
        osso_skeleton->setSkin(upgrades::lookName("lv", *myData));
        osso_skeleton->play("idle", false);
    }

    void onStarted() override {
        osso_skeleton->play("start", false);
        // Waits for the one-shot "start" clip, then loops until finish() plays "end".
        osso_skeleton->queue("warking", true);
        TaskShop::updateChapterTask("5_7");
        lessons::raise(Cue::started, object());
    }

    Routine finish() override {
        osso_skeleton->play("end", false);
        osso_skeleton->queue("idle", false);
        announceBatch();
        // Each round tries to make one serving and one shell: a useNum() of 3 gives up to three of
        // each. What finds no room is lost without a cue.
        for (int round = 0; round < upgrades::useNum(*myData); ++round) {
            spawnBoluoRou();
            spawnBoluoWan();
        }
        // Nothing is awaited, but co_return is what makes this function a coroutine.
        co_return;
    }

    void spawnBoluoRou() {
        if (Object* serving = trays_.spawn())
            lessons::raise(Cue::cooked, *serving);
    }

    void spawnBoluoWan() {
        // The parent is the shell's place, so a hidden place is passed over. With places 0 and 1
        // shown and shell 0 on the rack, shell 1 is the one that appears.
        const auto isMissing = [](const Object* shell) { return shell->parent()->shown() && !shell->shown(); };
        const auto shell = std::ranges::find_if(baoluoWan_list, isMissing);
        if (shell == baoluoWan_list.end())
            return;
        (*shell)->show();
        lessons::raise(Cue::cooked, **shell);
    }

    void spawnBoluoFan(int shell) {
        // The bowl comes first: if the counter has no room, the shell stays on the rack and can be
        // tapped again.
        if (!Shop6MakeFoodManager::instance->spawnBoluoWan())
            return;
        // `shell` is an index into `baoluoWan_list`; at() throws if it is out of range, and a
        // negative one becomes huge in the cast.
        baoluoWan_list.at(static_cast<std::size_t>(shell))->hide();
        lessons::raise(Cue::placed);
    }

    void showServingToLesson(Object& serving) { lessons::setTarget(LessonTarget::dicedPineapple, serving); }

    Area trays_;
    Area rack_;
    /// The shells, one in each place of the rack.
    std::vector<Handle<Object>> baoluoWan_list;
    Handle<Animator> osso_skeleton;
};

const Registered<Shop6BoluojiControl> registered{"Shop6BoluojiControl"};

} // namespace
} // namespace game

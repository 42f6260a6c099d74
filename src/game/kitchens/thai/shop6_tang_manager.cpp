/*
 * Feeds the pots with soup base and keeps empty bowls in the heat retainers. start() lays both out
 * and asks for the first bowls; later a soup bowl that is destroyed calls spawnTang() again.
 */
#include "game/kitchens/thai/shop6_tang_manager.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/kitchens/thai/shop6_tang_guo_control.h"

namespace game {

const Registered<Shop6TangManager> registered{"Shop6TangManager"};

void Shop6TangManager::describe(Schema& schema) {
    pots_.describe(schema, {.data = "data_tangguo", .places = "tangGuoList", .locks = "potLocks"});
    retainers_.describe(schema, {"data_baowenqi", "group_baowenqi", "pd_tang", "retainerLocks", "sfx_wan_appear"});
    schema.field("sfx_tang_appear", sfx_tang_appear);
    schema.handler("OnClick_creatTang", this, &Shop6TangManager::OnClick_creatTang);
}

void Shop6TangManager::start() {
    pots_.layOut();
    retainers_.layOut();
    // Added before spawnTang(), or the first bowl could arrive without becoming the lesson's
    // target.
    retainers_.firstPlaceFilled.add(this, &Shop6TangManager::showBowlToLesson);
    spawnTang();
}

void Shop6TangManager::OnClick_creatTang() {
    for (const auto& place : pots_.places()) {
        auto& pot = place->object().require<Shop6TangGuoControl>();
        // With base in pot 0 and none in pot 1, a tap fills pot 1. If no shown pot lacks base, the
        // tap does nothing, not even a sound.
        if (!pot.object().shown() || pot.getStepTangState())
            continue;
        MusicControl::playSound(sfx_tang_appear);
        // Starts the boil at once if the shrimp is already in.
        pot.setStep(SoupInput::base);
        lessons::raise(Cue::started, pot.object());
        return;
    }
}

void Shop6TangManager::showBowlToLesson(Object& bowl) {
    lessons::setTarget(LessonTarget::soupBowl, bowl);
}

} // namespace game

/*
 * Keeps what a customer paid until the bag is tapped, then pays it out once. setData fills in the
 * amounts and the picture; a tap leads to getGolds, which passes gold, tip and experience to the
 * HUD, credits the experience to the player, starts the effects and destroys the bag.
 */
#include "game/level/counter/gold_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/reward_display.h"
#include "game/level/context/game_manager.h"
#include "game/level/screen/game_hud.h"

namespace game {
namespace {

const Registered<GoldControl> registered{"GoldControl"};

constexpr int experienceIcons = 3;
constexpr float effectScale = 0.7F;

} // namespace

void GoldControl::describe(Schema& schema) {
    schema.field("sprite_list", sprite_list);
    schema.field("i_image", i_image);
    schema.field("eff_get", eff_get);
    schema.handler("touchDown", this, &GoldControl::touchDown);
}

void GoldControl::setData(int prices, int tipped, Mood mood, int experience) {
    value = prices;
    tip = tipped;
    exp = experience;
    // The mood is the index, so the sprites must stand in the order of the Mood values.
    i_image->setSprite(sprite_list.at(static_cast<std::size_t>(mood)));
}

void GoldControl::getGolds() {
    // The bag lasts until the end of the frame, but pays once.
    if (object().doomed())
        return;
    lessons::raise(Cue::bagCollected, object());
    GameHUD::instance->setEarnGolds(value, tip, exp);
    GameBean::addPlayerExp(exp, false);
    showCollected();
    object().destroy();
}

void GoldControl::showCollected() const {
    const Vec2 centre = object().worldTransform()(object().rect().centre());
    RewardDisplay::instance->createRes(RewardKind::experience, centre, GameHUD::instance->experiencePoint(),
                                       experienceIcons);

    // The coins hang on the level's canvas because the bag is destroyed right afterwards and would
    // take its children with it.
    Object& coins = eff_get.create(*GameManager::instance->mCanvas);
    coins.setWorldPosition(centre);
    coins.setScale(effectScale);
    MusicControl::playSound(SoundName::lev_gold_up);
}

} // namespace game

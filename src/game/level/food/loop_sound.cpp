/*
 * Plays a looping clip that halts with the level. addTo sets up the channel and subscribes to the
 * pause and resume events; isPlaySound carries the wish to play across a pause, set by play or
 * PuaseGame and used up by ResumeGame.
 */
#include "game/level/food/loop_sound.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/player/game_bean.h"
#include "game/level/screen/game_hud.h"

namespace game {

const Registered<LoopSound> registered{"LoopSound"};

LoopSound& LoopSound::addTo(Object& object, Sound clip) {
    LoopSound& sound = object.add<LoopSound>();
    sound.channel_.setClip(clip);
    sound.channel_.setLoop(true);
    sound.channel_.setVolume(MusicControl::effectVolume());
    GameHUD::puaseGame.add(&sound, &LoopSound::PuaseGame);
    GameHUD::resumeGame.add(&sound, &LoopSound::ResumeGame);
    return sound;
}

void LoopSound::play() {
    if (GameHUD::isPaused())
        isPlaySound = true;
    else if (GameBean::isSoundOn && !isPlaying())
        channel_.play();
}

void LoopSound::stop() {
    channel_.stop();
    // Otherwise a sound stopped during a pause would start again on resume.
    isPlaySound = false;
}

void LoopSound::PuaseGame() {
    if (!isPlaying())
        return;
    channel_.pause();
    isPlaySound = true;
}

void LoopSound::ResumeGame() {
    if (std::exchange(isPlaySound, false) && GameBean::isSoundOn)
        channel_.play();
}

} // namespace game

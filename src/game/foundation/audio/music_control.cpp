/*
 * Lets game code play tunes and effects through static calls that go to the one MusicControl that
 * woke last. Effects pass through sPlay, which finds them a channel, while the tune has c_music to
 * itself. The player's settings in GameBean are read at each call by name and on resuming, so
 * switching one does not by itself stop what is playing.
 */
#include "game/foundation/audio/music_control.h"

#include "game/foundation/audio/sound_play.h"
#include "game/foundation/player/game_bean.h"

namespace game {
namespace {

const Registered<MusicControl> registered{"MusicControl"};

/// None for a number that names no clip.
template <class Clips, class Name>
Sound clipOf(const Clips& clips, Name name) {
    // A negative number becomes a huge index and gives none as well. shopMusic(6) is 7, one past
    // the last of the 7 tunes, so it gives none.
    const auto index = static_cast<std::size_t>(name);
    return index < clips.size() ? clips[index] : nullptr;
}

} // namespace

void MusicControl::describe(Schema& schema) {
    schema.option("musicVolume", musicVolume);
    schema.option("tuneVolume", tuneVolume);
    schema.field("sPlay", sPlay);
    schema.field("tunes", tunes);
    schema.field("effects", effects);
}

void MusicControl::wake() {
    instance = this;
    // tuneVolume is read only here, so the tune's channel keeps the volume it had on waking.
    c_music.setVolume(tuneVolume);
    c_music.setLoop(true);
}

void MusicControl::playSound(SoundName name) {
    if (instance && GameBean::isSoundOn)
        playSound(clipOf(instance->effects, name));
}

AudioChannel* MusicControl::playSound(Sound clip) {
    return instance ? instance->sPlay->playSound(clip, instance->musicVolume) : nullptr;
}

AudioChannel* MusicControl::playSoundLoop(Sound clip) {
    return instance ? instance->sPlay->playSoundLoop(clip, instance->musicVolume) : nullptr;
}

AudioChannel* MusicControl::getAudioSourceLoop(Sound clip) {
    return instance ? instance->sPlay->getAudioSourceLoop(clip, instance->musicVolume) : nullptr;
}

void MusicControl::playMusic(MusicName name) {
    if (instance && GameBean::isMusicOn)
        setMusicClip(clipOf(instance->tunes, name));
}

// Starts the clip whatever the music setting, which playMusic checks beforehand. An empty clip
// replaces the old one but starts nothing.
void MusicControl::setMusicClip(Sound clip) {
    if (!instance)
        return;
    instance->c_music.setClip(clip);
    if (clip)
        instance->c_music.play();
}

void MusicControl::pauseMusic() {
    if (instance)
        instance->c_music.pause();
}

void MusicControl::resamePlayMusic() {
    if (instance && GameBean::isMusicOn)
        instance->c_music.resume();
}

void MusicControl::stopMusic() {
    if (instance)
        instance->c_music.stop();
}

void MusicControl::setMusicSpeed(float timeScale) {
    if (instance)
        instance->c_music.setPitch(timeScale);
}

} // namespace game

#pragma once

#include "game/prelude.h"

#include <array>

namespace game {

class SoundPlay;

enum class MusicName { bg_lobby, bg_shop1, bg_shop2, bg_shop3, bg_shop4, bg_shop5, bg_shop6 };

/// The effects that belong to no one station.
enum class SoundName {
    ui_click,
    ui_clickClose,
    sfx_cooking_over,
    ui_gold_add,
    ui_gem_add,
    ui_buy,
    ui_getreward,
    ui_lastCutTime, ///< The level's last seconds.
    lev_win,
    lev_win2,
    lev_fail,
    lev_gold_down, ///< A customer leaves a coin bag.
    lev_gold_up,   ///< The player collects it.
    lev_ribbon,
    lev_sell,
    lev_star,
    lev_target,
    lev_time_up,
    star_1,
    star_2,
    star_3
};

/// The tune of a restaurant, counted from 0.
constexpr MusicName shopMusic(int chapter) {
    return static_cast<MusicName>(static_cast<int>(MusicName::bg_shop1) + chapter);
}

/// The audio service: one channel for the tune, and a pool for effects. While there is none, calls do nothing.
class MusicControl : public Component {
public:
    static inline Handle<MusicControl> instance;

    void describe(Schema& schema) override;

    // Effects, silent while the player has sounds off. No channel comes back when all are busy.
    static void playSound(SoundName name);
    static AudioChannel* playSound(Sound clip);
    /// The caller stops the channel.
    static AudioChannel* playSoundLoop(Sound clip);
    static AudioChannel* getAudioSourceLoop(Sound clip);

    /// Does nothing while the player has music off, and neither does resuming.
    static void playMusic(MusicName name);
    static void setMusicClip(Sound clip);
    static void pauseMusic();
    static void resamePlayMusic();
    static void stopMusic();
    /// Changes pitch and tempo together.
    static void setMusicSpeed(float timeScale);

    const AudioChannel& music() const { return c_music; }
    /// For a channel that its owner keeps itself.
    static float effectVolume() { return instance ? instance->musicVolume : 0; }

private:
    void wake() override;

    /// The volume of every effect.
    float musicVolume = 0.8F;
    float tuneVolume = 0.8F;
    AudioChannel c_music;
    Handle<SoundPlay> sPlay;
    std::array<Sound, static_cast<std::size_t>(MusicName::bg_shop6) + 1> tunes{};
    std::array<Sound, static_cast<std::size_t>(SoundName::star_3) + 1> effects{};
};

} // namespace game

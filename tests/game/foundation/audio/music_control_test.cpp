/*
 * Drives the game's music and sound effects on a blank stage and checks them through the list of
 * sounds played and the state of the channels. SetUp boots the game for each test, which has to
 * come before MusicControl::instance is used. Effects share a limited pool of channels, while
 * music is followed on a channel of its own.
 */
#include "game/foundation/audio/music_control.h"

#include "game/foundation/audio/sound_play.h"
#include "support/blank_stage_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Audio : public test::BlankStageTest {
protected:
    void SetUp() override { bootToBlankStage(); }
    static const AudioChannel& music() { return MusicControl::instance->music(); }
};

TEST_F(Audio, NamesReachTheirClipsAndOtherNumbersPlayNothing) {
    for (const int number : {0, 7, 14, 20, 21, -1})
        MusicControl::playSound(static_cast<SoundName>(number));
    MusicControl::playMusic(shopMusic(5));
    EXPECT_THAT(sounds(), ElementsAre("ui_click", "ui_lastCutTime", "lev_sell", "star_3", "bg_shop6"));
    // A music number without a clip must also end the track that is already running, here
    // bg_shop6.
    MusicControl::playMusic(shopMusic(6));
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(Audio, TheSwitchesSilenceEffectsAndKeepMusicFromStarting) {
    MusicControl::playMusic(MusicName::bg_shop1);
    MusicControl::pauseMusic();
    sounds().clear();
    GameBean::isSoundOn = false;
    GameBean::isMusicOn = false;

    MusicControl::playSound(SoundName::ui_click);
    EXPECT_FALSE(MusicControl::playSoundLoop(Resources::sound("sizzle-loop"))->isPlaying());
    // With music off this request is dropped altogether, so once the switch is on again it is the
    // paused bg_shop1 that resumes.
    MusicControl::playMusic(MusicName::bg_shop2);
    MusicControl::resamePlayMusic();
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_FALSE(music().isPlaying());

    GameBean::isMusicOn = true;
    MusicControl::resamePlayMusic();
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().clip(), Resources::sound("bg_shop1"));
}

TEST_F(Audio, AFullPoolDropsEffectsUntilAChannelIsFree) {
    wait(3);
    const Sound loop = Resources::sound("sizzle-loop");
    AudioChannel* last = nullptr;
    for (std::size_t i = 0; i < SoundPlay::channelCount; ++i)
        last = MusicControl::playSoundLoop(loop);
    wait(20);
    EXPECT_EQ(MusicControl::playSound(loop), nullptr);
    ASSERT_NE(last, nullptr);
    last->stop();
    // Only the stopped channel is free, so the pool has to hand back that very one.
    EXPECT_EQ(MusicControl::playSound(loop), last);
}

TEST_F(Audio, AButtonCanCarryItsOwnSound) {
    Scenes::load("ViewHelpers");
    step();
    tap("noisy");
    EXPECT_THAT(sounds(), ElementsAre("ui_buy"));
}

} // namespace
} // namespace game

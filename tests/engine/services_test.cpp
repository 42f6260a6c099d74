/*
 * Checks three engine services: stored preferences, audio channels and dates. The tests of the
 * first two call show before they touch a service and then move time on by hand through frames, so
 * saving and playback are judged frame by frame. The date checks need no running engine.
 */
#include "engine/bare_engine.h"

namespace engine::testing {

using Services = BareEngine;

TEST_F(Services, AFlushStoresTheEndOfItsFrameAndDamagedValuesCostNothingElse) {
    saved = R"({"unknown": [1.5], "gold": "much", "gems": 99999999999, "level": 3})";
    show("");
    EXPECT_EQ(Prefs::getInt("gold", 800), 800);
    EXPECT_EQ(Prefs::getInt("gems"), 0);
    EXPECT_EQ(Prefs::getInt("level"), 3);
    EXPECT_EQ(damagedCopies, 1);

    Prefs::setInt("gold", 700);
    Prefs::flush();
    // Set after flush, yet it must reach the save: flush only asks for a write, which happens at
    // the end of the frame. Until then saved still holds the old text.
    Prefs::setString("bought", "grill");
    EXPECT_THAT(saved, HasSubstr("much"));
    frames();
    EXPECT_THAT(saved, AllOf(HasSubstr("700"), HasSubstr("grill"), HasSubstr("1.5")));
}

TEST_F(Services, ASaveNestedTooDeepToWriteBackIsSetAsideWhole) {
    saved = R"({"gold": 700, "unknown": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    show("");
    EXPECT_EQ(damagedCopies, 1);
    EXPECT_FALSE(Prefs::has("gold"));

    Prefs::setInt("gold", 800);
    Prefs::flush();
    frames();
    EXPECT_THAT(saved, AllOf(HasSubstr("800"), ::testing::Not(HasSubstr("unknown"))));
}

TEST_F(Services, AChannelPlaysForItsClipsLengthGivenPitchAndPauses) {
    show("");
    AudioChannel channel;
    channel.setClip(Resources::sound("ding"));
    channel.play();
    frames(30);
    channel.pause();
    frames(100);
    EXPECT_FALSE(channel.isPlaying());
    channel.resume();
    channel.setPitch(2);
    // 30 frames at normal pitch and 14 at double make 58 frames of clip, and two more make 62. The
    // clip ends between those; the 100 paused frames count for nothing.
    frames(14);
    EXPECT_TRUE(channel.isPlaying());
    frames(2);
    EXPECT_FALSE(channel.isPlaying());
}

TEST(DateTimes, CountTicksFromTheYearOne) {
    EXPECT_EQ(DateTime::of(1, 1, 1).ticks, 0);
    EXPECT_EQ(DateTime::of(1970, 1, 1).ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::of(1020, 2, 29, 23, 59, 58).toString(), "1020-02-29 23:59:58");
    const DateTime noon = DateTime::parse("2019-06-05T12:00:00").value();
    EXPECT_EQ(noon.dayOfWeek(), 3);
    EXPECT_EQ(DateTime::fromUnixMilliseconds(noon.toUnixMilliseconds()), noon);
    for (const char* broken : {"2019-02-29T12:00:00", "2019-06-05", "2019-06-05T24:00:00"})
        EXPECT_FALSE(DateTime::parse(broken)) << broken;
}

} // namespace engine::testing

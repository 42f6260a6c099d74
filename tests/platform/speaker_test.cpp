#include "platform/audio/speaker.h"

#include "platform/data_directory.h"
#include "platform/read_file.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

/// Has OpenAL record into a file, in real time, instead of playing on a device.
class SpeakerTest : public testing::Test {
protected:
    SpeakerTest() {
        const auto settings = folder_.path() / "openal.conf";
        std::ofstream(settings) << "drivers=wave\nfrequency=44100\nchannels=mono\nsample-type=uint8\ndither=false\n"
                                << "[wave]\nfile=" << (folder_.path() / "heard.wav").string() << '\n';
        setenv("ALSOFT_CONF", settings.c_str(), 1);
        speaker.prepare({});
    }

    /// Waits until a whole second of the recording is loud, or is silent.
    bool hearsASecondOf(bool sound) const {
        constexpr std::size_t tenth = 4410;
        for (int tries = 0; tries < 300; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const std::string heard = readFile(folder_.path() / "heard.wav").value_or("");
            bool steady = heard.size() > 11 * tenth;
            for (std::size_t back = 1; steady && back <= 10; ++back) {
                const auto slice = std::string_view(heard).substr(heard.size() - back * tenth, tenth);
                steady = (slice.find_first_not_of(slice[0]) != std::string_view::npos) == sound;
            }
            if (steady)
                return true;
        }
        return false;
    }

private:
    test::TempFolder folder_;

protected:
    Speaker speaker{DataDirectory().root()};
};

TEST_F(SpeakerTest, LoopsPausesResumesAndRunsOut) {
    speaker.play(1, {.path = "audio/no-such-clip.ogg"}, {});
    speaker.play(0, {.path = "audio/sizzle-loop.ogg"}, {.pitch = 4, .loop = true});
    EXPECT_TRUE(hearsASecondOf(true));
    speaker.setPaused(0, true);
    EXPECT_TRUE(hearsASecondOf(false));
    speaker.setPaused(0, false);
    EXPECT_TRUE(hearsASecondOf(true));
    speaker.adjust(0, {.pitch = 4, .loop = false});
    EXPECT_TRUE(hearsASecondOf(false));
}

/// What the sound prints on a machine with no sound card: an ALSA device that is not there fails in the same way,
/// wherever the test runs. The libraries read their settings once, so each test sets them before the first use.
std::string printedWithoutDevice() {
    const test::TempFolder folder;
    const auto settings = folder.path() / "openal.conf";
    std::ofstream(settings) << "drivers=alsa\n[alsa]\ndevice=no-such-device\n";
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    testing::internal::CaptureStderr();
    {
        Speaker speaker{DataDirectory().root()};
        speaker.prepare({});
    }
    return testing::internal::GetCapturedStderr();
}

TEST(SpeakerWithoutDevice, SaysSoInTheGamesOwnLineAlone) {
    unsetenv("ALSOFT_LOGLEVEL");
    EXPECT_EQ(printedWithoutDevice(), "warning: there is no sound device, so the game is silent\n");
}

TEST(SpeakerWithoutDevice, LetsTheLibrariesTellWhenTheirLogIsAskedFor) {
    setenv("ALSOFT_LOGLEVEL", "1", 1);
    const std::string printed = printedWithoutDevice();
    EXPECT_THAT(printed, testing::HasSubstr("ALSA lib"));
    EXPECT_THAT(printed, testing::HasSubstr("AL lib: (EE)"));
    EXPECT_THAT(printed, testing::HasSubstr("there is no sound device"));
}

} // namespace
} // namespace platform

#include "game/foundation/data/game_data.h"
#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/game_bean.h"
#include "support/lesson_test.h"

#include <algorithm>

namespace test {
namespace {

using namespace game;

/// A lesson's step that names something that the player also reads on cards, boards and in tasks.
struct Naming {
    Lesson lesson;
    /// Counted from 1.
    int level;
    int step;
    /// What the tables call it, in the current language.
    std::function<std::string()> name;
};

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

class LessonWords : public LessonTest, public testing::WithParamInterface<std::tuple<Naming, bool>> {};

TEST_P(LessonWords, NameWhatTheTablesName) {
    const auto& [naming, english] = GetParam();
    for (const Lesson other : {Lesson::lobby, Lesson::truck, Lesson::burntTip, Lesson::goldTip})
        preset(keyOf(other), GuideManange::finished);
    preset(keyOf(naming.lesson), naming.lesson == Lesson::truck ? 31 : 0);
    if (english)
        useEnglish();
    openLevel(static_cast<int>(naming.lesson) + 1, naming.level);
    follow(naming.lesson, Manner::patient, naming.step);
    wait(6);
    EXPECT_THAT(lowered(textOf("lesson/words")), testing::HasSubstr(lowered(naming.name())));
    shot(fmt::format("lesson-words-{}-{}", keyOf(naming.lesson), english ? "en" : "zh"));
}

const Naming secondFoodOfTheTruck{Lesson::truck, 5, 32, [] { return GameData::itemInforList.at("0_7").getName(); }};
const Naming barbecueShop{
    Lesson::barbecue, 1, 0,
    [] { return GameData::shopDataList.at(1).name.at(static_cast<std::size_t>(GameBean::gameLanguage)); }};

INSTANTIATE_TEST_SUITE_P(, LessonWords,
                         testing::Combine(testing::Values(secondFoodOfTheTruck, barbecueShop), testing::Bool()));

} // namespace
} // namespace test

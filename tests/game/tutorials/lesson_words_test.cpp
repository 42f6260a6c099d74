#include "game/foundation/data/game_data.h"
#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/game_bean.h"
#include "support/lesson_test.h"

#include <algorithm>
#include <array>
#include <string_view>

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
    /// The words call it by that name and nothing more.
    bool wholeName = false;
};

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// Whether `name` stands in `words` just before a mark that ends a clause, so that it is the whole of what the words
/// call the thing: "Welcome to the Ice Cream Shop." does not name the "Ice Cream".
bool endsAClause(const std::string& words, const std::string& name) {
    const std::string text = lowered(words);
    for (std::size_t at = text.find(lowered(name)); at != std::string::npos; at = text.find(lowered(name), at + 1)) {
        const std::string_view rest = std::string_view(text).substr(at + name.size());
        if (std::ranges::any_of(std::array{".", ",", "!", "，", "。", "！"},
                                [&](const char* mark) { return rest.starts_with(mark); }))
            return true;
    }
    return false;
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
    if (naming.wholeName) {
        EXPECT_TRUE(endsAClause(textOf("lesson/words"), naming.name())) << naming.name();
    }
    shot(fmt::format("lesson-words-{}-{}", keyOf(naming.lesson), english ? "en" : "zh"));
}

const Naming secondFoodOfTheTruck{Lesson::truck, 5, 32, [] { return GameData::itemInforList.at("0_7").getName(); }};
/// The welcome of a restaurant's lesson, which names the restaurant as its board, panels and goals do.
Naming welcomeTo(Lesson lesson) {
    const auto chapter = static_cast<std::size_t>(lesson);
    return {lesson, 1, 0,
            [chapter] {
                return GameData::shopDataList.at(chapter).name.at(static_cast<std::size_t>(GameBean::gameLanguage));
            },
            true};
}

INSTANTIATE_TEST_SUITE_P(, LessonWords,
                         testing::Combine(testing::Values(secondFoodOfTheTruck, welcomeTo(Lesson::barbecue),
                                                          welcomeTo(Lesson::iceCream), welcomeTo(Lesson::duck),
                                                          welcomeTo(Lesson::japanese), welcomeTo(Lesson::thai)),
                                          testing::Bool()));

} // namespace
} // namespace test

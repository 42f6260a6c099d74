/*
 * Puts two crash reports into the list of a debug build and checks that removing one on screen
 * leaves the other where it was.
 */
#include "support/blank_stage_test.h"

namespace game {
namespace {

using CrashList = test::BlankStageTest;

TEST_F(CrashList, ADebugBuildListsReportsAndRemovesTheChosenOne) {
    set("isDebug", "true");
    bootToBlankStage();
    App::crashReports() = {{DateTime::of(2020, 1, 1), "first"}, {DateTime::of(2021, 1, 1), "second"}};
    step(2);
    tap(*withText("Crash: 2020").parent()->find("remove"));
    step();
    EXPECT_FALSE(showsText("Crash: 2020"));
    EXPECT_TRUE(showsText("Crash: 2021"));
}

} // namespace
} // namespace game

/*
 * Steps tweens and rig clips frame by frame, at sixty frames a second, and compares where things
 * stand with what the probes wrote down. Times are chosen so that the expected values can be
 * worked out by hand.
 */
#include "engine/bare_engine.h"

namespace engine::testing {

using Animation = BareEngine;

TEST_F(Animation, ASequenceRunsItsStepsInTurnAndTweensDieWithTheirTarget) {
    show(R"(<Probe name="a"/><Probe name="b"/>)");
    auto& probe = at("a").require<Probe>();
    diary();
    Tween::sequence(probe)
        .append(Tween::move(at("a"), {60, 0}, 1).ease(Ease::linear))
        .call([&] { probe.note("there"); })
        .wait(0.5F)
        .append(Tween::move(at("a"), {60, 30}, 0.5F))
        .join(Tween::scale(at("a"), 2, 0.25F).loops(2, Loop::yoyo))
        .onComplete(&probe, [&] { probe.note("done"); });
    Tween::move(at("b"), {9, 9}, 1).onComplete(&probe, [&] { probe.note("never"); });
    // The tween on b reports to a probe that lives on, so if it outlived its target the diary
    // would show it.
    at("b").destroy();

    frames(30);
    Tween::pauseAll(at("a"));
    frames(30);
    EXPECT_NEAR(at("a").position().x, 30, 0.01F);
    Tween::resumeAll(at("a"));
    // Half a second of the first move is left, then come the wait of 0.5 and the last move of 0.5:
    // 1.5 seconds, or just these 90 frames. The joined scaling goes to 2 and back in twice 0.25
    // seconds and so ends at 1 with it.
    frames(90);
    EXPECT_THAT(diary(), ElementsAre("b hide", "b destroy", "a there", "a done"));
    EXPECT_EQ(at("a").position(), (Vec2{60, 30}));
    EXPECT_EQ(at("a").scale(), (Vec2{1, 1}));
}

TEST_F(Animation, ATweenThatThrowsIsLoggedOnceAndEnds) {
    show(R"(<Probe name="a"/>)");
    Tween::value(at("a").require<Probe>(), 0, 1, 1, [](float) { throw std::runtime_error("no good"); });
    frames(90);
    // Taking the errors out also empties the list, which the fixture's destructor requires.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(::testing::EndsWith("/a: no good")));
}

TEST_F(Animation, ARigQueuesClipsRaisesEventsAndWearsSkins) {
    files["rigs/figure.xml"] = R"xml(<Rig><Image name="face" sprite="t/a"/>
        <Skin name="default" smile="t/a"/><Skin name="other" smile="t/b"/>
        <Clip name="stand" length="1" loop="true"><Track part="face" sprite="@smile"/></Clip>
        <Clip name="jump" length="0.5" trigger="go">
          <Track part="face" y="0:0 0.5:10" ease="linear"/><Event time="0.5" call="Probe.note(landed)"/>
        </Clip></Rig>)xml";
    show(R"(<Probe name="guest"><Animator rig="figure" skin="other" play="stand"/></Probe>)");
    auto& animator = at("guest").require<Animator>();
    diary();

    animator.setTrigger("go");
    animator.queue("stand", true);
    frames(15);
    // A quarter of a second is halfway through the jump, so y is 5 of 10. The jump has no sprite
    // track, so the face wears its own t/a and not the t/b that standing gives it.
    EXPECT_NEAR(at("face").pose().offset.y, 5, 0.01F);
    EXPECT_EQ(at("face").require<Image>().shownSprite()->name, "t/a");
    frames(200);
    // The event sits on the very end of the clip and must still be raised, once, before the queued
    // clip takes over.
    EXPECT_THAT(diary(), ElementsAre("guest landed"));
    EXPECT_EQ(animator.clip(), "stand");
    EXPECT_EQ(at("face").pose().offset.y, 0);
    EXPECT_EQ(at("face").require<Image>().shownSprite()->name, "t/b");
}

} // namespace engine::testing

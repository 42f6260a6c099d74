/*
 * Plays presses, moves and releases on small scenes and reads from the diary which object heard
 * what. The scenes are built from a shared template whose probe notes each kind of pointer event,
 * so a wrong target or a missing or extra event shows in the list.
 */
#include "engine/bare_engine.h"

namespace engine::testing {

class Gestures : public BareEngine {
protected:
    Gestures() {
        files["scenes/spy.xml"] = R"xml(<Template><Object size="100 100"><Probe/>
            <On down="Probe.note(down)" up="Probe.note(up)" click="Probe.note(click)"
                enter="Probe.note(enter)" exit="Probe.note(exit)"/></Object></Template>)xml";
    }

    /// Presses at the first point and moves through the others.
    void touch(std::initializer_list<Vec2> points) {
        // The first point presses unless the pointer is already down, so a second touch() without
        // lift() goes on with the same gesture. A frame after each point lets the engine act on it
        // before the next.
        for (const Vec2 point : points) {
            Pointer::isDown() ? engine().move(point) : engine().press(point);
            frames();
        }
    }
    void lift() {
        engine().release();
        frames();
    }
};

TEST_F(Gestures, ADragStaysWithItsObjectUnderANewParentAndWithItsHitAreaOff) {
    show(R"xml(<Include file="spy" name="bin" at="300 0"/>
            <Include file="spy" name="plate"><On drag="Probe.note(drag)"/></Include><Object name="top"/>)xml");
    diary();
    touch({{0, 0}});
    at("plate").setParent(at("top"));
    at("plate").setHitEnabled(false);
    touch({{300, 0}});
    lift();
    // Enter and exit follow what lies under the pointer, so they pass to the bin. Drag and release
    // stay with the plate that was pressed, and neither object gets a click.
    EXPECT_THAT(diary(), ElementsAre("plate enter", "plate down", "plate exit", "bin enter", "plate drag", "plate up",
                                     "bin exit"));
}

TEST_F(Gestures, PressesGoByLayerShapeAndClipAndLosingFocusIsNoClick) {
    show(R"(<Include file="spy" name="high" layer="5" hit="0 0 50 0 50 50"/>
            <Object size="100 60" clip="true">
              <Include file="spy" name="low"><Object name="face" size="20 20" at="-30 0" hit="true"/></Include>
            </Object>)");
    // The three points tell the rules apart: the first is in the triangle, the second beside it
    // but within the clip, which reaches 30 up and down, and the third above the clip.
    EXPECT_EQ(Pointer::hitAt({40, 10}), &at("high"));
    EXPECT_EQ(Pointer::hitAt({10, 25}), &at("low"));
    EXPECT_EQ(Pointer::hitAt({10, 40}), nullptr);
    diary();

    // The press lands on the face, a child without handlers, and is heard by its parent.
    touch({{-30, 0}});
    lift();
    EXPECT_THAT(diary(), ElementsAre("low enter", "low down", "low up", "low click", "low exit"));
    touch({{-30, 0}});
    engine().setFocus(false);
    frames();
    EXPECT_THAT(diary(), ElementsAre("low enter", "low down", "low up", "low exit"));

    EXPECT_TRUE(Pointer::reach(at("low")));
    Object& cover = at("Test").addChild("cover");
    cover.setSize(canvasSize);
    cover.setHitEnabled(true);
    EXPECT_FALSE(Pointer::reach(at("low")));
}

TEST_F(Gestures, ADragOnAButtonScrollsItsListWhichGlidesToItsEnd) {
    show(R"xml(<ScrollView name="view" size="100 200" content="rows">
              <Object name="rows" anchor="top" pivot="top" size="100 0">
                <Layout columns="1"/><SizeFitter height="true"/>
                <Repeat count="4" as="i"><Probe name="row${i}" size="100 100"><Button click="Probe.note(click)"/></Probe></Repeat>
              </Object>
            </ScrollView>)xml");
    diary();
    // A move of 3 is too small to be a scroll, so this press still counts as a click. The longer
    // one below must not.
    touch({{0, -50}, {0, -47}});
    lift();
    touch({{0, -90}, {0, -60}, {0, -30}, {0, 0}});
    lift();
    frames(120);
    EXPECT_THAT(diary(), ElementsAre("row1 click"));
    // The four rows are 400 high in a view of 200, so the list can scroll by 200. The fourth row
    // starts at -250 and ends at -50, further than the finger's 90 could take it without the
    // glide.
    EXPECT_EQ(at("row3").worldPosition(), (Vec2{0, -50}));
}

} // namespace engine::testing

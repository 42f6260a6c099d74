/*
 * Follows objects, routines and events through loading, hiding, destruction and changes made in
 * the middle of a call. Most checks read the probes' diary, which each reading empties, so a bare
 * diary() drops what came before the part under test.
 */
#include "engine/bare_engine.h"

namespace engine::testing {

using Objects = BareEngine;

TEST_F(Objects, ScenesLoadedTogetherAllWakeBeforeAnyStarts) {
    files["scenes/Level.xml"] = R"(<Scene><Probe name="level"/><Probe name="later" active="false"/></Scene>)";
    files["scenes/Screen.xml"] = R"(<Scene><Probe name="screen"/></Scene>)";
    show(R"(<Probe name="old"/>)");
    diary();

    const auto load = Scenes::loadInBackground("Level");
    // Holding this load back also holds back the scene added after it: the old scene stays for
    // three frames while progress waits at 0.9.
    load->allowActivation = false;
    Scenes::add("Screen");
    frames(3);
    EXPECT_FLOAT_EQ(load->progress, 0.9F);
    EXPECT_THAT(Scenes::names(), ElementsAre("Test"));

    load->allowActivation = true;
    frames();
    EXPECT_THAT(diary(),
                ElementsAre("old hide", "old destroy", "level wake", "screen wake", "level start", "screen start"));
    // An object that starts hidden is not woken by the load but at once when shown. Its start has
    // not come yet when the diary is read.
    at("later").show();
    EXPECT_THAT(diary(), ElementsAre("later wake"));
}

TEST_F(Objects, AHandleEmptiesAtTheEndOfTheFrameAndKeptObjectsStay) {
    show(R"(<Object name="a"><Probe name="b"/></Object><Probe name="kept"/>)");
    const Handle<Probe> inner = at("b").get<Probe>();
    const Handle<Object> kept = at("kept");
    Scenes::keepAcrossLoads(*kept);
    at("a").destroy();
    // destroy() leaves the object in place until the frame ends, and its child with it.
    EXPECT_TRUE(inner);
    frames();
    EXPECT_FALSE(inner);
    EXPECT_THROW(inner->note("gone"), std::logic_error);

    Scenes::load("Test");
    frames();
    EXPECT_TRUE(kept);
}

TEST_F(Objects, ANewParentLeavesAnObjectWhereItIsOnTheScreen) {
    show(R"(<Object at="100 50" scale="-2 2"><Object name="item" at="10 5" size="20 20" angle="30"/></Object>
            <Object name="to" at="-40 0" size="300 100" pivot="topLeft" scale="0.5" angle="90"/>)");
    // A corner is compared and not the centre, since a wrong angle, scale or mirroring would leave
    // the centre where it was. The old parent mirrors, the new one turns and shrinks.
    const Vec2 corner = at("item").worldTransform()({10, 10});
    at("item").setParent(at("to"));
    EXPECT_LT((at("to/item").worldTransform()({10, 10}) - corner).length(), 0.01F);
}

TEST_F(Objects, ARoutineMayEndItselfInAnyWay) {
    show(R"(<Repeat each="stops hides destroys throws" as="n"><Probe name="${n}"/></Repeat>)");
    const auto run = [](const std::string& name, std::function<void()> action) {
        auto& probe = at(name).require<Probe>();
        return probe.startRoutine(probe.repeat(0.1F, [&probe, action] {
            probe.note("ran");
            action();
        }));
    };
    // The action holds a reference to the handle that this very line fills. That works because
    // repeat() waits before it first acts.
    RoutineHandle own = run("stops", [&own] { own.stop(); });
    run("hides", [] {
        // Showing the object again at once must not bring its routine back, which the thirty quiet
        // frames below confirm.
        at("hides").hide();
        at("hides").show();
    });
    run("destroys", [] { at("destroys").destroyNow(); });
    run("throws", [] { throw std::runtime_error("oops"); });
    diary();

    // A tenth of a second is six frames, so nothing may happen in the first five.
    frames(5);
    EXPECT_THAT(diary(), IsEmpty());
    frames();
    EXPECT_THAT(diary(), ElementsAre("stops ran", "hides ran", "hides hide", "destroys ran", "destroys hide",
                                     "destroys destroy", "throws ran"));
    frames(30);
    EXPECT_THAT(diary(), IsEmpty());
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("Test/throws: oops"));
}

TEST_F(Objects, ARoutineEndsWithItsDefinerAndSecondsFollowTheTimeScale) {
    show(R"(<Probe name="definer"/><Probe name="owner"/>)");
    auto& owner = at("owner").require<Probe>();
    // The routine's body belongs to the definer and the owner runs it. Hiding the definer leaves
    // it running, but destroying the definer must end it, as the body would go on using a probe
    // that is gone.
    const RoutineHandle borrowed = owner.startRoutine(at("definer").require<Probe>().repeat(0.1F, [] {}));
    int bySeconds = 0;
    int byFrames = 0;
    owner.startRoutine(owner.repeat(0.1F, [&] { ++bySeconds; }));
    owner.startRoutine(owner.repeat(0, [&] { ++byFrames; }));

    at("definer").hide();
    frames(60);
    EXPECT_TRUE(borrowed.running());
    at("definer").destroy();
    Time::setScale(0);
    frames(60);
    EXPECT_FALSE(borrowed.running());
    // The first 60 frames give ten tenths of a second. The next 60 add nothing at scale 0, while a
    // period of zero still comes round in each of the 120 frames.
    EXPECT_EQ(bySeconds, 10);
    EXPECT_EQ(byFrames, 120);
}

TEST_F(Objects, HandlersMayChangeAnEventWhileItIsRaised) {
    show(R"(<Repeat each="a b c d e" as="n"><Probe name="${n}"/></Repeat>)");
    const auto probe = [](const char* name) { return at(name).get<Probe>(); };
    Event<const std::string&> event;
    // Takes itself off while it runs, removes a handler that is still due, adds one and then
    // throws. The rest of the round must go on regardless.
    event.add(probe("a"), [&](const std::string&) {
        event.removeAll(probe("a"));
        event.remove(probe("b"), &Probe::note);
        event.add(probe("e"), &Probe::note);
        throw std::runtime_error("oops");
    });
    for (const char* name : {"b", "c", "d", "d"})
        event.add(probe(name), &Probe::note);
    at("c").destroyNow();
    diary();

    event.raise("first");
    event.raise("second");
    // In the first round b has been removed, c is destroyed, and e, added during it, has to wait
    // for the second. The same handler of d was added twice but is called once.
    EXPECT_THAT(diary(), ElementsAre("d first", "d second", "e second"));
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("Test/a: oops"));
}

} // namespace engine::testing

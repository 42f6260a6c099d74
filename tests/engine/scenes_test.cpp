/*
 * Writes scene files in memory, loads them and looks at the objects, error messages or text lines
 * that come out. Text can be worked out by hand, since the fixture's font makes a character below
 * 0x80 half as wide as the font size and other characters as wide as the full size.
 */
#include "engine/bare_engine.h"

namespace engine::testing {

using SceneFiles = BareEngine;

TEST_F(SceneFiles, IncludesRepeatsStylesAndTemplatesWorkTogether) {
    files["scenes/styles.xml"] = R"(<Styles><Style name="big" font="50"/><Alias element="Card" file="card"/></Styles>)";
    files["scenes/card.xml"] = R"(<Template title="" stars="1">
        <Probe name="card" others="star{1..${stars}}">
          <Label name="title" text="${title}" style="big" if="${title}"/>
          <Repeat count="${stars}" from="1" as="i"><Image name="star${i}" sprite="t/a" at="${(i - 1) * 50} 0"/></Repeat>
          <Object name="inside"><Slot/></Object>
        </Probe></Template>)";
    show(R"(<Card name="first" title="Hi" stars="3" copy="spare"><Object name="extra"/></Card>
            <Card name="second"/>
            <Template name="spare"><Card name="made" stars="2"/></Template>)");

    const auto& first = at("first").require<Probe>();
    // With three stars the range gives star1 to star3, and the last stands at (3 - 1) * 50 = 100.
    // Its size is that of the picture, as the file gives none.
    EXPECT_EQ(first.others.at(2)->position(), (Vec2{100, 0}));
    EXPECT_EQ(first.others.at(2)->size(), (Vec2{40, 20}));
    EXPECT_EQ(at("first/title").require<Label>().fontSize(), 50);
    EXPECT_EQ(at("extra").path(), "Test/first/inside/extra");
    // The empty default title makes the label's condition false, so the label is not built at all.
    EXPECT_EQ(at("second").find("title"), nullptr);
    EXPECT_THAT(at("second").require<Probe>().others, ElementsAre(&at("second/star1")));

    diary();
    // Creating from the template builds a card with two stars under the second card. It wakes at
    // once, and it is the only thing that does.
    EXPECT_EQ(first.copy.create<Probe>(at("second")).others.size(), 2U);
    EXPECT_THAT(diary(), ElementsAre("made wake"));
}

TEST_F(SceneFiles, EveryMistakeIsReportedWithFileAndLine) {
    // The content of a template is checked too, even when nothing has been created from it, as the
    // case with the oven inside one shows.
    const std::pair<const char*, const char*> cases[] = {
        {"<Oven/>", "no such component"},
        {R"(<Probe colour="red"/>)", "no field colour"},
        {R"(<Image sprite="t/zz"/>)", "no picture 't/zz'"},
        {R"(<Probe others="nobody"/>)", "no object 'nobody'"},
        {R"(<Button name="b" click="Probe.dance"/>)", "no handler dance"},
        {R"(<Animator name="a" play="spin"/>)", "no clip 'spin'"},
        {R"(<ScrollView name="s"/>)", "content is not set"},
        {R"(<Object at="1 2 3"/>)", "needs 2 items"},
        {R"(<Object at="${x} 0"/>)", "'x' is no parameter"},
        {R"(<Probe copy="t"/><Template name="t"><Oven name="o"/></Template>)", "no such component"},
        {"<Object></Image>", "mismatch"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { show(each.first); }, ::testing::ThrowsMessage<FatalError>(
                                                   AllOf(HasSubstr("scenes/Test.xml:2"), HasSubstr(each.second))));
}

TEST_F(SceneFiles, LabelsWrapBothLanguagesAndShrinkToFit) {
    show(R"(<Label name="en" text="one two three" font="20" size="75 100"/>
            <Label name="cn" text="欢迎光临，请坐" font="20" size="80 100"/>
            <Label name="tight" text="unbreakable" font="40" size="110 40"/>)");
    DrawList list;
    engine().draw(list);
    std::vector<std::string> lines;
    for (const auto& item : list)
        lines.push_back(encodeUtf8(std::get<TextLine>(item).text));
    // At size 20 a Latin letter takes 10, so "one two" fills 70 of 75. Four Chinese characters
    // would fit in 80, but the comma would then begin the next line, so the character before it
    // goes down as well.
    EXPECT_THAT(lines, ElementsAre("one two", "three", "欢迎光", "临，请坐", "unbreakable"));
    // Eleven letters at half width are 5.5 times the font size, which fits 110 at 20 and no
    // larger. The tolerance accepts 19 to 20.
    EXPECT_NEAR(at("tight").require<Label>().fittedFontSize(), 19.5F, 0.5F);
}

TEST_F(SceneFiles, NoLineIsLeftWithOneCharacterAndItsPunctuation) {
    const struct {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"本关中，营业倒计时停止。", 200, {"本关中，营业倒计时", "停止。"}},
        {"one two 3.", 75, {"one", "two 3."}},
        {"首先，停！", 60, {"首先，", "停！"}}, // the line below has no room for more
        {"Stop it now.", 75, {"Stop it", "now."}},
    };
    std::string scene;
    for (int i = 0; const auto& each : cases)
        scene += "<Label name=\"l" + std::to_string(i++) + "\" text=\"" + each.text + "\" font=\"20\" size=\"" +
                 std::to_string(each.width) + " 200\"/>";
    show(scene);
    for (int i = 0; const auto& each : cases)
        EXPECT_EQ(at("l" + std::to_string(i++)).require<Label>().shownLines(), each.lines) << each.text;
}

} // namespace engine::testing

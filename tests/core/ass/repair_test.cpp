/*
 * Exercises the repairs run on opened documents: LegacyTransitionRepair turns old Effect-field
 * transitions into marker text, CustomFontAliasMigration swaps Custom_ font aliases for family
 * names in styles and \fn tags, and repairOpenedDocument runs both and reports counts. Expected
 * text is built through TransitionEngine::apply, so each repair must produce exactly what applying
 * the equivalent spec would. Untouched events are checked with isSameObject, so a repair has to
 * hand back the original event object rather than an equal copy.
 */
#include "core/ass/ass_repair.h"
#include "core/ass/ass_transitions.h"
#include "core/formats/ass/ass_parser.h"

#include <gtest/gtest.h>

using namespace kolvane;
using namespace std::chrono_literals;

namespace {

// Builds a 1000 to 4000 ms event with the given Effect and Text; the style defaults to "Default",
// the one style an empty document already holds.
AssEvent line(const QString &effect, const QString &text, const QString &style = "Default")
{
    AssEventFields fields;
    fields.start = 1000ms;
    fields.end = 4000ms;
    fields.style = style;
    fields.effect = effect;
    fields.text = text;
    return AssEvent(fields);
}

// Starts from an empty document's styles, inserts the extra ones in order, and pairs them with the
// events through copyWith.
AssDocument documentWith(const AssEventList &events, const QList<AssStyle> &extraStyles = {})
{
    const AssDocument empty = AssDocument::empty();
    AssStyleMap styles = empty.styles();
    for (const auto &style : extraStyles)
        styles.insert(style);
    return empty.copyWith(styles, events);
}

// Computes what a repaired line should read: the same event with Effect cleared and the given body
// as text, run through the transition engine with the default style and blank script info.
QString transitionText(const AssEvent &event, TransitionSpec spec, const QString &body)
{
    const AssEvent withBody = event.copyWith({.effect = QString(), .text = body});
    return TransitionEngine::apply(spec, withBody, AssStyle::defaultStyle(), AssScriptInfo());
}

// A spec with only an entrance set; the exit keeps its default.
TransitionSpec entrance(TransitionPreset preset, int ms)
{
    TransitionSpec spec;
    spec.inPreset = preset;
    spec.inMs = ms;
    return spec;
}

} // namespace

TEST(LegacyTransitionRepair, TurnsOldEffectsIntoMarkers)
{
    TransitionSpec fade;
    fade.inPreset = TransitionPreset::fade;
    fade.inMs = 300;
    fade.outPreset = TransitionPreset::fade;
    fade.outMs = 500;
    struct Case
    {
        QString effect;
        QString text;
        TransitionSpec spec;
        QString body;
    };
    // The old Fade value holds a comma, so its out time and ")," open the Text. The Zoom rows show
    // durations brought into 100..2000: 50 becomes 100, leading zeros still read as 300, and a
    // twenty-digit value becomes 2000 instead of overflowing.
    const Case cases[] = {
        {"Fade(300", "500),{\\fad(300,500)}Hello", fade, "Hello"},
        {" Fade(300 ", "500),Hello", fade, "Hello"},
        // Only one old fade block goes; the user's own blocks stay.
        {"Fade(300", "500),{\\fad(300,500)}{\\fad(1,2)}{\\b1}Hi", fade, "{\\fad(1,2)}{\\b1}Hi"},
        {"SlideUp;250", "{\\i1}Hi", entrance(TransitionPreset::slideUp, 250), "{\\i1}Hi"},
        {"SlideDown;700", "Hi", entrance(TransitionPreset::slideDown, 700), "Hi"},
        {"Zoom;50", "Hi", entrance(TransitionPreset::zoom, 100), "Hi"},
        {"Zoom;000000000000000300", "Hi", entrance(TransitionPreset::zoom, 300), "Hi"},
        {"Zoom;99999999999999999999", "Hi", entrance(TransitionPreset::zoom, 2000), "Hi"},
    };
    for (const auto &c : cases) {
        const AssEvent old = line(c.effect, c.text);
        const auto repaired = LegacyTransitionRepair::repair(old, AssStyle::defaultStyle(), {});
        ASSERT_TRUE(repaired) << c.effect.toStdString();
        // Effect is cleared once its content moves into the marker.
        EXPECT_EQ(repaired->effect(), "");
        EXPECT_EQ(repaired->text(), transitionText(old, c.spec, c.body)) << c.effect.toStdString();
        // Id and timing survive; only Effect and Text change.
        EXPECT_EQ(repaired->id(), old.id());
        EXPECT_EQ(repaired->start(), old.start());
    }
}

TEST(LegacyTransitionRepair, TheDocumentedFadeLineComesOutExactly)
{
    const AssEvent old = line("Fade(300", "500),{\\fad(300,500)}Hello");
    const auto repaired = LegacyTransitionRepair::repair(old, AssStyle::defaultStyle(), {});
    ASSERT_TRUE(repaired);
    EXPECT_EQ(repaired->text(), "{kolvane:tr in=fade:300 out=fade:500}{\\fad(300,500)}Hello");
}

TEST(LegacyTransitionRepair, RepairsAnOldFileAsTheReaderSplitsIt)
{
    // The comma inside the old Effect value splits it across Effect and Text.
    const AssDocument old = AssParser::parse(
        u"[Events]\n"
        u"Dialogue: 0,0:00:01.00,0:00:04.00,Default,,0,0,0,Fade(250,600),{\\fad(250,600)}Hi\n"
        u"Dialogue: 0,0:00:05.00,0:00:06.00,Default,,0,0,0,,Plain\n");
    // Only the first line counts as repaired; the plain line with an empty Effect comes back as it
    // was.
    const auto result = LegacyTransitionRepair::run(old);
    EXPECT_EQ(result.repaired, 1);
    ASSERT_EQ(result.events.size(), 2);
    EXPECT_EQ(result.events[0].text(), "{kolvane:tr in=fade:250 out=fade:600}{\\fad(250,600)}Hi");
    EXPECT_EQ(result.events[1].text(), "Plain");
}

TEST(LegacyTransitionRepair, LeavesOtherLinesAlone)
{
    // Every case here must return no repair: a whole Fade value in Effect, a missing exit half or
    // parenthesis, an unknown or lower-case preset, and an empty or negative duration.
    const std::pair<QString, QString> untouched[] = {
        {"", "Hi"},
        {"Karaoke", "Hi"},
        {"Fade(300,500)", "Hi"},
        {"Fade(300", "Hi"},      // the exit half is missing
        {"Fade(300", "500,Hi"},  // no closing parenthesis
        {"SlideLeft;300", "Hi"}, // never an old preset
        {"slideup;300", "Hi"},   // case matters
        {"Zoom;", "Hi"},
        {"Zoom;-5", "Hi"},
    };
    for (const auto &[effect, text] : untouched)
        EXPECT_FALSE(
            LegacyTransitionRepair::repair(line(effect, text), AssStyle::defaultStyle(), {}))
            << effect.toStdString();
}

TEST(LegacyTransitionRepair, RunCountsAndUsesEachLinesStyle)
{
    AssStyle top = AssStyle::defaultStyle("Top");
    top.alignment = 8;
    const AssEvent clean = line("", "clean");
    const AssEvent slide = line("SlideDown;300", "Hi", "Top");
    const AssEvent missingStyle = line("Zoom;400", "Hi", "Gone");
    const AssDocument document = documentWith({clean, slide, missingStyle}, {top});

    const auto result = LegacyTransitionRepair::run(document);
    // Both old lines count, including the one whose style "Gone" is not in the document.
    EXPECT_EQ(result.repaired, 2);
    ASSERT_EQ(result.events.size(), 3);
    EXPECT_TRUE(result.events[0].isSameObject(clean));
    // The slide on the Top line uses Top's alignment 8, so the generated tags carry \an8.
    EXPECT_TRUE(result.events[1].text().contains("\\an8")) << result.events[1].text().toStdString();
    // A missing style does not stop the repair; the zoom line still gets its marker.
    EXPECT_TRUE(result.events[2].text().startsWith("{kolvane:tr in=zoom:400}"));

    const auto none = LegacyTransitionRepair::run(documentWith({clean}));
    EXPECT_EQ(none.repaired, 0);
}

TEST(CustomFontAliasMigration, ReplacesKnownAliasesOnly)
{
    AssStyle aliased = AssStyle::defaultStyle("Sign");
    aliased.fontName = "Custom_My_Font";
    AssStyle other = AssStyle::defaultStyle("Other");
    other.fontName = "Custom_Gone";
    const AssEvent tagged
        = line("", "{\\fnCustom_My_Font\\b1}A{\\fnCustom_Gone}B{\\fnCustom_My_Font}C");
    const AssEvent plain = line("", "no alias here");
    const AssDocument document = documentWith({tagged, plain}, {aliased, other});
    const FontAliasMap aliases = {{"Custom_My_Font", "My Font"}, {"Custom_Unused", "Unused"}};

    // Worked count: the Sign style's font plus two \fn tags on the first line make 3; Custom_Gone
    // has no entry and Custom_Unused matches nothing.
    const auto result = CustomFontAliasMigration::run(document, aliases);
    EXPECT_EQ(result.replaced, 3);
    // Styles keep their order after migration.
    EXPECT_EQ(result.styles.names(), QStringList({"Default", "Sign", "Other"}));
    EXPECT_EQ(result.styles.find("Sign")->fontName, "My Font");
    EXPECT_EQ(result.styles.find("Other")->fontName, "Custom_Gone");
    ASSERT_EQ(result.events.size(), 2);
    EXPECT_EQ(result.events[0].text(), "{\\fnMy Font\\b1}A{\\fnCustom_Gone}B{\\fnMy Font}C");
    // A changed event keeps its id.
    EXPECT_EQ(result.events[0].id(), tagged.id());
    EXPECT_TRUE(result.events[1].isSameObject(plain));
}

TEST(CustomFontAliasMigration, NamesAreInsertedLiterally)
{
    // Family names that look like replacement patterns must not be expanded,
    // and an alias without a family keeps the alias rather than losing the font.
    const AssEvent tagged = line("", "{\\fnCustom_A}x{\\fnCustom_B}y");
    // Backslashes, $ and & in a family are inserted as written; an empty family leaves Custom_B in
    // place, so only the Custom_A tag counts.
    const FontAliasMap aliases = {{"Custom_A", "Font \\1 $1 &"}, {"Custom_B", ""}};
    const auto result = CustomFontAliasMigration::run(documentWith({tagged}), aliases);
    EXPECT_EQ(result.replaced, 1);
    EXPECT_EQ(result.events[0].text(), "{\\fnFont \\1 $1 &}x{\\fnCustom_B}y");
}

TEST(CustomFontAliasMigration, AnEmptyMapChangesNothing)
{
    AssStyle aliased = AssStyle::defaultStyle("Sign");
    aliased.fontName = "Custom_X";
    const AssDocument document = documentWith({line("", "{\\fnCustom_X}x")}, {aliased});
    const auto result = CustomFontAliasMigration::run(document, {});
    EXPECT_EQ(result.replaced, 0);
    // With no aliases the styles compare equal and the event keeps its identity.
    EXPECT_EQ(result.styles, document.styles());
    EXPECT_TRUE(result.events[0].isSameObject(document.events()[0]));
}

TEST(CustomFontAliasMigration, AliasOfAFontFile)
{
    // The alias is "Custom_" plus the file's base name without extension, with each character
    // other than an ASCII letter or digit turned into an underscore: "My Font-Bold" gives
    // My_Font_Bold, inner dots become underscores, and two CJK characters give two underscores.
    const std::pair<QString, QString> cases[] = {
        {"/fonts/My Font-Bold.ttf", "Custom_My_Font_Bold"},
        {"C:/Fonts/Noto.Sans.JP.otf", "Custom_Noto_Sans_JP"},
        {QString::fromUtf8("字体.ttf"), "Custom___"},
        {"plain", "Custom_plain"},
    };
    for (const auto &[file, alias] : cases)
        EXPECT_EQ(CustomFontAliasMigration::aliasFor(file), alias) << file.toStdString();
}

TEST(RepairOpenedDocument, CountsBothRepairsAndLeavesCleanFilesAlone)
{
    const AssDocument clean = documentWith({line("", "Hi")});
    const auto untouched = repairOpenedDocument(clean, {{"Custom_A", "A"}});
    // A document needing neither repair reports no change and keeps its event objects.
    EXPECT_FALSE(untouched.changed());
    EXPECT_TRUE(untouched.document.events()[0].isSameObject(clean.events()[0]));

    AssStyle aliased = AssStyle::defaultStyle("Sign");
    aliased.fontName = "Custom_A";
    const AssDocument old = documentWith(
        {line("Zoom;300", "{\\fnCustom_A}Hi"), line("SlideUp;300", "Yo")}, {aliased});
    const auto repaired = repairOpenedDocument(old, {{"Custom_A", "A"}});
    // Two transition lines; two font names, the Sign style and one \fn tag.
    EXPECT_EQ(repaired.transitionLines, 2);
    EXPECT_EQ(repaired.fontNames, 2);
    EXPECT_EQ(repaired.document.styles().find("Sign")->fontName, "A");
    EXPECT_TRUE(repaired.document.events()[0].text().endsWith("{\\fnA}Hi"));
    // The repaired document refers to the very same script info object as the old one.
    EXPECT_EQ(&repaired.document.info(), &old.info());
}

/*
 * Unit tests for the value layer of the subtitle model: time text, colour text, decimal and
 * integer reading, trimming, plain-text extraction, event and style copies, the style map and
 * document copies. Many cases pin down how malformed input is read. Each bad form maps to a fixed
 * fallback, such as a zero time, white, or nullopt, rather than to an error. A second block checks
 * that plainText removes exactly what overrideBlockPattern matches.
 */
#include "core/ass/ass_model.h"
#include "core/ass/ass_numbers.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

using namespace kolvane;
using namespace std::chrono_literals;

namespace {

// One parse case: the input text and the milliseconds it must give.
struct TimeCase
{
    const char16_t *text;
    qint64 ms;
};

TEST(AssTime, ReadsTheFormsFilesUse)
{
    // Fields are not range-limited and each keeps its own sign. For example, "1:2:3" is 3,600,000
    // + 120,000 + 3,000 = 3,723,000, "0:75:00.00" is 75 × 60,000, and "0:01:-1.50" is 60,000 −
    // 1,000 + 500 = 59,500. Anything unreadable, non-finite or overflowing gives 0.
    const TimeCase cases[] = {
        {u"0:00:01.5", 1500},
        {u"1:2:3", 3'723'000},
        {u"90", 90'000},
        {u"1:30", 90'000},
        {u"0:75:00.00", 4'500'000},
        {u"1:02:03.456", 3'723'456},
        {u"  0:00:02.00\t", 2000},
        // Each field carries its own sign, as the renderer reads it: a minus on
        // the hours does not reach the minutes and seconds.
        {u"-1:00:00.00", -3'600'000},
        {u"-0:00:01.50", 1500},
        {u"-1:30:00.00", -1'800'000},
        {u"-0:30:00.00", 1'800'000},
        {u"+1:00:00.00", 3'600'000},
        {u"0:-1:30.00", -30'000},
        // The hundredths are a field of their own too, never negative.
        {u"0:00:-1.50", -500},
        {u"0:00:-0.50", 500},
        {u"0:01:-1.50", 59'500},
        {u"0:00:-.50", 0},
        {u"--1:00:00.00", 0},
        {u"0:00:00.0005", 1}, // halves round away from zero
        {u"", 0},
        {u"a:bc:de", 0},
        {u"1:2:3:4", 0},
        {u":00:01.00", 0},
        {u"0:00:inf", 0},
        {u"0:00:nan", 0},
        {u"0:00:1e400", 0},
        {u"99999999999999999999:00:00.00", 0}, // would overflow
        {u"9999999999999:00:00.00", 0},        // hours times 3.6e6 overflow
    };
    // Compares the millisecond count and prints the input on failure.
    for (const auto &c : cases)
        EXPECT_EQ(parseAssTime(QString::fromUtf16(c.text)).count(), c.ms)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(AssTime, WritesCentisecondsCuttingTheLastDigit)
{
    // The fraction keeps two digits by cutting, not rounding, so 1999 ms gives .99 and 3,723,456
    // ms gives 1:02:03.45. Hours are not limited to two digits, so 360,000,000 ms gives
    // 100:00:00.00.
    const std::pair<qint64, const char *> cases[] = {
        {0, "0:00:00.00"},
        {1999, "0:00:01.99"},
        {3'723'456, "1:02:03.45"},
        {360'000'000, "100:00:00.00"},
        // Nothing is shown before zero, so a time below it is written as zero:
        // a signed text would read back differently.
        {-1, "0:00:00.00"},
        {-1500, "0:00:00.00"},
        {std::numeric_limits<qint64>::min(), "0:00:00.00"},
    };
    for (const auto &[ms, text] : cases)
        EXPECT_EQ(formatAssTime(AssTime(ms)), QLatin1String(text)) << ms;
    // Microsecond input is accepted as well; −1.999999 s is written as zero too.
    EXPECT_EQ(formatAssTime(std::chrono::microseconds(-1'999'999)), "0:00:00.00");
}

TEST(AssTime, WrittenTimesReadBackAsThemselvesCutToCentiseconds)
{
    for (const qint64 ms : {qint64(0),
                            qint64(9),
                            qint64(1999),
                            qint64(-1500),
                            qint64(-3'600'000),
                            qint64(3'723'456),
                            qint64(360'000'000)}) {
        // Expected value: negatives are raised to zero, then cut to 10 ms, so 9 gives 0 and 1999
        // gives 1990.
        const qint64 expected = std::max<qint64>(ms, 0) / 10 * 10;
        EXPECT_EQ(parseAssTime(formatAssTime(AssTime(ms))).count(), expected) << ms;
    }
}

TEST(AssColorText, ReadsEveryLengthLeniently)
{
    // Colour text is read as &HAABBGGRR with inverted alpha, so "&H80000000" gives alpha 0x7F.
    // Shorter texts fill from the red end: "&HFF" is opaque red and "00FF00" is green. Seven
    // digits drop the first, so BB=23, GG=45, RR=67. Nine digits, bad hex or empty text give
    // opaque white.
    const std::pair<const char *, quint32> cases[] = {
        {"&H00FFFFFF", 0xFFFFFFFF},
        {"&H80000000", 0x7F000000},
        {"00FF00", 0xFF00FF00},
        {"&HFF", 0xFFFF0000},
        {"&H0000FF&", 0xFFFF0000},
        {" &hff0000 ", 0xFF0000FF},
        {"&H1234567", 0xFF674523}, // seven digits lose the first
        {"&H000000000", 0xFFFFFFFF},
        {"&HGG000000", 0xFFFFFFFF},
        {"", 0xFFFFFFFF},
        {"&H", 0xFFFFFFFF},
    };
    for (const auto &[text, argb] : cases)
        EXPECT_EQ(AssColor::fromAss(QString::fromLatin1(text)).toArgb(), argb) << text;
}

TEST(AssColorText, WritesInvertedAlphaUpperCase)
{
    // 0x00ABCDEF has alpha 0, which becomes FF; the colour bytes are written blue first, so EF CD
    // AB.
    EXPECT_EQ(AssColor::toAss(ArgbColor::fromArgb(0xFFFFFFFF)), "&H00FFFFFF");
    EXPECT_EQ(AssColor::toAss(ArgbColor::fromArgb(0x80000000)), "&H7F000000");
    EXPECT_EQ(AssColor::toAss(ArgbColor::fromArgb(0x00ABCDEF)), "&HFFEFCDAB");
}

TEST(AssDecimal, ShortestRoundTripInPlainNotation)
{
    // Each case gives the shortest text that reads back exactly, always with a fraction or an
    // exponent. 1e20 is written in full while 1e21 switches to an exponent, and 1e-6 stays plain
    // while 1.5e-7 does not.
    const std::pair<double, const char *> cases[] = {
        {48, "48.0"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {-3, "-3.0"},
        {0, "0.0"},
        {1e20, "100000000000000000000.0"},
        {1e21, "1e+21"},
        {1.5e-7, "1.5e-7"},
        {1e-6, "0.000001"},
        {123456.789, "123456.789"},
        {0.30000000000000004, "0.30000000000000004"},
    };
    for (const auto &[value, text] : cases) {
        const QString written = formatAssDecimal(value);
        EXPECT_EQ(written, QLatin1String(text));
        // Each written text must parse back to the identical double.
        EXPECT_EQ(readAssDecimal(written), value) << text;
    }
}

TEST(AssNumbers, ReadOnlyWellFormedText)
{
    EXPECT_EQ(readAssInt(u"-12"), -12);
    EXPECT_EQ(readAssInt(u"+7"), 7);
    // 2147483648 is one past the int maximum, so it is rejected, while the int minimum on the next
    // line is accepted.
    EXPECT_EQ(readAssInt(u"2147483648"), std::nullopt);
    EXPECT_EQ(readAssInt(u"-2147483648"), std::numeric_limits<int>::min());
    // No surrounding space, fraction or hex prefix is allowed.
    for (const char16_t *bad : {u"", u"-", u"1.0", u"abc", u" 1", u"0x10"})
        EXPECT_EQ(readAssInt(QStringView(bad)), std::nullopt);
    EXPECT_EQ(readAssDecimal(u".5"), 0.5);
    EXPECT_EQ(readAssDecimal(u"5."), 5.0);
    EXPECT_EQ(readAssDecimal(u"1E3"), 1000.0);
    // Non-finite words, overflow such as 1e999, a comma decimal and a doubled sign are all
    // rejected.
    for (const char16_t *bad : {u"", u".", u"1e", u"inf", u"nan", u"1e999", u"1,5", u"--1"})
        EXPECT_EQ(readAssDecimal(QStringView(bad)), std::nullopt);
    // Besides ASCII space, trimming strips a byte order mark, a no-break space and an ideographic
    // space.
    EXPECT_EQ(assTrimmed(u"\uFEFF\u00A0 x \u3000"), u"x");
}

TEST(AssEventModel, PlainTextDropsBlocksAndBreaks)
{
    // Both \N and \n become line feeds. An unclosed brace is kept as text, and \h is left as
    // written.
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"{\\b1}Hello\\NWorld{\\b0}", u"Hello\nWorld"},
        {u"a\\nb\nc", u"a\nb\nc"},
        {u"keep {this", u"keep {this"},
        {u"x{}y{\\i1}z\\h", u"xyz\\h"},
    };
    for (const auto &[text, plain] : cases)
        EXPECT_EQ(plainText(QString::fromUtf16(text)), QString::fromUtf16(plain));
}

TEST(AssEventModel, CopyWithKeepsLayerNameAndId)
{
    const AssEvent e(AssEventFields{.layer = 3, .style = "S", .name = "Actor", .text = "t"});
    const AssEvent c = e.copyWith({.start = 5ms, .text = QString("u")});
    EXPECT_EQ(c.id(), e.id());
    EXPECT_EQ(c.layer(), 3);
    EXPECT_EQ(c.name(), "Actor");
    EXPECT_EQ(c.start(), 5ms);
    EXPECT_EQ(c.text(), "u");
    EXPECT_EQ(e.text(), "t");
    EXPECT_EQ(e.copyWith({.id = QString("other")}).id(), "other");
    // duration is end minus start with no clamping: 40 − 100 = −60 ms.
    EXPECT_EQ((AssEvent(AssEventFields{.start = 100ms, .end = 40ms}).duration()), -60ms);
}

TEST(AssEventModel, IdsAreDistinctVersionFourUuids)
{
    // A lowercase version-4 UUID; all 2000 fresh events must get distinct ids.
    static const QRegularExpression uuid(
        "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString id = AssEvent(AssEventFields{}).id();
        ASSERT_TRUE(uuid.match(id).hasMatch()) << id.toStdString();
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 2000);
}

TEST(AssStyleModel, CopyWithNeverChangesNameSecondaryOrEncoding)
{
    AssStyle s = AssStyle::defaultStyle("Main");
    s.secondaryColour = ArgbColor::fromArgb(0xFF123456);
    s.encoding = 162;
    // The copy takes the new fontSize and marginV but keeps name, secondaryColour and encoding
    // from s.
    const AssStyle c = s.copyWith({.fontSize = 30, .marginV = 5});
    EXPECT_EQ(c.name, "Main");
    EXPECT_EQ(c.secondaryColour, s.secondaryColour);
    EXPECT_EQ(c.encoding, 162);
    EXPECT_EQ(c.fontSize, 30);
    EXPECT_EQ(c.marginV, 5);
}

TEST(AssStyleModel, DefaultStyleLine)
{
    EXPECT_EQ(AssStyle::defaultStyle().toAssLine(),
              "Style: Default,Arial,48.0,&H00FFFFFF,&H00FFFFFF,&H00000000,&H7F000000,0,0,0,0,"
              "100.0,100.0,0.0,0.0,1,2.0,2.0,2,20,20,20,1");
}

TEST(AssStyleModel, MapKeepsInsertionOrderAndReplacesInPlace)
{
    AssStyleMap map;
    map.insert(AssStyle::defaultStyle("A"));
    map.insert(AssStyle::defaultStyle("B"));
    // Inserting an existing name replaces that entry in its slot, so the order stays A, B.
    map.insert(AssStyle::defaultStyle("A").copyWith({.fontSize = 10}));
    EXPECT_EQ(map.names(), QStringList({"A", "B"}));
    EXPECT_EQ(map.find("A")->fontSize, 10);
    // remove reports whether the name was present; afterwards find returns nullptr.
    EXPECT_TRUE(map.remove("A"));
    EXPECT_EQ(map.find("A"), nullptr);
    EXPECT_EQ(map.find("B")->name, "B");
}

TEST(AssDocumentModel, CopyWithSharesInfoAndLeavesSourceAlone)
{
    const AssDocument doc = AssDocument::empty();
    EXPECT_EQ(doc.styles().names(), QStringList{"Default"});
    EXPECT_TRUE(doc.events().isEmpty());

    // A copy with no arguments shares the same info object, not an equal one.
    const AssDocument copy = doc.copyWith();
    EXPECT_EQ(copy.infoPtr(), doc.infoPtr());
    AssEventList events = copy.events();
    events.append(AssEvent(AssEventFields{}));
    // nullopt keeps the styles; the new event list goes into grown while doc's own list stays
    // empty.
    const AssDocument grown = copy.copyWith(std::nullopt, events);
    EXPECT_EQ(grown.events().size(), 1);
    EXPECT_TRUE(doc.events().isEmpty());
    EXPECT_EQ(grown.infoPtr(), doc.infoPtr());

    // deepClone gives a new info object with equal values, while the events remain the very same
    // objects.
    const AssDocument clone = grown.deepClone();
    EXPECT_NE(clone.infoPtr(), grown.infoPtr());
    EXPECT_EQ(clone.info(), grown.info());
    EXPECT_TRUE(clone.events()[0].isSameObject(grown.events()[0]));
}

TEST(AssDocumentModel, StyleLookupFallsBack)
{
    AssStyleMap styles;
    styles.insert(AssStyle::defaultStyle("Default").copyWith({.fontSize = 10}));
    styles.insert(AssStyle::defaultStyle("Main").copyWith({.fontSize = 20}));
    const AssDocument doc(nullptr, styles, {});
    EXPECT_EQ(doc.styleOf(AssEvent(AssEventFields{.style = "Main"})).fontSize, 20);
    // An unknown style falls back to the map's Default entry (fontSize 10). With no styles at all,
    // the built-in default style is used.
    EXPECT_EQ(doc.styleOf(AssEvent(AssEventFields{.style = "Gone"})).fontSize, 10);
    const AssDocument bare(nullptr, {}, {});
    EXPECT_EQ(bare.styleOf(AssEvent(AssEventFields{.style = "Gone"})), AssStyle::defaultStyle());
}

} // namespace

#include "core/ass/override_blocks.h"

namespace kolvane {
namespace {

// plainText finds blocks by hand for speed; it must agree with the one pattern.
TEST(PlainTextTest, RemovesExactlyTheOverrideBlockPattern)
{
    // Nested, reversed, doubled and unclosed braces, where a search by hand could disagree with
    // the pattern.
    const char16_t *texts[] = {u"{\\b1}Hello{\\b0}",
                               u"{a{b}c}d",
                               u"a}{b",
                               u"{open only",
                               u"x{}y{",
                               u"{{}}",
                               u"}{\\i1}{",
                               u"plain"};
    for (const char16_t *raw : texts) {
        const QString text = QString::fromUtf16(raw);
        QString expected = text;
        // Reference result: every match of the pattern removed.
        expected.remove(overrideBlockPattern());
        EXPECT_EQ(plainText(text), expected) << text.toStdString();
    }
}

} // namespace
} // namespace kolvane

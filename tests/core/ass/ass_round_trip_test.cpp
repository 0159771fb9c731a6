/*
 * Round-trip property test: 300 seeded random documents are written and read back. The reread must
 * match the source except for the changes writing is known to make, and writing the reread must
 * reproduce the first text exactly. DocumentMaker draws everything from one mt19937, so a seed
 * fixes the whole document. writtenTime, writtenText and expectSameInfo describe those expected
 * changes.
 */
#include "core/ass/ass_generator.h"
#include "core/ass/ass_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

using namespace kolvane;

namespace {

// Builds documents from pieces that stress the writer: override blocks,
// commas, escapes, breaks of every kind, non-Latin text, odd numbers and
// negative times. Only values a read can produce are used for the texts
// the reader trims (no surrounding white space in single fields).
class DocumentMaker
{
public:
    explicit DocumentMaker(unsigned seed)
        : m_rng(seed)
    {}

    // Draws values in a fixed order so the same seed always rebuilds the same document.
    AssDocument make()
    {
        auto info = std::make_shared<AssScriptInfo>();
        info->title = pick({"Kolvane", "Épisode 1: «Début»", ""});
        info->language = pick({"", "tr", "zh-Hant"});
        // Ranges from −10 to 3989, so negative sizes are covered.
        info->playResX = int(m_rng() % 4000) - 10;
        info->wrapStyle = pickNumber();
        // An unknown key that must survive through extra.
        info->extra.append(qMakePair(QStringLiteral("Timer"), QStringLiteral("100.0000")));
        if (m_rng() % 2)
            info->scaledBorderAndShadow = "no";

        AssStyleMap styles;
        styles.insert(AssStyle::defaultStyle());
        for (int i = 0, n = int(m_rng() % 4); i < n; ++i) {
            // The name may be Default, which replaces the style just inserted in its slot.
            AssStyle s = AssStyle::defaultStyle(pick({"Main", "Sign", "Ünï", "Default"}));
            s = s.copyWith({.fontName = pick({"Noto Sans CJK JP", "Arial"}),
                            .fontSize = pickNumber(),
                            .primaryColour = ArgbColor::fromArgb(quint32(m_rng())),
                            .bold = int(m_rng() % 3) - 1,
                            .spacing = pickNumber(),
                            .outline = pickNumber(),
                            .marginV = int(m_rng() % 100) - 50});
            styles.insert(s);
        }

        QList<AssEvent> events;
        for (int i = 0, n = int(m_rng() % 40); i < n; ++i) {
            // Start lies in −2,000,000 to 17,999,999 ms. start − start % 10 cuts toward zero
            // because C++ remainders take the dividend's sign, so −15 gives −10. End may fall
            // before start.
            const qint64 start = qint64(m_rng() % 20'000'000) - 2'000'000;
            events.append(AssEvent(AssEventFields{
                .layer = int(m_rng() % 5),
                .start = AssTime(start - start % 10),
                .end = AssTime(start - start % 10 + qint64(m_rng() % 9000) - 1000),
                .style = pick({"Default", "Main", "Missing"}),
                .name = pick({"", "Actor"}),
                .marginL = int(m_rng() % 30),
                .effect = pick({"", "Banner;50"}),
                .text = makeText(),
                .comment = m_rng() % 5 == 0,
            }));
        }
        // Sorted by start because the reader returns events in start order.
        sortEventsByStart(events);
        QList<AssRawSection> raw;
        if (m_rng() % 2)
            raw.append({"[Fonts]", {"fontname: a.ttf", "!-<@`=$Y0%!1!.`V96!0`", "", "M8F]N  "}});
        return AssDocument(info, styles, events, raw);
    }

private:
    QString pick(std::initializer_list<const char *> options)
    {
        return QString::fromUtf8(options.begin()[m_rng() % options.size()]);
    }

    double pickNumber()
    {
        // Values that reach the exponent form, long fractions, negatives and zero.
        const double numbers[] = {0, 48, 2.5, 0.1, -3.75, 1e-7, 1e21, 123456.789, 1.0 / 3};
        return numbers[m_rng() % std::size(numbers)];
    }

    QString makeText()
    {
        QString text;
        for (int i = 0, n = int(m_rng() % 8); i < n; ++i) {
            // Pieces include an unclosed brace, a lone closing brace, a backslash before \N, and
            // both CR LF and lone CR breaks.
            text += pick({"{\\b1}",
                          "{\\pos(10,20)}",
                          "word",
                          ", comma",
                          "\\N",
                          "\n",
                          "\r\n",
                          "\\n",
                          "\\h",
                          "日本語",
                          "{unclosed",
                          "}",
                          " ",
                          "😀",
                          "\\\\N",
                          ":"});
        }
        // The reader trims the end of a line, so a text never ends in space.
        while (text.endsWith(u' '))
            text.chop(1);
        return text;
    }

    std::mt19937 m_rng;
};

// What a write and a read change, and nothing else: the script info's fixed
// flags when the source had none, the integer part of WrapStyle, times cut to
// whole centiseconds and raised to zero, hard breaks all as line feeds, new ids.
AssTime writtenTime(AssTime time)
{
    // The same rule the writer follows: negatives become zero, then cut to whole centiseconds.
    return AssTime(std::max<qint64>(time.count(), 0) / 10 * 10);
}

QString writtenText(QString text)
{
    // CR LF must be replaced before lone CR; the other order would turn one break into two line
    // feeds.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QLatin1String("\\N"), QLatin1String("\n"));
    return text;
}

void expectSameInfo(const AssScriptInfo &read, const AssScriptInfo &source)
{
    AssScriptInfo expected = source;
    // Cut toward zero, so −3.75 reads back as −3.
    expected.wrapStyle = std::trunc(source.wrapStyle);
    // Flags the source lacked read back as the values written into every document.
    expected.scaledBorderAndShadow = source.scaledBorderAndShadow.value_or("yes");
    expected.ycbcrMatrix = source.ycbcrMatrix.value_or("TV.709");
    EXPECT_EQ(read, expected);
}

void expectSameEvents(const QList<AssEvent> &read, const QList<AssEvent> &source)
{
    ASSERT_EQ(read.size(), source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        AssEventFields expected = source[i].fields();
        // Ids are new on reading, so the reread id is taken as expected.
        expected.id = read[i].id();
        expected.start = writtenTime(expected.start);
        expected.end = writtenTime(expected.end);
        expected.text = writtenText(expected.text);
        const AssEventFields &got = read[i].fields();
        EXPECT_EQ(got.layer, expected.layer) << i;
        EXPECT_EQ(got.start, expected.start) << i;
        EXPECT_EQ(got.end, expected.end) << i;
        EXPECT_EQ(got.style, expected.style) << i;
        EXPECT_EQ(got.name, expected.name) << i;
        EXPECT_EQ(got.marginL, expected.marginL) << i;
        EXPECT_EQ(got.marginR, expected.marginR) << i;
        EXPECT_EQ(got.marginV, expected.marginV) << i;
        EXPECT_EQ(got.effect, expected.effect) << i;
        EXPECT_EQ(got.text, expected.text) << i;
        EXPECT_EQ(got.comment, expected.comment) << i;
    }
}

TEST(AssRoundTrip, ReadingTheWrittenTextGivesTheSourceBack)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        // Tags each failure with its seed so the document can be rebuilt.
        SCOPED_TRACE("seed " + std::to_string(seed));
        const AssDocument doc = DocumentMaker(seed).make();
        const QString written = AssGenerator::generate(doc);
        const AssDocument reread = AssParser::parse(written);
        expectSameInfo(reread.info(), doc.info());
        // Every field of every style, in order (a style is a plain value).
        EXPECT_EQ(reread.styles().values(), doc.styles().values());
        expectSameEvents(reread.events(), doc.events());
        EXPECT_EQ(reread.rawSections(), doc.rawSections());
        // Stops at the first seed whose second write differs.
        ASSERT_EQ(AssGenerator::generate(reread), written);
    }
}

} // namespace

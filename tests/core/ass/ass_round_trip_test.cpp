#include "core/ass/ass_generator.h"
#include "core/ass/ass_parser.h"

#include <gtest/gtest.h>

#include <random>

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

    AssDocument make()
    {
        auto info = std::make_shared<AssScriptInfo>();
        info->title = pick({"Kolvane", "Épisode 1: «Début»", ""});
        info->language = pick({"", "tr", "zh-Hant"});
        info->playResX = int(m_rng() % 4000) - 10;
        info->wrapStyle = pickNumber();
        info->extra.append(qMakePair(QStringLiteral("Timer"), QStringLiteral("100.0000")));
        if (m_rng() % 2)
            info->scaledBorderAndShadow = "no";

        AssStyleMap styles;
        styles.insert(AssStyle::defaultStyle());
        for (int i = 0, n = int(m_rng() % 4); i < n; ++i) {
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
        const double numbers[] = {0, 48, 2.5, 0.1, -3.75, 1e-7, 1e21, 123456.789, 1.0 / 3};
        return numbers[m_rng() % std::size(numbers)];
    }

    QString makeText()
    {
        QString text;
        for (int i = 0, n = int(m_rng() % 8); i < n; ++i) {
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

TEST(AssRoundTrip, WritingIsStableAcrossARead)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const AssDocument doc = DocumentMaker(seed).make();
        const QString written = AssGenerator::generate(doc);
        const AssDocument reread = AssParser::parse(written);
        ASSERT_EQ(reread.events().size(), doc.events().size()) << "seed " << seed;
        ASSERT_EQ(AssGenerator::generate(reread), written) << "seed " << seed;
        for (qsizetype i = 0; i < doc.events().size(); ++i) {
            // Starts survive exactly (they are whole centiseconds here).
            ASSERT_EQ(reread.events()[i].start(), doc.events()[i].start()) << "seed " << seed;
        }
    }
}

} // namespace

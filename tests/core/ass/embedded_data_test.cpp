// Fonts and pictures embedded in a script must come back byte for byte.
#include "core/formats/ass/ass_generator.h"
#include "core/formats/ass/ass_parser.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace kolvane;

namespace {

// Embeds data the way ASS scripts do: every 6 bits become one character from
// 33 to 96, a short last group keeps only the characters it needs, 80 to a line.
QStringList assUuencode(const QByteArray &data)
{
    QString text(data.size() / 3 * 4 + 4, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < data.size(); i += 3) {
        const qsizetype n = std::min<qsizetype>(3, data.size() - i);
        quint32 group = 0;
        for (qsizetype k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? quint8(data[i + k]) : 0u);
        for (qsizetype k = 0; k <= n; ++k)
            *out++ = QChar(char16_t(33 + ((group >> (18 - 6 * k)) & 0x3F)));
    }
    text.truncate(out - text.constData());
    QStringList lines;
    for (qsizetype i = 0; i < text.size(); i += 80)
        lines.append(text.mid(i, 80));
    return lines;
}

bool bracketed(const QString &line)
{
    return line.startsWith(u'[') && line.endsWith(u']');
}

// The first line where two texts part, for a readable failure on large texts.
std::string firstDifference(const QString &a, const QString &b)
{
    const QStringList x = a.split(u'\n');
    const QStringList y = b.split(u'\n');
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        if (x.value(i) != y.value(i))
            return "line " + std::to_string(i) + ": \"" + x.value(i).toStdString() + "\" vs \""
                   + y.value(i).toStdString() + "\"";
    }
    return "none";
}

TEST(EmbeddedData, LinesShapedLikeHeadersStayInTheirSection)
{
    ASSERT_EQ(assUuencode(QByteArray("\xE8\x0F")), QStringList{"[!]"});
    QFile font(QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts/NotoSansJP-Regular.ttf"));
    ASSERT_TRUE(font.open(QIODevice::ReadOnly));
    const QStringList data = assUuencode(font.readAll());
    QStringList headerShaped;
    for (const QString &line : data) {
        if (bracketed(line))
            headerShaped.append(line);
    }
    ASSERT_FALSE(headerShaped.isEmpty()) << "the font no longer holds such a line";

    const QString fonts = QStringLiteral("[Fonts]\nfontname: NotoSansJP-Regular_0.ttf\n")
                          + data.join(u'\n') + u'\n';
    // A picture made of those lines alone, ending in the two bytes E8 0F.
    const QString graphics = QStringLiteral("[Graphics]\nfilename: mark.png\n")
                             + headerShaped.join(u'\n') + QStringLiteral("\n[!]\n");
    // A known header in capitals is made of the same characters, and still
    // ends the section.
    const QString text
        = QStringLiteral("[Script Info]\nTitle: Embedded\n\n") + fonts + u'\n' + graphics + u'\n'
          + QStringLiteral("[EVENTS]\n"
                           "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,after\n");

    const AssDocument doc = AssParser::parse(text);
    ASSERT_EQ(doc.rawSections().size(), 2);
    EXPECT_EQ(doc.rawSections()[0].lines.size(), data.size() + 1);
    ASSERT_EQ(doc.events().size(), 1);
    EXPECT_EQ(doc.events()[0].text(), "after");

    const QString written = AssGenerator::generate(doc);
    const QString sections = written.sliced(written.indexOf(QLatin1String("\n[Fonts]\n")) + 1);
    const QString expected = fonts + u'\n' + graphics;
    EXPECT_TRUE(sections == expected) << firstDifference(sections, expected);
    EXPECT_TRUE(AssGenerator::generate(AssParser::parse(written)) == written);
}

} // namespace

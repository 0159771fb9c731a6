/*
 * Tests the byte-to-text decoding behind subtitle reading: decodeSubtitleText returns just the
 * text, decodeSubtitleBytes also names the encoding chosen, and decodeSubtitleBytesAs decodes in
 * an encoding the caller names. A byte-order mark wins first, then UTF-8 that is valid but for a
 * few stray bytes, with UTF-16 also found by its zero bytes and a legacy code page as the
 * fallback. A Turkish flag and the interface language can sway which code page is picked. Fixtures
 * are read from the source tree.
 */
#include "core/ass/subtitle_text_decoder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace kolvane;

namespace {

// One expectation: input bytes, whether the Turkish code page applies, and the text expected.
struct DecodeCase
{
    QByteArray bytes;
    bool turkish;
    QString text;
};

TEST(SubtitleTextDecoder, PicksTheEncodingByMarkThenUtf8ThenCodePage)
{
    // Empty input and a lone mark give empty text; only the first UTF-8 mark is stripped, so a
    // second stays as U+FEFF; an odd trailing byte of UTF-16 is dropped and an unpaired surrogate
    // is kept. Without a mark, text that is not strict UTF-8 falls back to a code page, where the
    // Turkish flag changes how some high bytes map.
    const DecodeCase cases[] = {
        {QByteArray(), false, ""},
        {QByteArray("\xEF\xBB\xBF"), false, ""},
        {QByteArray("\xEF\xBB\xBF\xC3\x84"), false, u"\u00C4"_qs},
        {QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx"), false, u"\uFEFFx"_qs},
        {QByteArray("\xEF\xBB\xBF"
                    "a\xFF"
                    "b"),
         false,
         u"a\uFFFDb"_qs},                                    // lenient after a mark
        {QByteArray("\xFF\xFE\x41\x00\x42", 5), false, "A"}, // odd byte dropped
        {QByteArray("\xFE\xFF\x00\x41", 4), false, "A"},
        {QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6), false, u"\U0001F600"_qs},
        {QByteArray("\xFF\xFE\x00\xD8", 4), false, QString(QChar(0xD800))},
        {QByteArray("h\xC3\xA9llo \xE2\x82\xAC"), false, u"h\u00E9llo \u20AC"_qs},
        {QByteArray("\xE9"), false, u"\u00E9"_qs},
        {QByteArray("\x80"), false, u"\u20AC"_qs},
        {QByteArray("\x81\x8D\x8F\x90\x9D"), false, u"\u0081\u008D\u008F\u0090\u009D"_qs},
        {QByteArray("\xFD"), true, u"\u0131"_qs},
        {QByteArray("\xFD"), false, u"\u00FD"_qs},
        {QByteArray("\x8A"), true, u"\u0160"_qs},
        {QByteArray("\xD0\xDD\xDE\xF0\xFD\xFE"), true, u"\u011E\u0130\u015E\u011F\u0131\u015F"_qs},
        // Not strict UTF-8: encoded surrogate, overlong, beyond U+10FFFF, cut short.
        {QByteArray("\xED\xA0\x80"), false, u"\u00ED\u00A0\u20AC"_qs},
        {QByteArray("\xC0\x80"), false, u"\u00C0\u20AC"_qs},
        {QByteArray("\xF4\x90\x80\x80"), false, u"\u00F4\u0090\u20AC\u20AC"_qs},
        {QByteArray("ok\xC3"), false, u"ok\u00C3"_qs},
        // UTF-32 by its mark; the little-endian one begins like UTF-16's.
        {QByteArray("\xFF\xFE\x00\x00", 4), false, ""},
        {QByteArray("\xFF\xFE\x00\x00\x41\x00\x00\x00\x00\xF6\x01\x00", 12),
         false,
         u"A\U0001F600"_qs},
        {QByteArray("\x00\x00\xFE\xFF\x00\x00\x00\x41", 8), false, "A"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(decodeSubtitleText(c.bytes, c.turkish), c.text)
            << c.bytes.toHex().toStdString() << " turkish=" << c.turkish;
    }
}

// Reads a fixture by name; a file that cannot be opened yields an empty array, which callers turn
// into a failure through their isEmpty checks.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(KOLVANE_SOURCE_DIR "/tests/core/ass/fixtures/encodings/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each file holds a few cues of real text, encoded by iconv from its UTF-8
// twin under expected/ (make_fixtures.sh).
TEST(SubtitleTextDecoder, ReadsTheLegacyEncodingsOfEveryInterfaceLanguage)
{
    const struct
    {
        const char *file;
        const char *expected;
        bool turkish;
        const char *encoding;
    } cases[] = {
        {"zh_gbk.srt", "zh_gbk.srt", false, "GB18030"},
        {"zh_big5.srt", "zh_big5.srt", false, "Big5"},
        {"ja_sjis.srt", "ja_sjis.srt", false, "Shift_JIS"},
        {"ko_euckr.srt", "ko_euckr.srt", false, "CP949"},
        {"ru_1251.srt", "ru_1251.srt", false, "windows-1251"},
        {"en_1252.srt", "en_1252.srt", false, "windows-1252"},
        {"tr_1254.srt", "tr_1254.srt", true, "windows-1254"},
        {"tr_1254.srt", "tr_1254.srt", false, "windows-1254"},
        {"ar_1256.srt", "ar_1256.srt", false, "windows-1256"},
        {"pl_88592.srt", "pl_88592.srt", false, "ISO-8859-2"},
        {"pl_88592_short.srt", "pl_88592_short.srt", false, "ISO-8859-2"},
        {"cs_1250_short.srt", "cs_1250_short.srt", false, "windows-1250"},
        {"el_utf32le.srt", "el_utf32.srt", false, "UTF-32LE"},
        {"el_utf32be.srt", "el_utf32.srt", false, "UTF-32BE"},
        {"fr_utf8_stray_byte.srt", "fr_utf8_stray_byte.srt", false, "UTF-8"},
    };
    // Both UTF-32 fixtures share one expected file, and tr_1254 is read with and without the
    // Turkish flag, coming out as windows-1254 both times.
    for (const auto &c : cases) {
        const QByteArray bytes = fixture(QString::fromLatin1(c.file));
        ASSERT_FALSE(bytes.isEmpty()) << c.file;
        const QString expected
            = QString::fromUtf8(fixture(QStringLiteral("expected/") + c.expected));
        const DecodedText decoded = decodeSubtitleBytes(bytes, c.turkish);
        EXPECT_EQ(decoded.text, expected) << c.file;
        EXPECT_EQ(decoded.encoding, QLatin1StringView(c.encoding)) << c.file;
    }
}

// Notepad and some converters save UTF-16 without a mark; mostly-ASCII text
// then looks like valid UTF-8 with a NUL between all letters.
// Two lines of Czech that read almost as well as Western text: the
// interface language settles it.
TEST(SubtitleTextDecoder, TheInterfaceLanguageSettlesACloseCall)
{
    const QByteArray bytes = fixture(QStringLiteral("cs_88592_close.srt"));
    const QString czech = QString::fromUtf8(fixture(QStringLiteral("expected/cs_88592_close.srt")));
    ASSERT_FALSE(bytes.isEmpty());
    // The same bytes tip to ISO-8859-2 for a Czech interface and to windows-1252 for a German one.
    const DecodedText inCzech = decodeSubtitleBytes(bytes, false, QStringLiteral("cs"));
    EXPECT_EQ(inCzech.text, czech);
    EXPECT_EQ(inCzech.encoding, "ISO-8859-2");
    const DecodedText inGerman = decodeSubtitleBytes(bytes, false, QStringLiteral("de"));
    EXPECT_EQ(inGerman.encoding, "windows-1252");
    // A line of Spanish has too few letters to be taken for anything else.
    const QByteArray spanish = "1\n00:00:01,000 --> 00:00:02,000\nMa\xF1"
                               "ana, se\xF1"
                               "or.\n";
    // With a Polish interface the short Spanish line still decodes as Western text.
    EXPECT_EQ(decodeSubtitleBytes(spanish, false, QStringLiteral("pl")).text,
              QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nMañana, señor.\n"));
}

TEST(SubtitleTextDecoder, FindsUtf16WithoutAMarkByItsZeroBytes)
{
    const QString text = u"1\r\n00:00:01,000 --> 00:00:02,000\r\nH\u00E9llo \u4E16\u754C\r\n"_qs;
    // Copies the string's UTF-16 units as bytes in host order, taken here to be little-endian; the
    // loop below swaps each pair to make the big-endian twin.
    const QByteArray little(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QByteArray big = little;
    for (qsizetype i = 0; i + 1 < big.size(); i += 2)
        std::swap(big[i], big[i + 1]);
    const DecodedText fromLittle = decodeSubtitleBytes(little, false);
    const DecodedText fromBig = decodeSubtitleBytes(big, false);
    EXPECT_EQ(fromLittle.text, text);
    EXPECT_EQ(fromLittle.encoding, QStringLiteral("UTF-16LE"));
    EXPECT_EQ(fromBig.text, text);
    EXPECT_EQ(fromBig.encoding, QStringLiteral("UTF-16BE"));
    // A few NULs in UTF-8 text are not enough.
    const QByteArray strayNuls("1\r\n00:00:01,000 --> 00:00:02,000\r\nab\0cd\0ef\r\n", 44);
    EXPECT_EQ(decodeSubtitleBytes(strayNuls, false).encoding, QStringLiteral("UTF-8"));
}

TEST(SubtitleTextDecoder, StrayBytesInUtf8AreReplacedOneByOne)
{
    const QByteArray utf8 = QStringLiteral("Привет, как дела? Всё хорошо.").toUtf8();
    // A single stray byte between valid UTF-8 runs becomes one U+FFFD while the encoding stays
    // UTF-8.
    const DecodedText oneStray = decodeSubtitleBytes(utf8 + "\x92" + utf8);
    EXPECT_EQ(oneStray.encoding, kUtf8EncodingName);
    EXPECT_EQ(oneStray.text, QString::fromUtf8(utf8) + u'\uFFFD' + QString::fromUtf8(utf8));
    // As many bad bytes as good sequences is no longer UTF-8 with a blemish.
    EXPECT_EQ(decodeSubtitleBytes("\xC3\xA9\xE9 \xC3\xA9\xE9").encoding, "windows-1252");
}

TEST(SubtitleTextDecoder, DecodesInANamedEncoding)
{
    const QByteArray cp1251 = fixture("ru_1251.srt");
    // decodeSubtitleBytesAs returns nothing for an unknown or empty name, and accepts names such
    // as KOI8-R outside the detector's own list.
    const std::optional<DecodedText> forced = decodeSubtitleBytesAs(cp1251, "windows-1251");
    ASSERT_TRUE(forced);
    EXPECT_EQ(forced->text, QString::fromUtf8(fixture("expected/ru_1251.srt")));
    EXPECT_EQ(forced->encoding, "windows-1251");
    EXPECT_EQ(decodeSubtitleBytesAs(QByteArray("\xC0"), "KOI8-R")->text, u"\u044E"_qs);
    EXPECT_FALSE(decodeSubtitleBytesAs(cp1251, "no-such-encoding"));
    EXPECT_FALSE(decodeSubtitleBytesAs(cp1251, ""));
}

} // namespace

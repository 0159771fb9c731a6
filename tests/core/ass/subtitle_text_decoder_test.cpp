#include "core/ass/subtitle_text_decoder.h"

#include <gtest/gtest.h>

using namespace kolvane;

namespace {

struct DecodeCase
{
    QByteArray bytes;
    bool turkish;
    QString text;
};

TEST(SubtitleTextDecoder, PicksTheEncodingByMarkThenUtf8ThenCodePage)
{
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
    };
    for (const auto &c : cases) {
        EXPECT_EQ(decodeSubtitleText(c.bytes, c.turkish), c.text)
            << c.bytes.toHex().toStdString() << " turkish=" << c.turkish;
    }
}

} // namespace

#include "core/ass/subtitle_text_decoder.h"

#include <QStringDecoder>

namespace kolvane {

namespace {

QString decodeUtf16(QByteArrayView bytes, bool littleEndian)
{
    const qsizetype units = bytes.size() / 2;
    QString out(units, Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const auto *src = reinterpret_cast<const uchar *>(bytes.data());
    for (qsizetype i = 0; i < units; ++i) {
        const uchar first = src[2 * i];
        const uchar second = src[2 * i + 1];
        dst[i] = littleEndian ? char16_t(first | (second << 8)) : char16_t((first << 8) | second);
    }
    return out;
}

// windows-1252 as the WHATWG index has it; the five unassigned bytes keep
// their own value.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t turkishLetter(uchar byte)
{
    switch (byte) {
    case 0xD0:
        return 0x011E;
    case 0xDD:
        return 0x0130;
    case 0xDE:
        return 0x015E;
    case 0xF0:
        return 0x011F;
    case 0xFD:
        return 0x0131;
    case 0xFE:
        return 0x015F;
    default:
        return 0;
    }
}

QString decodeWindows(QByteArrayView bytes, bool turkish)
{
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        char16_t c = b;
        if (b >= 0x80 && b <= 0x9F)
            c = cp1252High[b - 0x80];
        else if (turkish && turkishLetter(b) != 0)
            c = turkishLetter(b);
        dst[i] = c;
    }
    return out;
}

bool startsWith(QByteArrayView bytes, std::initializer_list<uchar> prefix)
{
    if (bytes.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (uchar b : prefix) {
        if (uchar(bytes[i++]) != b)
            return false;
    }
    return true;
}

} // namespace

QString decodeSubtitleText(QByteArrayView bytes, bool turkish)
{
    // A second mark after the first is text, not a mark: keep it as U+FEFF.
    constexpr auto keepBom
        = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        QStringDecoder lenient(QStringConverter::Utf8, keepBom);
        return lenient.decode(bytes.sliced(3));
    }
    if (startsWith(bytes, {0xFF, 0xFE}))
        return decodeUtf16(bytes.sliced(2), true);
    if (startsWith(bytes, {0xFE, 0xFF}))
        return decodeUtf16(bytes.sliced(2), false);
    QStringDecoder strict(QStringConverter::Utf8, keepBom);
    QString text = strict.decode(bytes);
    if (!strict.hasError())
        return text;
    return decodeWindows(bytes, turkish);
}

} // namespace kolvane

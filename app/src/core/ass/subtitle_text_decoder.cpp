#include "core/ass/subtitle_text_decoder.h"

#include "core/ass/encoding_detection.h"

#include <QStringDecoder>

namespace kolvane {

namespace {

// A second mark after the first is text, not a mark: keep it as U+FEFF.
constexpr auto kKeepLaterMarks
    = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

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

DecodedText windows(QByteArrayView bytes, bool turkish)
{
    return {decodeWindows(bytes, turkish),
            turkish ? QStringLiteral("windows-1254") : QStringLiteral("windows-1252")};
}

DecodedText lenientUtf8(QByteArrayView bytes)
{
    QStringDecoder lenient(QStringConverter::Utf8, kKeepLaterMarks);
    return {lenient.decode(bytes), kUtf8EncodingName};
}

DecodedText utf32(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, kKeepLaterMarks);
    return {decoder.decode(bytes),
            encoding == QStringConverter::Utf32LE ? QStringLiteral("UTF-32LE")
                                                  : QStringLiteral("UTF-32BE")};
}

std::optional<DecodedText> decodeWith(QByteArrayView bytes, const QByteArray &name)
{
    QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    // The system's converters do not all have a canonical name to give back.
    const char *canonical = decoder.name();
    return DecodedText{std::move(text),
                       canonical ? QString::fromLatin1(canonical) : QString::fromLatin1(name)};
}

// ISO-8859-1 and -15 answers are taken as windows-1252, as browsers do: in
// real files 0x80-0x9F are its quotes and dashes, not control characters.
bool isWesternCharset(const QByteArray &charset)
{
    return charset == "WINDOWS-1252" || charset == "ISO-8859-1" || charset == "ISO-8859-15";
}

bool isTurkishCharset(const QByteArray &charset)
{
    return charset == "WINDOWS-1254" || charset == "ISO-8859-9";
}

// UTF-16 saved without a mark: text files hold no NUL bytes, so NULs on one
// side of the byte pairs give it away (mostly-ASCII UTF-16 would otherwise
// pass as valid UTF-8 with a NUL between all letters). Looks at a prefix only.
std::optional<bool> unmarkedUtf16IsLittleEndian(QByteArrayView bytes)
{
    const qsizetype pairs = std::min<qsizetype>(bytes.size(), 4096) / 2;
    // Too short to tell from a stray NUL.
    if (pairs < 16)
        return std::nullopt;
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        evenZeros += bytes[2 * i] == 0;
        oddZeros += bytes[2 * i + 1] == 0;
    }
    // Latin text in UTF-16 has a NUL in nearly every pair; demand a third.
    if (oddZeros * 3 >= pairs && evenZeros * 20 < oddZeros)
        return true;
    if (evenZeros * 3 >= pairs && oddZeros * 20 < evenZeros)
        return false;
    return std::nullopt;
}

DecodedText decodeNamed(QByteArrayView bytes, const QByteArray &charset, bool turkish)
{
    if (isTurkishCharset(charset.toUpper()))
        return windows(bytes, true);
    // uchardet's Korean answer is the Windows superset of EUC-KR.
    const QByteArray converter = charset == "UHC" ? QByteArray("CP949") : charset;
    if (std::optional<DecodedText> decoded = decodeWith(bytes, converter))
        return std::move(*decoded);
    return windows(bytes, turkish);
}

DecodedText decodeLegacy(QByteArrayView bytes, bool turkish, const QString &uiLanguage)
{
    const Utf8Scan scan = scanUtf8(bytes);
    if (isMostlyUtf8(scan))
        return lenientUtf8(bytes);
    const QByteArray charset = guessLegacyCharset(bytes, scan);
    if (charset == "UTF-8")
        return lenientUtf8(bytes);
    if (charset.isEmpty() || isWesternCharset(charset)) {
        const QByteArray second = secondOpinionCharset(bytes, scan, uiLanguage);
        return second.isEmpty() ? windows(bytes, turkish) : decodeNamed(bytes, second, turkish);
    }
    return decodeNamed(bytes, windowsTwinIfUsed(charset, bytes), turkish);
}

} // namespace

DecodedText decodeSubtitleBytes(QByteArrayView bytes, bool turkish, const QString &uiLanguage)
{
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return lenientUtf8(bytes.sliced(3));
    // Before UTF-16: the UTF-32 little-endian mark begins with FF FE too.
    if (startsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}))
        return utf32(bytes.sliced(4), QStringConverter::Utf32LE);
    if (startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}))
        return utf32(bytes.sliced(4), QStringConverter::Utf32BE);
    if (startsWith(bytes, {0xFF, 0xFE}))
        return {decodeUtf16(bytes.sliced(2), true), QStringLiteral("UTF-16LE")};
    if (startsWith(bytes, {0xFE, 0xFF}))
        return {decodeUtf16(bytes.sliced(2), false), QStringLiteral("UTF-16BE")};
    if (const std::optional<bool> little = unmarkedUtf16IsLittleEndian(bytes))
        return {decodeUtf16(bytes, *little),
                *little ? QStringLiteral("UTF-16LE") : QStringLiteral("UTF-16BE")};
    // Most files are UTF-8: they never reach the detector.
    QStringDecoder strict(QStringConverter::Utf8, kKeepLaterMarks);
    QString text = strict.decode(bytes);
    if (!strict.hasError())
        return {std::move(text), kUtf8EncodingName};
    return decodeLegacy(bytes, turkish, uiLanguage);
}

std::optional<DecodedText> decodeSubtitleBytesAs(QByteArrayView bytes, const QString &encoding)
{
    if (encoding.isEmpty())
        return std::nullopt;
    return decodeWith(bytes, encoding.toLatin1());
}

} // namespace kolvane

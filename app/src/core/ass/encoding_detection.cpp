#include "core/ass/encoding_detection.h"

#include <uchardet/uchardet.h>

#include <memory>

namespace kolvane {

namespace {

// Below this uchardet flips between unrelated answers as bytes are added
// (a few Chinese characters read as Thai, Polish as Mac Central European);
// from about a dozen on it settles. Fewer is one short line: the single-byte
// fallback is the safer reading.
constexpr qsizetype kMinNonAsciiForGuess = 16;

// Well-formed sequences outnumber stray bytes at least this much in UTF-8
// with a few bad bytes; legacy double-byte text stays below one to three.
constexpr qsizetype kMultiBytePerInvalid = 4;

bool isContinuation(uchar b)
{
    return (b & 0xC0) == 0x80;
}

// Length of the well-formed sequence starting at `p`, or 0.
qsizetype sequenceLength(const uchar *p, const uchar *end)
{
    const uchar lead = *p;
    qsizetype length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (end - p < length || p[1] < low || p[1] > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (!isContinuation(p[i]))
            return 0;
    }
    return length;
}

struct DetectorDeleter
{
    void operator()(uchardet_t detector) const { uchardet_delete(detector); }
};

} // namespace

Utf8Scan scanUtf8(QByteArrayView bytes)
{
    Utf8Scan scan;
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p != end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const qsizetype length = sequenceLength(p, end);
        scan.nonAscii += length > 0 ? length : 1;
        if (length > 0) {
            ++scan.multiByte;
            p += length;
        } else {
            ++scan.invalid;
            ++p;
        }
    }
    return scan;
}

bool isMostlyUtf8(const Utf8Scan &scan)
{
    return scan.multiByte > 0 && scan.multiByte >= kMultiBytePerInvalid * scan.invalid;
}

QByteArray guessLegacyCharset(QByteArrayView bytes, const Utf8Scan &scan)
{
    if (scan.nonAscii < kMinNonAsciiForGuess)
        return {};
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, DetectorDeleter> detector(
        uchardet_new());
    if (!detector || uchardet_handle_data(detector.get(), bytes.data(), size_t(bytes.size())) != 0)
        return {};
    uchardet_data_end(detector.get());
    const char *charset = uchardet_get_charset(detector.get());
    return charset ? QByteArray(charset).toUpper() : QByteArray();
}

} // namespace kolvane

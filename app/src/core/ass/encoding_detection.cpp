#include "core/ass/encoding_detection.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <uchardet/uchardet.h>
#include <unicode/ucsdet.h>

#include <algorithm>
#include <climits>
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
    void operator()(UCharsetDetector *detector) const { ucsdet_close(detector); }
};

// Below this a line or two of French or Spanish reads as Central European as
// readily as Western: ICU gives "Mañana" to ISO-8859-2 (n with acute).
constexpr qsizetype kMinNonAsciiForSecondOpinion = 6;
// ICU's confidence (0-100) from which its answer counts, and the distance
// under which a Western and another answer are a tie. A few lines of Polish
// or Czech score 28-60 with Western 15-22; Western text with a few accents
// puts Central European close behind Western (42/42, 47/46) or far below.
constexpr int kConfidentSecondOpinion = 25;
constexpr int kTieMargin = 10;

enum class ScriptFamily { western, centralEuropean, baltic, turkish, greek, other };

ScriptFamily familyOfCharset(const QByteArray &name)
{
    const QByteArray upper = name.toUpper();
    if (upper == "ISO-8859-1" || upper == "WINDOWS-1252")
        return ScriptFamily::western;
    if (upper == "ISO-8859-2" || upper == "WINDOWS-1250")
        return ScriptFamily::centralEuropean;
    if (upper == "ISO-8859-13" || upper == "ISO-8859-4" || upper == "WINDOWS-1257")
        return ScriptFamily::baltic;
    if (upper == "ISO-8859-9" || upper == "WINDOWS-1254")
        return ScriptFamily::turkish;
    if (upper == "ISO-8859-7" || upper == "WINDOWS-1253")
        return ScriptFamily::greek;
    return ScriptFamily::other;
}

ScriptFamily familyOfLanguage(const QString &uiLanguage)
{
    const QString language = uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    static const QStringList central{"pl", "cs", "sk", "hu", "sl", "hr", "ro", "bs"};
    if (central.contains(language))
        return ScriptFamily::centralEuropean;
    if (language == u"lt" || language == u"lv" || language == u"et")
        return ScriptFamily::baltic;
    if (language == u"tr" || language == u"az")
        return ScriptFamily::turkish;
    if (language == u"el")
        return ScriptFamily::greek;
    return ScriptFamily::western;
}

struct Candidate
{
    QByteArray name;
    int confidence = 0;
    ScriptFamily family = ScriptFamily::other;
};

struct IcuAnswers
{
    int western = 0;  // the best confidence in a Western charset
    int elsewise = 0; // the best in any charset we do not take from ICU
    Candidate best;   // the best of the families we do take
};

IcuAnswers icuAnswers(QByteArrayView bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, DetectorDeleter> detector(ucsdet_open(&status));
    if (U_FAILURE(status))
        return {};
    const auto length = int32_t(std::min<qsizetype>(bytes.size(), INT32_MAX));
    ucsdet_setText(detector.get(), bytes.data(), length, &status);
    int32_t count = 0;
    const UCharsetMatch **matches = ucsdet_detectAll(detector.get(), &count, &status);
    if (U_FAILURE(status))
        return {};
    IcuAnswers answers;
    for (int32_t i = 0; i < count; ++i) {
        UErrorCode matchStatus = U_ZERO_ERROR;
        const QByteArray name(ucsdet_getName(matches[i], &matchStatus));
        const int confidence = ucsdet_getConfidence(matches[i], &matchStatus);
        if (U_FAILURE(matchStatus))
            continue;
        const ScriptFamily family = familyOfCharset(name);
        if (family == ScriptFamily::western)
            answers.western = std::max(answers.western, confidence);
        else if (family == ScriptFamily::other)
            answers.elsewise = std::max(answers.elsewise, confidence);
        else if (confidence > answers.best.confidence)
            answers.best = {name, confidence, family};
    }
    return answers;
}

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

QByteArray
secondOpinionCharset(QByteArrayView bytes, const Utf8Scan &scan, const QString &uiLanguage)
{
    if (scan.nonAscii < kMinNonAsciiForSecondOpinion)
        return {};
    const auto [western, elsewise, other] = icuAnswers(bytes);
    // Cyrillic text scores some Greek too; ICU's better answer is not ours.
    if (other.confidence < kConfidentSecondOpinion || other.confidence <= elsewise)
        return {};
    if (other.confidence > western + kTieMargin)
        return other.name;
    const bool tie = other.confidence >= western - kTieMargin;
    return tie && familyOfLanguage(uiLanguage) == other.family ? other.name : QByteArray();
}

QByteArray windowsTwinIfUsed(const QByteArray &charset, QByteArrayView bytes)
{
    static const QHash<QByteArray, QByteArray> twins{
        {"ISO-8859-2", "WINDOWS-1250"},
        {"ISO-8859-7", "WINDOWS-1253"},
        {"ISO-8859-13", "WINDOWS-1257"},
    };
    const auto twin = twins.constFind(charset.toUpper());
    if (twin == twins.cend())
        return charset;
    for (char byte : bytes) {
        if (uchar(byte) >= 0x80 && uchar(byte) <= 0x9F)
            return *twin;
    }
    return charset;
}

} // namespace kolvane

#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace kolvane {

// What a lenient pass over bytes that are not strict UTF-8 finds.
struct Utf8Scan
{
    qsizetype multiByte = 0; // well-formed sequences of two to four bytes
    qsizetype invalid = 0;   // bytes that start no well-formed sequence
    qsizetype nonAscii = 0;  // bytes from 0x80 up
};

[[nodiscard]] Utf8Scan scanUtf8(QByteArrayView bytes);

// UTF-8 spoilt by a few stray bytes (a hand edit, a file pasted together):
// legacy double-byte text forms a well-formed sequence only now and then, so
// a large majority of well-formed ones means UTF-8.
[[nodiscard]] bool isMostlyUtf8(const Utf8Scan &scan);

// The charset uchardet names for bytes that are not UTF-8, upper-case
// ("SHIFT_JIS", "WINDOWS-1251"), or empty when it has no answer or the bytes
// hold too few non-ASCII characters for its answer to mean anything.
[[nodiscard]] QByteArray guessLegacyCharset(QByteArrayView bytes, const Utf8Scan &scan);

// A second opinion on bytes taken for Western European text, or too short
// for the first guess: the Central European, Baltic, Turkish or Greek charset
// ICU's detector names (as it spells it, "ISO-8859-2", "windows-1250") when
// it clearly prefers it to a Western one, or when the two are close and the
// interface language `uiLanguage` ("pl", "tr" ...) is written in it. Empty
// otherwise.
[[nodiscard]] QByteArray
secondOpinionCharset(QByteArrayView bytes, const Utf8Scan &scan, const QString &uiLanguage);

// The Windows code page of the same script for an ISO 8859 answer, when the
// bytes use 0x80-0x9F: the ISO sets hold control characters there, which
// text never does, while the code pages hold letters (Czech s and z with
// caron in windows-1250). The answer unchanged otherwise.
[[nodiscard]] QByteArray windowsTwinIfUsed(const QByteArray &charset, QByteArrayView bytes);

} // namespace kolvane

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

} // namespace kolvane

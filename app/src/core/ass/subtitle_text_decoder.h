#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kolvane {

// Text decoded from a subtitle file, with the name of the encoding it was
// read in ("UTF-8", "UTF-16LE", "Shift_JIS", "windows-1252" ...).
struct DecodedText
{
    QString text;
    QString encoding;
};

inline constexpr QLatin1StringView kUtf8EncodingName{"UTF-8"};

// Turns a subtitle file's bytes into text: a byte-order mark first (UTF-8,
// UTF-16 or UTF-32), then strict UTF-8, then UTF-8 with a few stray bytes
// replaced, then the legacy encoding the bytes look like. Bytes that look
// Western European, or too few to tell, get a second opinion that may find
// Central European, Baltic, Turkish or Greek text; `uiLanguage` settles a
// close call. What looks like nothing in particular is windows-1252, with the
// Turkish letters of windows-1254 when `turkish` is set. Never fails.
[[nodiscard]] DecodedText
decodeSubtitleBytes(QByteArrayView bytes, bool turkish = false, const QString &uiLanguage = {});

[[nodiscard]] inline QString decodeSubtitleText(QByteArrayView bytes, bool turkish = false)
{
    return decodeSubtitleBytes(bytes, turkish).text;
}

// The bytes read in the named encoding (any name the system's converters
// know), malformed sequences replaced; nothing when the name is unknown.
[[nodiscard]] std::optional<DecodedText> decodeSubtitleBytesAs(QByteArrayView bytes,
                                                               const QString &encoding);

} // namespace kolvane

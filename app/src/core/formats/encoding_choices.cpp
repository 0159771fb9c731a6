/*
 * Offers encodings for reopening a file, filters them by a loose search, and shows how the start
 * of a file reads in one. Each name is checked against the decoders the running Qt can make, so
 * names it lacks are left out of the choices.
 */
#include "core/formats/encoding_choices.h"

#include <QStringDecoder>

#include <algorithm>

namespace kolvane {

namespace {

// Unicode forms first, then legacy encodings grouped by script, with ISO-8859-1 last.
const char *const kCommonEncodings[] = {
    "UTF-8",        "UTF-16LE",     "UTF-16BE",     "windows-1252", "ISO-8859-15", "windows-1250",
    "ISO-8859-2",   "windows-1257", "ISO-8859-13",  "windows-1254", "ISO-8859-9",  "windows-1253",
    "ISO-8859-7",   "windows-1251", "KOI8-R",       "KOI8-U",       "IBM866",      "ISO-8859-5",
    "windows-1255", "ISO-8859-8",   "windows-1256", "ISO-8859-6",   "windows-874", "TIS-620",
    "windows-1258", "Shift_JIS",    "EUC-JP",       "ISO-2022-JP",  "GB18030",     "GBK",
    "Big5",         "Big5-HKSCS",   "EUC-KR",       "CP949",        "ISO-8859-1",
};

// An encoding counts as available when Qt can make a valid decoder for its name.
bool canDecode(const QString &name)
{
    return QStringDecoder(name.toLatin1().constData()).isValid();
}

// Case-folded letters and digits only; an empty query folds to an empty string, which every name
// contains.
QString lettersAndDigits(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            kept.append(c.toCaseFolded());
    }
    return kept;
}

// Enough for a screenful of subtitle lines in any encoding.
constexpr qsizetype kPreviewBytes = 4096;

} // namespace

QStringList encodingChoices(const QString &guess)
{
    QStringList choices;
    if (!guess.isEmpty() && canDecode(guess))
        choices << guess;
    for (const char *name : kCommonEncodings) {
        const QString encoding = QString::fromLatin1(name);
        // The guess is not listed a second time, whatever its letter case.
        if (encoding.compare(guess, Qt::CaseInsensitive) != 0 && canDecode(encoding))
            choices << encoding;
    }
    return choices;
}

bool encodingMatches(const QString &encoding, const QString &query)
{
    return lettersAndDigits(encoding).contains(lettersAndDigits(query));
}

QString encodingPreview(QByteArrayView bytes, const QString &encoding, int maxLines)
{
    QStringDecoder decoder(encoding.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return {};
    // Only the first kPreviewBytes are decoded, however large the file.
    const QByteArrayView start = bytes.first(std::min(bytes.size(), kPreviewBytes));
    QString text = decoder.decode(start);
    // The cut may split the last line or a character: that line is left out.
    if (start.size() < bytes.size())
        text.truncate(std::max<qsizetype>(0, text.lastIndexOf(u'\n')));
    text.remove(QChar::ByteOrderMark);
    QStringList lines;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        // Cue numbers and times read the same in every encoding.
        if (std::none_of(line.begin(), line.end(), [](QChar c) { return c.isLetter(); }))
            continue;
        lines.append(line.toString());
        // Stops once maxLines lines are kept; a maxLines of zero or less still keeps one line.
        if (lines.size() >= maxLines)
            break;
    }
    return lines.join(u'\n');
}

} // namespace kolvane

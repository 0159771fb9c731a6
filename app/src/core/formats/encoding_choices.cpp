#include "core/formats/encoding_choices.h"

#include <QStringDecoder>

namespace kolvane {

namespace {

const char *const kCommonEncodings[] = {
    "UTF-8",        "UTF-16LE",     "UTF-16BE",     "windows-1252", "ISO-8859-15", "windows-1250",
    "ISO-8859-2",   "windows-1257", "ISO-8859-13",  "windows-1254", "ISO-8859-9",  "windows-1253",
    "ISO-8859-7",   "windows-1251", "KOI8-R",       "KOI8-U",       "IBM866",      "ISO-8859-5",
    "windows-1255", "ISO-8859-8",   "windows-1256", "ISO-8859-6",   "windows-874", "TIS-620",
    "windows-1258", "Shift_JIS",    "EUC-JP",       "ISO-2022-JP",  "GB18030",     "GBK",
    "Big5",         "Big5-HKSCS",   "EUC-KR",       "CP949",        "ISO-8859-1",
};

bool canDecode(const QString &name)
{
    return QStringDecoder(name.toLatin1().constData()).isValid();
}

} // namespace

QStringList encodingChoices(const QString &guess)
{
    QStringList choices;
    if (!guess.isEmpty() && canDecode(guess))
        choices << guess;
    for (const char *name : kCommonEncodings) {
        const QString encoding = QString::fromLatin1(name);
        if (encoding.compare(guess, Qt::CaseInsensitive) != 0 && canDecode(encoding))
            choices << encoding;
    }
    return choices;
}

} // namespace kolvane

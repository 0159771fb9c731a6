/*
 * Parses locale tags into a language, an optional script and an optional region, joins them back
 * with "-", and maps deprecated language and region codes to their replacements. fromTag cuts off
 * a POSIX code set or modifier, turns "_" into "-" and reads the parts in order. localesFromTags
 * applies it to a whole list and drops the tags that give no language.
 */
#include "core/l10n/app_locale.h"

#include <QHash>

namespace kolvane {
namespace {

// Accepts ASCII letters only; an empty view passes, so callers check the length first.
bool isAlpha(QStringView s)
{
    for (QChar c : s) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z'))
            return false;
    }
    return true;
}

bool isDigits(QStringView s)
{
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

AppLocale AppLocale::fromTag(QStringView tag)
{
    // POSIX names carry a code set or modifier: "de_DE.UTF-8", "sr_RS@latin".
    for (char16_t stop : {u'.', u'@'}) {
        if (const qsizetype at = tag.indexOf(QChar(stop)); at >= 0)
            tag = tag.left(at);
    }
    QString normalized = tag.toString();
    normalized.replace(u'_', u'-');
    const QStringList parts = normalized.split(u'-');

    AppLocale locale;
    const QString &first = parts.first();
    // The first part must be 2 to 8 ASCII letters. Otherwise the locale comes back with an empty
    // language: "123", "x" and "" all fail here.
    if (first.size() < 2 || first.size() > 8 || !isAlpha(first))
        return locale;
    locale.language = first.toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        const bool isScript = part.size() == 4 && isAlpha(part);
        const bool isRegion
            = (part.size() == 2 && isAlpha(part)) || (part.size() == 3 && isDigits(part));
        // A script is taken only once and only before any region. "zh_hant_tw" gives zh, Hant and
        // TW, while in "en-US-Latn" the Latn part matches neither branch and stops the loop.
        if (isScript && locale.script.isEmpty() && locale.region.isEmpty())
            locale.script = part.left(1).toUpper() + part.mid(1).toLower();
        else if (isRegion && locale.region.isEmpty())
            locale.region = part.toUpper();
        else
            break; // variants, extensions and private use do not choose a table
    }
    return locale;
}

QString AppLocale::tag() const
{
    QStringList parts{language};
    if (!script.isEmpty())
        parts << script;
    if (!region.isEmpty())
        parts << region;
    return parts.join(u'-');
}

QString canonicalLanguage(const QString &language)
{
    static const QHash<QString, QString> replaced = {
        {"in", "id"},
        {"iw", "he"},
        {"ji", "yi"},
        {"jw", "jv"},
        {"mo", "ro"},
    };
    // A code not in the table maps to itself. Lookup is case-sensitive, so only lower-case codes
    // are replaced.
    return replaced.value(language, language);
}

QString canonicalRegion(const QString &region)
{
    static const QHash<QString, QString> replaced = {
        {"BU", "MM"},
        {"DD", "DE"},
        {"FX", "FR"},
        {"TP", "TL"},
        {"YD", "YE"},
        {"ZR", "CD"},
    };
    return replaced.value(region, region);
}

QList<AppLocale> localesFromTags(const QStringList &tags)
{
    QList<AppLocale> locales;
    for (const QString &tag : tags) {
        AppLocale locale = AppLocale::fromTag(tag);
        // Tags that do not parse are skipped, so the result can be shorter than `tags`.
        if (!locale.language.isEmpty())
            locales << locale;
    }
    return locales;
}

} // namespace kolvane

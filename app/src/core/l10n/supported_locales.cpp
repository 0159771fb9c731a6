/*
 * Builds the fixed table of interface languages once and answers questions against it: lookup by
 * exact tag, membership, native name, and the choice of a table for the system's preferred
 * locales. resolveAppLocale groups the supported locales by language and lets variantOf decide
 * between tables that share one, so both must agree on what a variant is. Lookups by tag compare
 * strings, so a caller's tag matches only when it equals the tag the stored locale gives.
 */
#include "core/l10n/supported_locales.h"

namespace kolvane {

const QList<SupportedLocale> &supportedLocales()
{
    // The list is built on the first call; a function-local static is initialised once, even when
    // several threads call at the same time.
    static const QList<SupportedLocale> list = [] {
        struct Row
        {
            const char *tag;
            const char *table;
            const char *name;
        };
        static constexpr Row rows[] = {
            {"ar", "ar", "العربية"},
            {"de", "de", "Deutsch"},
            {"en", "en", "English"},
            {"es", "es", "Español (España)"},
            {"es-419", "es_419", "Español (Latinoamérica)"},
            {"fr", "fr", "Français"},
            {"hi", "hi", "हिन्दी"},
            {"id", "id", "Bahasa Indonesia"},
            {"it", "it", "Italiano"},
            {"ja", "ja", "日本語"},
            {"ko", "ko", "한국어"},
            {"nl", "nl", "Nederlands"},
            {"pl", "pl", "Polski"},
            {"pt", "pt", "Português (Brasil)"},
            {"ru", "ru", "Русский"},
            {"th", "th", "ไทย"},
            {"tr", "tr", "Türkçe"},
            {"uk", "uk", "Українська"},
            {"vi", "vi", "Tiếng Việt"},
            {"zh", "zh", "简体中文"},
            {"zh-Hant", "zh_Hant", "繁體中文"},
        };
        QList<SupportedLocale> out;
        for (const Row &row : rows) {
            // Tag and native name are read as UTF-8, since the names hold non-Latin scripts; the
            // table name is plain ASCII.
            out << SupportedLocale{AppLocale::fromTag(QString::fromUtf8(row.tag)),
                                   QString::fromLatin1(row.table),
                                   QString::fromUtf8(row.name)};
        }
        return out;
    }();
    return list;
}

std::optional<AppLocale> supportedLocaleForTag(const QString &tag)
{
    for (const SupportedLocale &s : supportedLocales()) {
        if (s.locale.tag() == tag)
            return s.locale;
    }
    return std::nullopt;
}

bool isSupportedLocale(const AppLocale &locale)
{
    // The optional compares unequal to the locale when the tag lookup found nothing, so an unknown
    // tag gives false.
    return supportedLocaleForTag(locale.tag()) == locale;
}

QString nativeLanguageName(const AppLocale &locale)
{
    const QString tag = locale.tag();
    for (const SupportedLocale &s : supportedLocales()) {
        if (s.locale.tag() == tag)
            return s.nativeName;
    }
    // Outside the list the tag is shown as is.
    return tag;
}

QString variantOf(const AppLocale &locale)
{
    // Language and region are compared in their canonical forms. Examples: zh with region TW and
    // no script gives "Hant"; zh with script Hans and region TW gives empty; es with region MX
    // gives "419"; es with no region or region ES gives empty.
    const QString language = canonicalLanguage(locale.language);
    const QString region = canonicalRegion(locale.region);
    if (language == QLatin1String("zh")) {
        if (locale.script == QLatin1String("Hant"))
            return QStringLiteral("Hant");
        if (locale.script.isEmpty()
            && (region == QLatin1String("TW") || region == QLatin1String("HK")
                || region == QLatin1String("MO")))
            return QStringLiteral("Hant");
        return {};
    }
    if (language == QLatin1String("es") && !region.isEmpty() && region != QLatin1String("ES"))
        return QStringLiteral("419");
    return {};
}

// Example: for [pt-PT] the only candidate is pt; variantOf(pt-PT) and variantOf(pt) are both
// empty, so the first pass returns pt. A preference with no offered language is skipped, and the
// next one is tried.
AppLocale resolveAppLocale(const QList<AppLocale> &preferred)
{
    for (const AppLocale &wanted : preferred) {
        const QString language = canonicalLanguage(wanted.language);
        QList<AppLocale> candidates;
        for (const SupportedLocale &s : supportedLocales()) {
            // The table's languages are compared with the canonical form, so they only match when
            // stored in that form.
            if (s.locale.language == language)
                candidates << s.locale;
        }
        if (candidates.isEmpty())
            continue;
        const QString variant = variantOf(wanted);
        for (const AppLocale &c : candidates) {
            if (variantOf(c) == variant)
                return c;
        }
        // Second pass: the table without a variant, the plain Spanish or Chinese one.
        for (const AppLocale &c : candidates) {
            if (variantOf(c).isEmpty())
                return c;
        }
        // Last resort when every candidate has a variant: the first in list order.
        return candidates.first();
    }
    // Reached when no preference names an offered language, including an empty list.
    return AppLocale{QStringLiteral("en"), {}, {}};
}

} // namespace kolvane

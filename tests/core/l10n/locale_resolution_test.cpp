/*
 * Table-driven checks of locale handling. AppLocale::fromTag reads BCP 47 tags and POSIX names,
 * resolveAppLocale picks from a preference list, and variantOf derives a script or region variant.
 * lookupAppLocalizations finds a translation table and throws for unsupported languages,
 * supportedLocales is the list in dialog order, and uiLanguage gives the short id. The helpers
 * locales and tableFor turn C strings into the table name that resolution picks.
 */
#include "core/l10n/app_localizations.h"
#include "core/l10n/supported_locales.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kolvane {
namespace {

QList<AppLocale> locales(std::initializer_list<const char *> tags)
{
    QStringList list;
    for (const char *tag : tags)
        list << QString::fromLatin1(tag);
    return localesFromTags(list);
}

QString tableFor(std::initializer_list<const char *> preferred)
{
    return lookupAppLocalizations(resolveAppLocale(locales(preferred))).localeName();
}

TEST(LocaleResolution, PicksTheTableForTheSystemPreferences)
{
    struct Case
    {
        std::initializer_list<const char *> preferred;
        const char *table;
    };
    // The first supported entry wins, and an empty or unsupported list gives en. Spanish outside
    // Spain gives es_419. Chinese takes the traditional table by a TW or HK region or the Hant
    // script, and an explicit Hans script wins over TW. "in" gives the id table, "iw-IL" falls
    // through to de, and a POSIX name with an encoding still resolves.
    const Case cases[] = {
        {{"fr-CA", "en"}, "fr"},
        {{"es-MX"}, "es_419"},
        {{"es-419"}, "es_419"},
        {{"es-ES"}, "es"},
        {{"es"}, "es"},
        {{"zh-TW"}, "zh_Hant"},
        {{"zh-HK"}, "zh_Hant"},
        {{"zh-Hant"}, "zh_Hant"},
        {{"zh-Hant-CN"}, "zh_Hant"},
        {{"zh-CN"}, "zh"},
        {{"zh-Hans-CN"}, "zh"},
        {{"zh-Hans-TW"}, "zh"}, // an explicit script outranks the region
        {{"iw-IL", "de"}, "de"},
        {{"in"}, "id"},
        {{"sv", "no"}, "en"},
        {{}, "en"},
        {{"de_AT.UTF-8"}, "de"},
        {{"pt-BR"}, "pt"},
        {{"pt-PT"}, "pt"},
        {{"ar-EG"}, "ar"},
    };
    for (const Case &c : cases) {
        QStringList shown;
        for (const char *tag : c.preferred)
            shown << QString::fromLatin1(tag);
        EXPECT_EQ(tableFor(c.preferred), QString::fromLatin1(c.table))
            << shown.join(QLatin1Char(',')).toStdString();
    }
}

TEST(LocaleResolution, VariantsUseReplacedRegionCodes)
{
    EXPECT_EQ(variantOf(AppLocale::fromTag(u"zh-TW")), QStringLiteral("Hant"));
    EXPECT_EQ(variantOf(AppLocale::fromTag(u"zh-Hans-HK")), QString());
    EXPECT_EQ(variantOf(AppLocale::fromTag(u"es-419")), QStringLiteral("419"));
    EXPECT_EQ(variantOf(AppLocale::fromTag(u"es-ES")), QString());
    EXPECT_EQ(variantOf(AppLocale::fromTag(u"es")), QString());
    EXPECT_EQ(variantOf(AppLocale::fromTag(u"de-AT")), QString());
    // "DD" is the former code of Germany, not Spain: it still selects Latin America.
    EXPECT_EQ(variantOf(AppLocale::fromTag(u"es-DD")), QStringLiteral("419"));
}

TEST(LocaleResolution, ReadsTagsAndPosixNames)
{
    struct Case
    {
        const char16_t *text;
        AppLocale expected;
    };
    // Script and region case is normalised, "_" works like "-", and encoding, @modifier and
    // extension parts are dropped; empty text, "C" and digits give an empty locale.
    const Case cases[] = {
        {u"zh-hant-tw", {"zh", "Hant", "TW"}},
        {u"es_419", {"es", "", "419"}},
        {u"de_DE.UTF-8", {"de", "", "DE"}},
        {u"sr_RS@latin", {"sr", "", "RS"}},
        {u"en-US-u-ca-gregory", {"en", "", "US"}},
        {u"", {}},
        {u"C", {}},
        {u"12-34", {}},
    };
    for (const Case &c : cases) {
        const AppLocale got = AppLocale::fromTag(c.text);
        EXPECT_EQ(got, c.expected)
            << QString::fromUtf16(c.text).toStdString() << " -> " << got.tag().toStdString();
    }
    // tag() always joins the parts with "-".
    EXPECT_EQ(AppLocale::fromTag(u"zh_Hant").tag(), QStringLiteral("zh-Hant"));
}

TEST(LocaleResolution, SupportedListHasTheDialogOrderAndNames)
{
    const QList<SupportedLocale> &list = supportedLocales();
    // Twenty-one entries, with ar first and zh-Hant last; es-419 is at index 4 with table es_419.
    ASSERT_EQ(list.size(), 21);
    EXPECT_EQ(list.first().locale.tag(), QStringLiteral("ar"));
    EXPECT_EQ(list.at(4).locale.tag(), QStringLiteral("es-419"));
    EXPECT_EQ(list.at(4).tableName, QStringLiteral("es_419"));
    EXPECT_EQ(list.last().locale.tag(), QStringLiteral("zh-Hant"));
    EXPECT_EQ(nativeLanguageName(list.last().locale), QStringLiteral("繁體中文"));
    EXPECT_EQ(nativeLanguageName(AppLocale::fromTag(u"pt")), QStringLiteral("Português (Brasil)"));
    // A locale outside the list is named by its own tag.
    EXPECT_EQ(nativeLanguageName(AppLocale::fromTag(u"sv-SE")), QStringLiteral("sv-SE"));
    // Every supported locale has its own table, named as listed.
    for (const SupportedLocale &s : list)
        EXPECT_EQ(lookupAppLocalizations(s.locale).localeName(), s.tableName);
}

TEST(LocaleResolution, LookupOfAnUnsupportedLanguageIsAnError)
{
    // sv has no table and throws; de-AT uses the de table through its language.
    EXPECT_THROW((void)lookupAppLocalizations(AppLocale::fromTag(u"sv")), std::invalid_argument);
    EXPECT_EQ(lookupAppLocalizations(AppLocale::fromTag(u"de-AT")).localeName(),
              QStringLiteral("de"));
}

TEST(LocaleResolution, UiLanguageIsTheShortId)
{
    struct Case
    {
        const char16_t *tag;
        const char *id;
    };
    // es-419 reports just "es", while zh-Hant keeps its script.
    const Case cases[] = {
        {u"zh-Hant", "zh-Hant"},
        {u"zh", "zh"},
        {u"es", "es"},
        {u"es-419", "es"},
        {u"tr", "tr"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(uiLanguage(lookupAppLocalizations(AppLocale::fromTag(c.tag))),
                  QString::fromLatin1(c.id));
}

} // namespace
} // namespace kolvane

#pragma once

#include "core/l10n/app_locale.h"

#include <optional>

namespace kolvane {

// One language the interface is offered in.
struct SupportedLocale
{
    AppLocale locale;
    QString tableName;  // "es_419": the text table's file and `localeName`
    QString nativeName; // what the language dialog shows: "Español (Latinoamérica)"
};

// The 21 languages, in the order of the language dialog and of the search
// in resolveAppLocale.
[[nodiscard]] const QList<SupportedLocale> &supportedLocales();

// The supported locale whose tag is exactly `tag` ("es-419"), if any.
[[nodiscard]] std::optional<AppLocale> supportedLocaleForTag(const QString &tag);
[[nodiscard]] bool isSupportedLocale(const AppLocale &locale);

// The language's own name, or the tag itself for a locale outside the list.
[[nodiscard]] QString nativeLanguageName(const AppLocale &locale);

// Tells apart the two Spanish and the two Chinese tables: "419" for Spanish
// of any region but Spain, "Hant" for Traditional Chinese (by script, or by
// region TW/HK/MO when no script is given), else empty.
[[nodiscard]] QString variantOf(const AppLocale &locale);

// Picks the supported locale for the system's preferred locales, most
// preferred first: the first preference whose language is offered wins, with
// the table of the same variant, else the plain one. English when nothing
// matches.
[[nodiscard]] AppLocale resolveAppLocale(const QList<AppLocale> &preferred);

} // namespace kolvane

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kolvane {

// A language as the UI sees it: a language code with an optional script and
// an optional region ("zh-Hant", "es-419", "fr-CA"). Codes are kept as given;
// comparisons go through the canonical forms below.
struct AppLocale
{
    QString language; // lower case: "zh"
    QString script;   // title case: "Hant"; empty when absent
    QString region;   // upper case or three digits: "TW", "419"; empty when absent

    // Reads a BCP 47 tag or a POSIX locale name ("zh-Hant-TW", "es_419",
    // "de_DE.UTF-8"). Variants and extensions are ignored; text that is no
    // tag gives an empty language.
    [[nodiscard]] static AppLocale fromTag(QStringView tag);
    // The parts joined by "-".
    [[nodiscard]] QString tag() const;

    bool operator==(const AppLocale &) const = default;
};

// The IANA registry's preferred value for a deprecated language subtag
// ("iw" -> "he"), or the code itself.
[[nodiscard]] QString canonicalLanguage(const QString &language);
// Likewise for deprecated region subtags ("ZR" -> "CD").
[[nodiscard]] QString canonicalRegion(const QString &region);

[[nodiscard]] QList<AppLocale> localesFromTags(const QStringList &tags);

} // namespace kolvane

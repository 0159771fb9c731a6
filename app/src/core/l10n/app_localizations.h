#pragma once

#include "core/l10n/app_locale.h"

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace kolvane {

// The text table of one language. Every text the user reads is looked up
// here by its key, the message id of the tables in app/l10n:
//
//     l10n.text("undone")                       // "Undone"
//     l10n.text("assExported", path)            // "ASS exported: " + path
//     l10n.plural("subtitlesDeleted", count)    // "1 subtitle deleted" / "3 subtitles deleted"
//
// A key missing from the table falls back to English, then to the key itself.
// Plural keys pick their form by CLDR's rules for the table's language (Qt's
// rules, mended where they differ). Values are cheap to copy.
//
// This is the one way the program looks up a text. A widget that lives on
// holds the CurrentLocalizations and reads its texts again when the language
// changes (retranslateOnLanguageChange or CurrentLocalizations::changed); a
// dialog that is built, shown and closed takes the table in force. Code with
// no language of its own (tools, the command line) uses englishAppLocalizations().
class AppLocalizations
{
public:
    // The table name: "de", "es_419", "zh_Hant".
    [[nodiscard]] QString localeName() const { return m_localeName; }
    // False when the compiled table could not be loaded: English shows instead.
    [[nodiscard]] bool hasTable() const { return m_table != nullptr; }

    [[nodiscard]] QString text(const char *key) const;
    // A text with one argument: `argument` takes the place of %1, set apart
    // by directional isolates (isolatedArgument).
    [[nodiscard]] QString text(const char *key, const QString &argument) const;
    // A text with several arguments: the first takes the place of %1, the
    // second of %2 and so on, each set apart in the same way.
    [[nodiscard]] QString text(const char *key, const QStringList &arguments) const;
    // A plural text: the form for `count`, with the count in place of %n.
    [[nodiscard]] QString plural(const char *key, qint64 count) const;

    friend bool operator==(const AppLocalizations &a, const AppLocalizations &b)
    {
        return a.m_localeName == b.m_localeName;
    }

private:
    friend AppLocalizations lookupAppLocalizations(const AppLocale &locale);
    friend class TranslatorInstaller;

    [[nodiscard]] QString translate(const char *key, int count) const;

    QString m_localeName;
    std::shared_ptr<QTranslator> m_table;   // null when the compiled table is missing
    std::shared_ptr<QTranslator> m_english; // the fallback; may equal m_table
};

// `argument` between directional isolates, as text(key, argument) puts it in:
// a path (starting with "/", "~/", a share's double backslash or a drive)
// reads left to right, anything else takes the direction of its own first
// strong letter.
[[nodiscard]] QString isolatedArgument(const QString &argument);
[[nodiscard]] bool looksLikePath(QStringView text);

// The table of a supported locale: Traditional Chinese for script "Hant",
// Latin American Spanish for region "419", otherwise the language's table.
// Throws std::invalid_argument for a language that has no table; resolution
// never produces one.
[[nodiscard]] AppLocalizations lookupAppLocalizations(const AppLocale &locale);
// The English table: the texts of callers that name no language (tools, the
// command line, tests).
[[nodiscard]] AppLocalizations englishAppLocalizations();

// The short language id other parts key on: "tr", "es", "zh", "zh-Hant".
[[nodiscard]] QString uiLanguage(const AppLocalizations &l10n);

// Installs a table application-wide (English underneath as the fallback);
// QCoreApplication then sends LanguageChange to every widget, which reads its
// texts again. A later install replaces the earlier one; destruction removes
// it.
class TranslatorInstaller
{
public:
    TranslatorInstaller() = default;
    ~TranslatorInstaller();
    TranslatorInstaller(const TranslatorInstaller &) = delete;
    TranslatorInstaller &operator=(const TranslatorInstaller &) = delete;

    void install(const AppLocalizations &l10n);

private:
    void removeInstalled();

    std::shared_ptr<QTranslator> m_english;
    std::shared_ptr<QTranslator> m_table;
    // The toolkit's own texts (the file dialog's "Look in:", "Cancel"), when
    // the system has them for this language.
    std::shared_ptr<QTranslator> m_toolkit;
};

} // namespace kolvane

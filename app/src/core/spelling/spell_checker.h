#pragma once

#include "core/spelling/spelling_dictionaries.h"

#include <QChar>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <memory>
#include <mutex>

class Hunspell;

namespace kolvane {

// One language's Hunspell dictionary plus the user's own words for it.
// Loading reads the files (tens of milliseconds): done off the UI thread.
// Safe to use from several threads; answers for words already asked are
// remembered, as subtitles repeat most of their words.
class SpellChecker
{
public:
    // Null when the files do not load.
    [[nodiscard]] static std::shared_ptr<SpellChecker> load(const SpellingDictionary &dictionary,
                                                            const QStringList &userWords = {});
    ~SpellChecker();

    [[nodiscard]] const QString &language() const { return m_language; }
    // Words of a script only a dictionary of it can split count as right
    // (see isUnspacedScript) unless this is such a dictionary; so do words
    // in a script the dictionary's letters do not belong to.
    [[nodiscard]] bool isCorrect(const QString &word) const;
    [[nodiscard]] QStringList suggest(const QString &word) const;
    // Known from now on (the caller keeps the user's list on disk).
    void add(const QString &word);

private:
    SpellChecker(std::unique_ptr<Hunspell> hunspell, QString language);
    [[nodiscard]] std::string encoded(const QString &word) const;

    mutable std::mutex m_lock;
    std::unique_ptr<Hunspell> m_hunspell;
    QString m_language;
    bool m_unspacedLanguage = false;
    QSet<QChar::Script> m_scripts; // the dictionary's; empty: it did not say
    mutable QStringEncoder m_encoder;
    mutable QStringDecoder m_decoder;
    mutable QHash<QString, bool> m_known;
};

} // namespace kolvane

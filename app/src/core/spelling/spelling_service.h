#pragma once

#include "core/background/background_pool.h"
#include "core/background/cancel_token.h"
#include "core/editor/editor_state.h"
#include "core/spelling/spelling_dictionaries.h"
#include "core/spelling/visible_words.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

namespace kolvane {

class EditorController;
class SpellChecker;

// Misspelt words by line id; lines without any are absent.
using LineMisspellings = QHash<QString, QList<TextWord>>;

// Checks the editor's document in the background and keeps the misspelt
// words of each line. Follows the document: a new language loads its
// dictionary, an edit re-checks the lines it changed, a change of the ignore
// list re-checks everything. The UI thread only posts work and takes results.
class SpellingService : public QObject
{
    Q_OBJECT
public:
    struct Folders
    {
        QStringList dictionaries; // searched in order: imported first
        QString userWords;        // the words added per language
    };
    // The user's imported dictionaries, the system's and the user's words.
    [[nodiscard]] static Folders userFolders();

    SpellingService(EditorController &editor, Folders folders, QObject *parent = nullptr);
    ~SpellingService() override;

    // The dictionaries found, and the one the document is checked with
    // (empty language when none fits).
    [[nodiscard]] const QList<SpellingDictionary> &dictionaries() const { return m_dictionaries; }
    [[nodiscard]] QString language() const { return m_wanted.language; }
    [[nodiscard]] const LineMisspellings &misspellings() const { return m_results; }
    [[nodiscard]] int countFor(const QString &lineId) const;

    // Sets the document's language (one undo step).
    void setDocumentLanguage(const QString &language);
    // Stores `word` in the document's ignore list (one undo step).
    void ignoreInDocument(const QString &word);
    // Adds `word` to the user's dictionary of the language in force.
    void addToDictionary(const QString &word);
    // Looks again for dictionaries (after an import).
    void rescanDictionaries();

    // The misspelt words of a text being typed, handed to `deliver` later on
    // this thread; a newer request of the same `receiver` drops an older one.
    void
    checkText(const QString &text, QObject *receiver, std::function<void(QList<TextWord>)> deliver);
    void suggest(const QString &word, QObject *receiver, std::function<void(QStringList)> deliver);

    // Waits for the background work and takes its results (tests, benches).
    void waitForIdle();

signals:
    // The misspellings of the document changed.
    void checked();
    // The document's language has no dictionary: said once per language.
    void dictionaryMissing(const QString &language);
    // The dictionary in force changed (loaded, or none).
    void languageChanged();

private:
    struct Cache;
    void follow(EditorChanges what);
    void loadDictionary();
    void checkDocument(bool fresh);

    EditorController &m_editor;
    Folders m_folders;
    QList<SpellingDictionary> m_dictionaries;
    QString m_asked; // the language the document asks for
    SpellingDictionary m_wanted;
    std::shared_ptr<SpellChecker> m_checker;
    QSet<QString> m_ignored;
    LineMisspellings m_results;
    QSet<QString> m_saidMissing;
    std::shared_ptr<Cache> m_cache;
    Generation m_documentChecks;
    QHash<QObject *, std::shared_ptr<Generation>> m_textChecks;
    // Last: its destructor waits for the tasks, which use the members above.
    BackgroundPool m_pool{QStringLiteral("spell-check"), 1, QThread::LowPriority};
};

} // namespace kolvane

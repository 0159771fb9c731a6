/*
 * Keeps the open document spell-checked in the background and answers the editor's spelling
 * requests. follow reacts to document changes by choosing a dictionary from the document's
 * language, or else the interface's. A changed choice reloads the checker on the pool; otherwise
 * the document is rechecked, reusing the results for lines whose objects are unchanged. Results
 * reach the UI thread as a map from line id to misspelt words and are announced by checked().
 * Loads and document checks share one generation, which loadDictionary cancels first.
 */
#include "core/spelling/spelling_service.h"

#include "core/editor/editor_controller.h"
#include "core/spelling/document_spelling.h"
#include "core/spelling/spell_checker.h"
#include "core/spelling/user_words.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(logSpelling, "kolvane.spelling")

namespace kolvane {

// What the background task keeps between runs; touched only on the pool,
// whose single thread runs one task at a time.
struct SpellingService::Cache
{
    // Kept to compare by object identity, so an unchanged line is known without comparing its
    // text.
    AssEventList lines; // as last checked, to find the changed ones by identity
    LineMisspellings results;
};

namespace {

QList<TextWord>
checkLine(const SpellChecker &checker, const QSet<QString> &ignored, const AssEvent &line)
{
    // Comment lines are never shown.
    return line.isComment() ? QList<TextWord>{} : misspeltWords(checker, ignored, line.text());
}

void setResult(LineMisspellings &results, const QString &id, QList<TextWord> words)
{
    if (words.isEmpty())
        results.remove(id);
    else
        results.insert(id, std::move(words));
}

} // namespace

SpellingService::Folders SpellingService::userFolders()
{
    QStringList folders{importedDictionaryFolder()};
    folders += systemDictionaryFolders();
    return {folders, userWordsFolder()};
}

SpellingService::SpellingService(EditorController &editor, Folders folders, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_folders(std::move(folders))
    , m_dictionaries(findDictionaries(m_folders.dictionaries))
    , m_cache(std::make_shared<Cache>())
{
    connect(&editor, &EditorController::changed, this, &SpellingService::follow);
    // Runs once at construction, so a dictionary is chosen before any edit.
    follow(EditorChange::document);
}

SpellingService::~SpellingService() = default;

int SpellingService::countFor(const QString &lineId) const
{
    const auto found = m_results.constFind(lineId);
    return found == m_results.cend() ? 0 : int(found->size());
}

void SpellingService::follow(EditorChanges what)
{
    // Changes that are not to the document need no recheck.
    if (!(what & EditorChange::document))
        return;
    const AssScriptInfo &info = m_editor.state().document->info();
    QString asked = documentSpellingLanguage(info);
    if (asked.isEmpty())
        asked = m_editor.uiLanguage(); // a file that names no language
    const SpellingDictionary wanted = dictionaryFor(m_dictionaries, asked);
    const QSet<QString> ignored = documentIgnoredWords(info);
    // A changed ignore list forces a fresh check, since the cached results were filtered by the
    // old list.
    const bool ignoreChanged = ignored != m_ignored;
    m_ignored = ignored;
    const bool askedChanged = asked != m_asked;
    m_asked = asked;
    // A missing dictionary still reloads when the asked language changes, so each new language
    // without a dictionary gets reported.
    if (wanted != m_wanted || (askedChanged && wanted.language.isEmpty())) {
        m_wanted = wanted;
        loadDictionary();
        return;
    }
    checkDocument(ignoreChanged);
}

void SpellingService::loadDictionary()
{
    // Checks still pending against the old checker are cancelled and the results cleared before
    // the new checker loads, so no old marks show in the meantime.
    m_documentChecks.cancel();
    m_checker.reset();
    m_results.clear();
    emit checked();
    if (m_wanted.language.isEmpty()) {
        // Each language is reported missing once, until rescanDictionaries clears the record.
        if (!m_saidMissing.contains(m_asked)) {
            m_saidMissing.insert(m_asked);
            qCWarning(logSpelling).noquote() << "no dictionary for" << m_asked;
            m_editor.setStatus(StatusText::text("spellingNoDictionary", m_asked));
            emit dictionaryMissing(m_asked);
        }
        emit languageChanged();
        return;
    }
    const SpellingDictionary dictionary = m_wanted;
    const QString wordsFolder = m_folders.userWords;
    m_pool.run(
        [dictionary, wordsFolder] {
            return SpellChecker::load(dictionary, readUserWords(wordsFolder, dictionary.language));
        },
        this,
        [this, dictionary](std::shared_ptr<SpellChecker> checker) {
            // Another dictionary was asked for while this one loaded, so this result is dropped.
            if (dictionary != m_wanted)
                return;
            // A null checker is kept as it is; document checks then stop until another load.
            if (!checker)
                qCWarning(logSpelling).noquote()
                    << "dictionary does not load:" << dictionary.dicPath;
            m_checker = std::move(checker);
            emit languageChanged();
            // Fresh, because every cached result came from another checker.
            checkDocument(true);
        },
        m_documentChecks.next());
}

void SpellingService::checkDocument(bool fresh)
{
    if (!m_checker)
        return;
    // The document is captured as a shared snapshot, so later edits do not change what the task
    // reads.
    std::shared_ptr<const AssDocument> document = m_editor.state().document;
    m_pool.run(
        [document, checker = m_checker, ignored = m_ignored, cache = m_cache, fresh] {
            if (fresh) {
                cache->lines.clear();
                cache->results.clear();
            }
            // Lines an edit kept are the same objects: only the others are checked.
            const AssEventList &now = document->events();
            const AssEventList &before = cache->lines;
            // With the same line count, lines are paired by position, as an in-place edit keeps
            // the other lines.
            if (now.size() == before.size()) {
                QList<qsizetype> changed;
                for (qsizetype i = 0; i < now.size(); ++i) {
                    if (!now[i].isSameObject(before[i]))
                        changed.append(i);
                }
                // Old ids go first: a line moved within the run keeps its words.
                for (const qsizetype i : changed)
                    cache->results.remove(before[i].id());
                for (const qsizetype i : changed)
                    setResult(cache->results, now[i].id(), checkLine(*checker, ignored, now[i]));
            } else {
                // When lines are added or removed, they are matched by id, and a line whose id
                // maps to the same object keeps its cached words.
                QHash<QString, AssEvent> old;
                old.reserve(before.size());
                for (const AssEvent &line : before)
                    old.insert(line.id(), line);
                LineMisspellings results;
                for (const AssEvent &line : now) {
                    const auto kept = old.constFind(line.id());
                    if (kept != old.cend() && kept->isSameObject(line)) {
                        const auto words = cache->results.constFind(line.id());
                        if (words != cache->results.cend())
                            results.insert(line.id(), *words);
                    } else {
                        setResult(results, line.id(), checkLine(*checker, ignored, line));
                    }
                }
                cache->results = std::move(results);
            }
            cache->lines = now;
            return cache->results;
        },
        this,
        [this](LineMisspellings results) {
            m_results = std::move(results);
            emit checked();
        },
        m_documentChecks.next());
}

void SpellingService::setDocumentLanguage(const QString &language)
{
    const AssScriptInfo &info = m_editor.state().document->info();
    m_editor.updateScriptInfo(withInfoKey(info, spelling_keys::kLanguage, language),
                              QStringLiteral("spellingLanguage"));
}

void SpellingService::ignoreInDocument(const QString &word)
{
    const AssScriptInfo &info = m_editor.state().document->info();
    m_editor.updateScriptInfo(withIgnoredWord(info, word), QStringLiteral("spellingIgnore"));
}

void SpellingService::addToDictionary(const QString &word)
{
    if (!m_checker)
        return;
    const QString language = m_checker->language();
    const QString folder = m_folders.userWords;
    m_pool.start([checker = m_checker, word, language, folder] {
        checker->add(word);
        if (!addUserWord(folder, language, word))
            qCWarning(logSpelling).noquote() << "cannot save the user's word list in" << folder;
    });
    // The recheck drops all cached results, since the added word may have been marked in any line.
    checkDocument(true);
}

void SpellingService::rescanDictionaries()
{
    m_dictionaries = findDictionaries(m_folders.dictionaries);
    m_wanted = {};
    m_asked.clear();
    m_saidMissing.clear();
    follow(EditorChange::document);
}

void SpellingService::checkText(const QString &text,
                                QObject *receiver,
                                std::function<void(QList<TextWord>)> deliver)
{
    // Each receiver keeps its own generation, which is dropped when the receiver is destroyed.
    std::shared_ptr<Generation> &generation = m_textChecks[receiver];
    if (!generation) {
        generation = std::make_shared<Generation>();
        connect(receiver, &QObject::destroyed, this, [this, receiver] {
            m_textChecks.remove(receiver);
        });
    }
    if (!m_checker) {
        // Cancelling keeps a check still running for this receiver from delivering after the empty
        // answer.
        generation->cancel();
        deliver({});
        return;
    }
    m_pool.run([checker = m_checker,
                ignored = m_ignored,
                text] { return misspeltWords(*checker, ignored, text); },
               receiver,
               std::move(deliver),
               generation->next());
}

void SpellingService::suggest(const QString &word,
                              QObject *receiver,
                              std::function<void(QStringList)> deliver)
{
    if (!m_checker) {
        deliver({});
        return;
    }
    m_pool.run([checker = m_checker, word] { return checker->suggest(word); },
               receiver,
               std::move(deliver));
}

void SpellingService::waitForIdle()
{
    // A delivery may post more work (a loaded dictionary asks for a check).
    for (int round = 0; round < 4; ++round) {
        // Four rounds of waiting and delivering cover a chain such as a load whose delivery starts
        // a check, which delivers in turn.
        m_pool.waitForDone();
        m_pool.deliverQueued();
    }
}

} // namespace kolvane

/*
 * Tests spell checking in three layers: SpellChecker loaded from the system hunspell dictionaries,
 * the free functions misspeltWords and spellingProblems over text and documents, and
 * SpellingService, which follows an EditorController and keeps a table of misspellings per line
 * id. Service tests drive the editor through the shared EditorTest fixture and call waitForIdle
 * before reading results, because checks run off the calling thread. The document's language and
 * ignore list sit in its script info, so they go through undo, ASS save and open, and the backup.
 * Words added to the dictionary go to a user-words folder that outlives one service.
 */
#include "../editor/editor_fixture.h"

#include "core/formats/ass/ass_generator.h"
#include "core/formats/ass/ass_parser.h"
#include "core/editor/demo_document.h"
#include "core/editor/localized_editor_texts.h"
#include "core/spelling/document_spelling.h"
#include "core/spelling/spell_checker.h"
#include "core/spelling/spelling_problems.h"
#include "core/spelling/spelling_service.h"
#include "core/storage/backup_service.h"

#include <QTemporaryDir>

namespace kolvane::testing {
namespace {

// The function-local static is filled on first use, so all tests share one search of the system
// folders.
const QList<SpellingDictionary> &systemDictionaries()
{
    static const QList<SpellingDictionary> found = findDictionaries(systemDictionaryFolders());
    return found;
}

// Null when no dictionary for the language is installed, which the ASSERT_TRUE checks below test
// for.
std::shared_ptr<SpellChecker> checkerFor(const QString &language)
{
    return SpellChecker::load(dictionaryFor(systemDictionaries(), language));
}

// Reduces the found TextWords to their strings, in the order misspeltWords returns them; words in
// ignored are not reported.
QStringList misspelt(const SpellChecker &checker, const QString &text, QSet<QString> ignored = {})
{
    QStringList words;
    for (const TextWord &w : misspeltWords(checker, ignored, text))
        words.append(w.word);
    return words;
}

TEST(SpellChecker, FindsEnglishAndRussianMisspellingsAndSuggests)
{
    const auto english = checkerFor("en_US");
    const auto russian = checkerFor("ru_RU");
    // These tests need the system hunspell packages; without them the ASSERT ends the test with
    // this message instead of failing every expectation.
    ASSERT_TRUE(english && russian) << "the hunspell-en-us and hunspell-ru packages are needed";

    EXPECT_EQ(misspelt(*english, u"Ths is a tset of the sytem"_qs),
              (QStringList{"Ths", "tset", "sytem"}));
    // Both the typographic apostrophe U+2019 and the ASCII one must keep "It’s" and "don't" as
    // whole, known words.
    EXPECT_EQ(misspelt(*english, u"It\u2019s fine, don't worry"_qs), QStringList{});
    // \\N is the ASS line break, so "мор" and "карова" are separate words; only "Превет" and
    // "карова" are expected back.
    EXPECT_EQ(misspelt(*russian, u"Привет, мир! Превет, мор\\Nкарова"_qs),
              (QStringList{"Превет", "карова"}));
    EXPECT_TRUE(english->suggest("tset").contains("test"));
    EXPECT_TRUE(russian->suggest(u"карова"_qs).contains(u"корова"_qs));
}

TEST(SpellChecker, SkipsTagsDrawingsIgnoredWordsAndForeignUnspacedScripts)
{
    const auto english = checkerFor("en");
    ASSERT_TRUE(english);
    // The font name inside the tag and the drawing after \\p1 are not shown text, \\h splits
    // "Zorg" from "wrld", and the Japanese run is not judged by the English dictionary.
    const QString line
        = u"{\\fnQwrtzy\\3c&H00FF00&}Hello {\\p1}m 0 0 l 100 0{\\p0}Zorg\\hwrld 日本語です"_qs;
    EXPECT_EQ(misspelt(*english, line), (QStringList{"Zorg", "wrld"}));
    // The same line with "Zorg" in the ignored set leaves only "wrld".
    EXPECT_EQ(misspelt(*english, line, {"Zorg"}), QStringList{"wrld"});
}

// Words in another script than the dictionary's are not its to judge: the
// English names in an Arabic line, a Russian word in an English one.
TEST(SpellChecker, LeavesWordsOfOtherScriptsAlone)
{
    const auto english = checkerFor("en_US");
    const auto russian = checkerFor("ru_RU");
    const auto arabic = checkerFor("ar");
    ASSERT_TRUE(english && russian && arabic) << "the hunspell-en-us, -ru and -ar packages are needed";
    EXPECT_EQ(misspelt(*english, u"Ths Привет карова tset"_qs), (QStringList{"Ths", "tset"}));
    EXPECT_EQ(misspelt(*russian, u"Превет Zorg wrold мир"_qs), QStringList{u"Превет"_qs});
    EXPECT_EQ(misspelt(*arabic, u"ذهبت إلى المدرسه مع iPhone ثم Marcus"_qs),
              QStringList{u"المدرسه"_qs});
}

// The sample a new user sees first has nothing marked in it.
TEST(SpellingProblems, TheDemoDocumentHasNone)
{
    const auto english = checkerFor("en_US");
    ASSERT_TRUE(english);
    const LocalizedEditorTexts texts{[] {
        return englishAppLocalizations();
    }};
    // The demo built from the English texts must produce an empty problem list.
    EXPECT_TRUE(spellingProblems(demoDocument(texts, QStringLiteral("en")), *english).isEmpty());
}

TEST(SpellChecker, DoesNotLoadWithoutItsFiles)
{
    // Both missing .aff/.dic files and an empty dictionary entry give null rather than a checker.
    EXPECT_EQ(SpellChecker::load({"xx_YY", "/nowhere/xx_YY.aff", "/nowhere/xx_YY.dic"}), nullptr);
    EXPECT_EQ(SpellChecker::load({}), nullptr);
}

TEST(SpellingProblems, OneRowPerMisspeltWordOfShownLines)
{
    const auto english = checkerFor("en_US");
    ASSERT_TRUE(english);
    // A comment line is not shown, so its "Cmment" must not be reported even though it is
    // misspelt.
    AssEventFields comment;
    comment.text = "Cmment hidden";
    comment.comment = true;
    comment.start = 500ms;
    AssDocument document
        = documentOf({makeLine(0ms, 1000ms, "a", "All good here"),
                      AssEvent(comment),
                      makeLine(2000ms, 3000ms, "b", "Two mistaks, Bobb and Bobb")});
    // Rebuilds the document with "Bobb" in the script info's ignore list, keeping its styles and
    // events.
    document
        = AssDocument(std::make_shared<AssScriptInfo>(withIgnoredWord(document.info(), "Bobb")),
                      document.styles(),
                      document.events());
    // One row for "mistaks" only: "Bobb" is ignored twice over. The 3 is line b's place counted
    // from one with the comment line included, and 2000ms is its start.
    EXPECT_EQ(spellingProblems(document, *english),
              (QList<SpellingProblem>{{3, 2000ms, "spelling", "mistaks"}}));
}

class SpellingServiceTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // User words go to this test's own temporary folder, so words added in one test never
        // reach another.
        folders = {SpellingService::Folders{.dictionaries = systemDictionaryFolders(),
                                            .userWords = userWords.path()}};
    }

    std::unique_ptr<SpellingService> makeService()
    {
        // waitForIdle before returning, so the first full check of the document is done when a
        // test reads results.
        auto service = std::make_unique<SpellingService>(*editor, folders);
        service->waitForIdle();
        return service;
    }

    // The language is written into the script info after start, so the document already carries it
    // when the service is made.
    void startIn(const QString &language, AssEventList events)
    {
        start(std::move(events));
        AssScriptInfo info = doc().info().copy();
        info.language = language;
        editor->updateScriptInfo(info, "test");
    }

    // value() gives an empty list for a line id with no entry, so this returns no words for a
    // clean or unknown line.
    QStringList wordsOf(const SpellingService &service, const QString &id) const
    {
        QStringList words;
        for (const TextWord &w : service.misspellings().value(id))
            words.append(w.word);
        return words;
    }

    QTemporaryDir userWords;
    SpellingService::Folders folders;
};

TEST_F(SpellingServiceTest, ChecksTheDocumentAndRechecksOnlyWhatAnEditChanged)
{
    startIn("en",
            {makeLine(0ms, 1000ms, "a", "A smal mistake"),
             makeLine(1000ms, 2000ms, "b", "Nothing wrong"),
             makeLine(2000ms, 3000ms, "c", "Anothr one")});
    const auto service = makeService();
    // Asked for "en", the service settles on the installed "en_US".
    EXPECT_EQ(service->language(), "en_US");
    EXPECT_EQ(wordsOf(*service, "a"), QStringList{"smal"});
    EXPECT_EQ(service->countFor("b"), 0);
    EXPECT_EQ(service->countFor("c"), 1);

    // A copy to show that line c's entry is left exactly as it was when only line a is edited.
    const LineMisspellings before = service->misspellings();
    editor->updateEvent("a", line("a").copyWith({.text = QStringLiteral("A small mistaek")}));
    service->waitForIdle();
    EXPECT_EQ(wordsOf(*service, "a"), QStringList{"mistaek"});
    EXPECT_EQ(service->misspellings().value("c"), before.value("c"));

    editor->deleteSelected(); // nothing selected: no change
    editor->select("c");
    editor->deleteSelected();
    service->waitForIdle();
    EXPECT_EQ(service->countFor("c"), 0);
    // Only line a is left in the table: clean line b never had an entry, and c's went with the
    // line.
    EXPECT_EQ(service->misspellings().size(), 1);
}

TEST_F(SpellingServiceTest, IgnoreListIsAnUndoableStepOfTheDocument)
{
    startIn("en_US",
            {makeLine(0ms, 1000ms, "a", "Zorblax meets Zorblax"),
             makeLine(1000ms, 2000ms, "b", "Zorblax again")});
    const auto service = makeService();
    ASSERT_EQ(service->countFor("a"), 2);
    // Ignoring changes the script info, so it becomes the present history step labelled
    // "spellingIgnore" and undo brings the words back.
    service->ignoreInDocument("Zorblax");
    service->waitForIdle();
    EXPECT_TRUE(service->misspellings().isEmpty());
    EXPECT_EQ(history.state().present.label, "spellingIgnore");
    editor->undo();
    service->waitForIdle();
    EXPECT_EQ(service->countFor("b"), 1);
}

TEST_F(SpellingServiceTest, LanguageAndIgnoreListSurviveSaveAndOpenAndTheAutosave)
{
    start({makeLine(0ms, 1000ms, "a", "Привет, Фродо")});
    const auto service = makeService();
    // Both calls write into the script info, which is what the generate/parse round trip and the
    // backup below must carry.
    service->setDocumentLanguage("ru_RU");
    service->ignoreInDocument(u"Фродо"_qs);

    const AssDocument reopened = AssParser::parse(AssGenerator::generate(doc()));
    EXPECT_EQ(documentSpellingLanguage(reopened.info()), "ru_RU");
    EXPECT_EQ(documentIgnoredWords(reopened.info()), QSet<QString>{u"Фродо"_qs});

    QTemporaryDir boxes;
    {
        BackupService backup(std::make_shared<BoxDatabase>(boxes.path()), timers);
        ASSERT_TRUE(backup.init());
        backup.saveNow(editor->state().document, std::nullopt);
        backup.waitForWrites();
    }
    BackupService again(std::make_shared<BoxDatabase>(boxes.path()), timers);
    ASSERT_TRUE(again.init());
    const std::optional<AssDocument> restored = again.restore();
    ASSERT_TRUE(restored);
    EXPECT_EQ(documentSpellingLanguage(restored->info()), "ru_RU");
    EXPECT_EQ(documentIgnoredWords(restored->info()), QSet<QString>{u"Фродо"_qs});

    // Loading the reopened document must switch the service to ru_RU and its ignore list, leaving
    // nothing marked.
    editor->loadDocument(reopened);
    service->waitForIdle();
    EXPECT_EQ(service->language(), "ru_RU");
    EXPECT_TRUE(service->misspellings().isEmpty());
}

TEST_F(SpellingServiceTest, AddedWordsPersistAcrossARestart)
{
    startIn("en", {makeLine(0ms, 1000ms, "a", "Kolvane edits subtitles")});
    {
        const auto service = makeService();
        ASSERT_EQ(wordsOf(*service, "a"), QStringList{"Kolvane"});
        service->addToDictionary("Kolvane");
        service->waitForIdle();
        EXPECT_EQ(service->countFor("a"), 0);
    }
    const auto restarted = makeService();
    EXPECT_EQ(restarted->countFor("a"), 0);
    // "Kolvan" is not the added word, so it is still reported next to the accepted "Kolvane".
    editor->updateEvent("a", line("a").copyWith({.text = QStringLiteral("Kolvane, Kolvan")}));
    restarted->waitForIdle();
    EXPECT_EQ(wordsOf(*restarted, "a"), QStringList{"Kolvan"});
}

TEST_F(SpellingServiceTest, AMissingDictionarySaysSoOnceAndChecksNothing)
{
    startIn("xx", {makeLine(0ms, 1000ms, "a", "Qwrtzy")});
    // Made directly, not through makeService, so the signal can be connected before waitForIdle.
    SpellingService service(*editor, folders);
    // Told at once, before any listener could connect; later changes say nothing.
    QStringList missing;
    QObject::connect(&service, &SpellingService::dictionaryMissing, [&](const QString &language) {
        missing.append(language);
    });
    service.waitForIdle();
    EXPECT_TRUE(service.language().isEmpty());
    EXPECT_TRUE(service.misspellings().isEmpty());
    editor->updateEvent("a", line("a").copyWith({.text = QStringLiteral("Zzzx")}));
    service.waitForIdle();
    // An edit in a document whose language has no dictionary neither checks nor reports again.
    EXPECT_TRUE(missing.isEmpty());

    // Only the first switch to "yy_ZZ" reports; "xx" was told at construction and the repeat of
    // "yy_ZZ" stays quiet.
    service.setDocumentLanguage("yy_ZZ");
    service.setDocumentLanguage("xx");
    service.setDocumentLanguage("yy_ZZ");
    EXPECT_EQ(missing, QStringList{"yy_ZZ"});

    // With an installed language checking starts again, and the edited "Zzzx" counts as one
    // misspelling.
    service.setDocumentLanguage("en_US");
    service.waitForIdle();
    EXPECT_EQ(service.countFor("a"), 1);
}

TEST_F(SpellingServiceTest, TypedTextIsCheckedInTheBackgroundAndOnlyTheNewestAnswered)
{
    startIn("en", {makeLine(0ms, 1000ms, "a", "fine")});
    const auto service = makeService();
    QObject receiver;
    QList<QStringList> answers;
    // Two texts are sent back to back with the same receiver; only the newest may be answered.
    for (const char *typed : {"Helo", "Hello wrold"}) {
        service->checkText(QString::fromLatin1(typed), &receiver, [&](QList<TextWord> words) {
            QStringList found;
            for (const TextWord &w : words)
                found.append(w.word);
            answers.append(found);
        });
    }
    EXPECT_TRUE(answers.isEmpty()); // nothing is checked on the calling thread
    service->waitForIdle();
    // The older "Helo" request gets no answer, so exactly one list comes back, holding "wrold".
    EXPECT_EQ(answers, QList<QStringList>{QStringList{"wrold"}});

    QStringList suggestions;
    // Suggestions also arrive through the receiver, and only after waitForIdle.
    service->suggest("wrold", &receiver, [&](QStringList s) { suggestions = s; });
    service->waitForIdle();
    EXPECT_TRUE(suggestions.contains("world"));
}

} // namespace
} // namespace kolvane::testing

/*
 * Tests visibleWords, which splits an ASS line into the words a viewer sees, skipping override
 * tags, drawings and break codes, and reports each word's start and length in the raw text.
 * wordsAfterEdit carries an earlier check's words over to edited text, keeping only those whose
 * text still stands. The dictionary tests cover the search, which takes folders in priority order
 * and pairs .dic with .aff files by name, and importing such a pair.
 */
#include "core/spelling/spelling_dictionaries.h"
#include "core/spelling/visible_words.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvane::testing {
namespace {

// One parameterised case: a name for the generated test name, the line text, and the words
// expected in order.
struct WordsCase
{
    const char *name;
    QString text;
    QStringList words;
};

class VisibleWordsTest : public ::testing::TestWithParam<WordsCase>
{
};

QStringList wordsOf(const QList<TextWord> &found)
{
    QStringList words;
    for (const TextWord &w : found)
        words.append(w.word);
    return words;
}

TEST_P(VisibleWordsTest, ReadsOnlyWhatIsShown)
{
    EXPECT_EQ(wordsOf(visibleWords(GetParam().text)), GetParam().words);
}

// The cases include \\pos and \\pbo, which start with p but must not start drawing mode, a tag
// inside a word that joins its halves, and an unclosed brace that is read as text.
INSTANTIATE_TEST_SUITE_P(
    Lines,
    VisibleWordsTest,
    ::testing::Values(WordsCase{"tags", u"{\\fnArial\\b1}Hello{\\b0} world"_qs, {"Hello", "world"}},
                      WordsCase{"drawing",
                                u"{\\p1}m 0 0 l 100 0 b 5 5{\\p0}Seen {\\p2}m 1 1{\\p0}too"_qs,
                                {"Seen", "too"}},
                      WordsCase{"pos is no drawing", u"{\\pos(10,20)\\pbo0}Here"_qs, {"Here"}},
                      WordsCase{"breaks",
                                u"One\\Ntwo\\nthree\\hfour\nfive"_qs,
                                {"One", "two", "three", "four", "five"}},
                      WordsCase{"tag inside a word", u"hel{\\i1}lo"_qs, {"hello"}},
                      WordsCase{"numbers and punctuation", u"42 — 3.5, ... !"_qs, {}},
                      WordsCase{"apostrophe", u"don't stop"_qs, {"don't", "stop"}},
                      WordsCase{"cyrillic", u"Привет, мир!"_qs, {"Привет", "мир"}},
                      WordsCase{"transition marker", u"{kolvane:tr in=fade}Fade"_qs, {"Fade"}},
                      WordsCase{"unclosed brace is text", u"a {broken"_qs, {"a", "broken"}}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.name);
        // gtest test names may hold only letters, digits and underscores, so the spaces in case
        // names become underscores.
        return name.replace(u' ', u'_').toStdString();
    });

TEST(VisibleWords, PositionsCoverTheWordInTheLineText)
{
    const QString text = u"{\\i1}Ab{\\b1}cd{\\b0} ef\\Ngh"_qs;
    const QList<TextWord> words = visibleWords(text);
    ASSERT_EQ(words.size(), 3);
    // The first word spans the \\b1 tag inside it, so its range covers "Ab{\\b1}cd" while the word
    // itself reads "Abcd".
    EXPECT_EQ(text.mid(words[0].start, words[0].length), u"Ab{\\b1}cd"_qs);
    EXPECT_EQ(words[0].word, "Abcd");
    EXPECT_EQ(text.mid(words[1].start, words[1].length), "ef");
    EXPECT_EQ(text.mid(words[2].start, words[2].length), "gh");
}

TEST(VisibleWords, WordsFollowAnEditUntilTheNextCheck)
{
    // The misspelt words of "Ths is a tset here", then the text after an
    // edit and the words that still stand, as the text they cover.
    const QString before = QStringLiteral("Ths is a tset here");
    const QList<TextWord> found = {{0, 3, "Ths"}, {9, 4, "tset"}, {14, 4, "here"}};
    struct Case
    {
        const char *after;
        QStringList left;
    };
    // Each row is the edited text and the old words that still cover their own text. In "This is a
    // tset here" the inserted "i" moves "tset" from 9 to 10, and "Ths" is dropped because its text
    // changed.
    const Case cases[] = {
        {"Ths is a test here", {"Ths", "here"}},          // replaced in place
        {"This is a tset here", {"tset", "here"}},        // a longer word moves the rest
        {"Ths is a tsets here", {"Ths", "here"}},         // typed at a word's end
        {"Ths is a xtset here", {"Ths", "here"}},         // typed at its start
        {"Ths is a tset here", {"Ths", "tset", "here"}},  // nothing changed
        {"Ths is a tsethere", {"Ths"}},                   // two words joined
        {"", {}},
    };
    for (const Case &c : cases) {
        const QString after = QString::fromUtf8(c.after);
        QStringList left;
        for (const TextWord &w : wordsAfterEdit(before, after, found)) {
            // Every carried word must cover exactly its own text at its new position in the edited
            // line.
            EXPECT_EQ(after.mid(w.start, w.length), w.word) << c.after;
            left.append(w.word);
        }
        EXPECT_EQ(left, c.left) << c.after;
    }
}

TEST(VisibleWords, UnspacedScriptsSplitIntoWordsAndAreMarked)
{
    const QList<TextWord> japanese = visibleWords(u"私は学生です"_qs);
    // Japanese without spaces must still split into at least two words.
    EXPECT_GE(japanese.size(), 2);
    const QList<TextWord> thai = visibleWords(u"ฉันเป็นนักเรียน"_qs);
    EXPECT_GE(thai.size(), 1);
    EXPECT_TRUE(isUnspacedScript(thai[0].word));
    EXPECT_TRUE(isUnspacedScript(japanese[0].word));
    EXPECT_FALSE(isUnspacedScript(u"Привет"_qs));
}

// Creates an empty file; a failed ASSERT in this void helper only returns from the helper, not
// from the test.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(SpellingDictionaries, ImportedFolderWinsAndHalfPairsAreSkipped)
{
    QTemporaryDir imported;
    QTemporaryDir system;
    for (const char *name : {"en_US.dic", "en_US.aff"})
        touch(imported.filePath(name));
    for (const char *name : {"en_US.dic",
                             "en_US.aff",
                             "de_DE.dic",
                             "de_DE.aff",
                             "fr_FR.dic",
                             "hyph_de_DE.dic",
                             "hyph_de_DE.aff"})
        touch(system.filePath(name));
    // The imported folder is listed first, so its en_US wins; the result is ordered by language,
    // de_DE before en_US.
    const QList<SpellingDictionary> found = findDictionaries({imported.path(), system.path()});
    ASSERT_EQ(found.size(), 2); // fr_FR lacks its .aff, hyphenation is no dictionary
    EXPECT_EQ(found[0].language, "de_DE");
    EXPECT_EQ(found[1].language, "en_US");
    EXPECT_EQ(found[1].dicPath, imported.filePath("en_US.dic"));

    struct Case
    {
        QString asked;
        QString chosen;
    };
    // "en" finds en_US, "de_AT" falls back to de_DE, and case and dash against underscore make no
    // difference. "fr" has no complete pair and "" matches nothing, so both give an empty
    // language.
    for (const Case &c : {Case{"en", "en_US"},
                          Case{"de-DE", "de_DE"},
                          Case{"de_AT", "de_DE"},
                          Case{"EN_us", "en_US"},
                          Case{"fr", ""},
                          Case{"", ""}})
        EXPECT_EQ(dictionaryFor(found, c.asked).language, c.chosen) << c.asked.toStdString();
}

TEST(SpellingDictionaries, ImportCopiesThePairAndRefusesALoneFile)
{
    QTemporaryDir from;
    QTemporaryDir to;
    touch(from.filePath("xx_YY.dic"));
    QString error;
    // A .dic without its .aff is refused, and the error text is filled in.
    EXPECT_FALSE(importDictionary(from.filePath("xx_YY.dic"), to.path(), &error));
    EXPECT_FALSE(error.isEmpty());
    touch(from.filePath("xx_YY.aff"));
    // With the pair present, the import copies it into a target folder that did not exist before.
    EXPECT_TRUE(importDictionary(from.filePath("xx_YY.dic"), to.filePath("dictionaries")));
    EXPECT_EQ(findDictionaries({to.filePath("dictionaries")}).size(), 1);
}

} // namespace
} // namespace kolvane::testing

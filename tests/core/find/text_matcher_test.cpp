/*
 * Tests TextMatcher, which applies a FindQuery to one subtitle line's text and returns the spans
 * it matched or the replaced text. Table-driven cases cover case sensitivity, literal and regex
 * patterns, and whole-word matching across scripts. They also cover override tags in braces, which
 * are skipped unless includeTags is set, and replacement syntax. Further tests cover replacing a
 * single match chosen by its offset and reporting why a regex was refused.
 */
#include "core/find/text_matcher.h"

#include <gtest/gtest.h>

namespace kolvane::testing {
namespace {

FindQuery query(const QString &pattern, const QString &replacement = {})
{
    return {.pattern = pattern, .replacement = replacement};
}

// q is taken by value, so setting one bool member through the member pointer gives each case its
// own altered copy.
FindQuery with(FindQuery q, bool FindQuery::*flag)
{
    q.*flag = true;
    return q;
}

TEST(TextMatcher, FindsWhatEachOptionAsks)
{
    // Each expected span is {start, length} in the raw text, tags included. For example, in
    // "{\an8}he{\i1}llo" the match for "hello" starts after the 6-character tag and covers 10
    // characters, because the inner tag is part of the span.
    const struct
    {
        const char *name;
        FindQuery query;
        QString text;
        QList<TextSpan> expected;
    } cases[] = {
        {"any case", query("cat"), "Cat and cat", {{0, 3}, {8, 3}}},
        {"case", with(query("cat"), &FindQuery::matchCase), "Cat and cat", {{8, 3}}},
        {"plain dots", query("a.b"), "axb a.b", {{4, 3}}},
        {"word",
         with(query("cat"), &FindQuery::wholeWord),
         "cat concat cats cat.",
         {{0, 3}, {16, 3}}},
        {"Cyrillic word",
         with(query("кот"), &FindQuery::wholeWord),
         "который кот, Кот!",
         {{8, 3}, {13, 3}}},
        // Katakana runs form one word: テスト inside テストケース is no word of its own.
        {"Katakana word",
         with(query("テスト"), &FindQuery::wholeWord),
         "テストケースとテスト。",
         {{7, 3}}},
        {"Han", query("東京"), "東京へ行く", {{0, 2}}},
        // Tags are skipped: a word split by a tag is found, whole, with the tag inside.
        {"split by tag", query("hello"), "{\\an8}he{\\i1}llo", {{6, 10}}},
        {"not in tags", query("an8"), "{\\an8}an8", {{6, 3}}},
        {"in tags", with(query("an8"), &FindQuery::includeTags), "{\\an8}an8", {{2, 3}, {6, 3}}},
        {"regex", with(query("\\d+"), &FindQuery::regex), "a 12 b 345", {{2, 2}, {7, 3}}},
        {"empty", query(""), "anything", {}},
        {"bad regex", with(query("(a"), &FindQuery::regex), "(a", {}},
    };
    for (const auto &c : cases) {
        const TextMatcher matcher(c.query);
        EXPECT_EQ(matcher.matchesIn(c.text), c.expected) << c.name;
        // matches() must agree with whether matchesIn found anything. An empty pattern and an
        // unbalanced regex both give no spans.
        EXPECT_EQ(matcher.matches(c.text), !c.expected.isEmpty()) << c.name;
    }
}

TEST(TextMatcher, ReplacesAndLeavesTagsInPlace)
{
    // expected is nullopt when nothing was found. Without the regex flag, "$1\1" is written out
    // literally. Tags inside a match end up before the replacement, and tags outside it stay where
    // they are.
    const struct
    {
        const char *name;
        FindQuery query;
        QString text;
        std::optional<QString> expected;
    } cases[] = {
        {"plain", query("cat", "dog"), "cat, Cat", "dog, dog"},
        {"literal $1", query("cat", "$1\\1"), "cat", "$1\\1"},
        {"groups",
         with(query("(\\w+) (\\w+)", "\\2 $1"), &FindQuery::regex),
         "hello world",
         "world hello"},
        {"named group and $$",
         with(query("(?<n>\\d+)", "${n}$$"), &FindQuery::regex),
         "a 5",
         "a 5$"},
        {"\\N stays a break", with(query(", ", "\\N"), &FindQuery::regex), "one, two", "one\\Ntwo"},
        {"tags kept",
         query("red", "blue"),
         "{\\c&H0000FF&}red{\\r} car",
         "{\\c&H0000FF&}blue{\\r} car"},
        {"tag inside goes to the start", query("hello", "bye"), "he{\\i1}llo!", "{\\i1}bye!"},
        {"tags untouched", query("i1", "XX"), "{\\i1}i1", "{\\i1}XX"},
        {"tags asked for",
         with(query("i1", "i0"), &FindQuery::includeTags),
         "{\\i1}i1",
         "{\\i0}i0"},
        {"whole word",
         with(query("кот", "пёс"), &FindQuery::wholeWord),
         "кот который",
         "пёс который"},
        {"nothing found", query("zebra", "x"), "cat", std::nullopt},
        {"empty line start", with(query("^", "- "), &FindQuery::regex), "go", "- go"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextMatcher(c.query).replacedIn(c.text), c.expected) << c.name;
}

TEST(TextMatcher, ReplacesOnlyTheMatchAskedFor)
{
    const TextMatcher matcher(query("a", "b"));
    // Offset 7 is the third "a" (5 tag characters, "a" at 5, a space at 6), so only that match is
    // replaced.
    EXPECT_EQ(matcher.replacedIn("{\\i1}a a a", 7), "{\\i1}a b a");
    // Offset 1 is the space, where no match begins, so nothing is replaced.
    EXPECT_EQ(matcher.replacedIn("a a", 1), std::nullopt); // no match starts there
}

TEST(TextMatcher, SaysWhyARegularExpressionIsRefused)
{
    // An unbalanced regex is reported as not valid, gives a non-empty reason, and replaces
    // nothing.
    const TextMatcher bad(with(query("(unclosed"), &FindQuery::regex));
    EXPECT_FALSE(bad.isValid());
    EXPECT_FALSE(bad.error().isEmpty());
    EXPECT_EQ(bad.replacedIn("(unclosed"), std::nullopt);
    // The same text without the regex flag is valid and matches literally, 9 characters from
    // offset 2.
    const TextMatcher literal(query("(unclosed")); // the same text found as it is
    EXPECT_TRUE(literal.isValid());
    EXPECT_EQ(literal.matchesIn("x (unclosed"), (QList<TextSpan>{{2, 9}}));
}

} // namespace
} // namespace kolvane::testing

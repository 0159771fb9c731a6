#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <optional>

namespace kolvane {

// What the user looks for and how.
struct FindQuery
{
    QString pattern{};
    QString replacement{};
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false;       // the pattern is a regular expression; \1 or $1 in the replacement
    bool includeTags = false; // override blocks {...} are searched and replaced too

    friend bool operator==(const FindQuery &, const FindQuery &) = default;
};

// A found piece of a line's text, in UTF-16 units of the full text (tags included).
struct TextSpan
{
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

// A query compiled once and run over many lines. Without "include tags" it
// searches the text as a viewer reads it: override blocks are skipped, a
// word split by a tag ("he{\i1}llo") is found, and a replacement leaves every
// block in place (blocks inside a replaced piece move to its start).
class TextMatcher
{
public:
    explicit TextMatcher(const FindQuery &query);

    // False for an empty pattern or a regular expression that does not
    // compile (see error()): such a matcher finds nothing.
    [[nodiscard]] bool isValid() const { return m_valid; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] const FindQuery &query() const { return m_query; }

    [[nodiscard]] QList<TextSpan> matchesIn(const QString &text) const;
    [[nodiscard]] bool matches(const QString &text) const;
    // The text with every match replaced, or only the one starting at
    // `onlyAt`; nothing when no match was replaced.
    // `replaced`, when given, is increased by the number of matches replaced.
    [[nodiscard]] std::optional<QString> replacedIn(const QString &text,
                                                    std::optional<qsizetype> onlyAt = std::nullopt,
                                                    qsizetype *replaced = nullptr) const;

private:
    struct Found
    {
        QRegularExpressionMatch match;
        qsizetype start = 0; // in the searched text
        qsizetype end = 0;
    };
    [[nodiscard]] QList<Found> find(const QString &searched) const;
    // Whether the full text is searched as it is: tags are wanted, or there are none.
    [[nodiscard]] bool searchesWhole(const QString &text) const;
    [[nodiscard]] QString replacementFor(const QRegularExpressionMatch &match) const;

    FindQuery m_query;
    QRegularExpression m_re;
    bool m_valid = false;
    QString m_error;
};

} // namespace kolvane

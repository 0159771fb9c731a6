#pragma once

#include "core/spelling/visible_words.h"

#include <QSyntaxHighlighter>

#include <optional>

class QPlainTextEdit;

namespace kolvane {

class CurrentLocalizations;
class SpellingService;

// Underlines the misspelt words of the edit dialog's text field. The text is
// checked in the background after each change; until the answer comes the
// words the change did not touch keep their underline at their new place.
// The word being typed is underlined once the caret leaves it, so it does
// not blink with every letter.
class SpellingHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    SpellingHighlighter(QPlainTextEdit &field, SpellingService &service);

    // The misspelt words of the field's text as last checked, by field position.
    [[nodiscard]] const QList<TextWord> &misspelt() const { return m_words; }
    [[nodiscard]] std::optional<TextWord> wordAt(qsizetype position) const;
    // Asks again (after a word was added or ignored).
    void recheck();

signals:
    void checked();

protected:
    void highlightBlock(const QString &text) override;

private:
    void contentsChange(int position, int removed, int added);
    void cursorMoved();
    void ask();
    void answered(const QString &text, const QList<TextWord> &words);
    // Whether `w` is the word the user is typing, which waits for the caret
    // to leave it before it is underlined.
    [[nodiscard]] bool beingTyped(const TextWord &w) const;
    // Redraws the blocks whose underlines differ from what they should show.
    void refresh();

    QPlainTextEdit &m_field;
    SpellingService &m_service;
    QString m_checked; // the field's text, which `m_words` stand in
    QList<TextWord> m_words;
    qsizetype m_typing = -1; // the caret, while it stays where typing left it
};

// Underlines and a context menu with suggestions, "Add to dictionary" and
// "Ignore in this document" for the field.
SpellingHighlighter *
attachSpelling(QPlainTextEdit &field, SpellingService &service, const CurrentLocalizations &l10n);

} // namespace kolvane

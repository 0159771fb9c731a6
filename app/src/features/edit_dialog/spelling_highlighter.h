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
    void contentsChange();
    void ask();
    void answered(const QString &text, const QList<TextWord> &words);
    // Redraws only the blocks whose underlines differ between the two lists.
    void redraw(const QList<TextWord> &before, const QList<TextWord> &after);

    SpellingService &m_service;
    QString m_checked; // the field's text, which `m_words` stand in
    QList<TextWord> m_words;
};

// Underlines and a context menu with suggestions, "Add to dictionary" and
// "Ignore in this document" for the field.
SpellingHighlighter *
attachSpelling(QPlainTextEdit &field, SpellingService &service, const CurrentLocalizations &l10n);

} // namespace kolvane

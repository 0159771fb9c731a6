#include "features/edit_dialog/spelling_highlighter.h"

#include "common/theme/app_theme.h"
#include "core/spelling/spelling_service.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <utility>

namespace kolvane {

SpellingHighlighter::SpellingHighlighter(QPlainTextEdit &field, SpellingService &service)
    : QSyntaxHighlighter(static_cast<QTextDocument *>(nullptr))
    , m_field(field)
    , m_service(service)
{
    QTextDocument *text = field.document();
    setParent(text);
    // Connected before the base class watches the document, so its own
    // redrawing of the edited blocks already sees the moved words: an edit
    // redraws nothing more.
    connect(text, &QTextDocument::contentsChange, this, &SpellingHighlighter::contentsChange);
    setDocument(text);
    m_checked = text->toPlainText();
    connect(
        &field, &QPlainTextEdit::cursorPositionChanged, this, &SpellingHighlighter::cursorMoved);
    connect(&service, &SpellingService::languageChanged, this, &SpellingHighlighter::recheck);
    ask();
}

std::optional<TextWord> SpellingHighlighter::wordAt(qsizetype position) const
{
    for (const TextWord &w : m_words) {
        if (position >= w.start && position <= w.start + w.length)
            return w;
    }
    return std::nullopt;
}

void SpellingHighlighter::recheck()
{
    ask();
}

void SpellingHighlighter::contentsChange(int position, int removed, int added)
{
    Q_UNUSED(removed);
    const QString text = document()->toPlainText();
    if (text == m_checked)
        return;
    // Until the answer comes, the words the edit did not touch keep their
    // underline and their menu, at their new places. Words it dropped lie in
    // the edited blocks, and words after it move with their block, so the
    // base class's redrawing of the edited blocks is all that changes.
    m_words = wordsAfterEdit(m_checked, text, m_words);
    m_checked = text;
    // Typing leaves the caret at the end of the edit.
    const int caret = m_field.textCursor().position();
    m_typing = caret == position + added ? caret : -1;
    ask();
}

void SpellingHighlighter::cursorMoved()
{
    if (m_typing < 0 || m_field.textCursor().position() == m_typing)
        return;
    m_typing = -1;
    refresh();
}

void SpellingHighlighter::ask()
{
    m_service.checkText(m_checked, this, [this, text = m_checked](const QList<TextWord> &words) {
        answered(text, words);
    });
}

void SpellingHighlighter::answered(const QString &text, const QList<TextWord> &words)
{
    // The user may have typed meanwhile.
    m_words = text == m_checked ? words : wordsAfterEdit(text, m_checked, words);
    refresh();
    emit checked();
}

bool SpellingHighlighter::beingTyped(const TextWord &w) const
{
    return m_typing >= w.start && m_typing <= w.start + w.length;
}

void SpellingHighlighter::refresh()
{
    // A field holds a few blocks: comparing each with what it shows is cheap,
    // and redrawing one lays it out anew, which is not.
    using Range = std::pair<int, int>;
    qsizetype next = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const int from = block.position();
        const int end = from + block.length();
        QList<Range> wanted;
        for (; next < m_words.size() && m_words[next].start < end; ++next) {
            const TextWord &w = m_words[next];
            if (w.start < from || w.start + w.length > end || beingTyped(w))
                continue;
            const int start = int(w.start) - from;
            // Touching words show as one range.
            if (!wanted.isEmpty() && wanted.last().first + wanted.last().second >= start)
                wanted.last().second = start + int(w.length) - wanted.last().first;
            else
                wanted.append({start, int(w.length)});
        }
        QList<Range> shown;
        for (const QTextLayout::FormatRange &r : block.layout()->formats()) {
            if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                shown.append({r.start, r.length});
        }
        if (shown != wanted)
            rehighlightBlock(block);
    }
}

void SpellingHighlighter::highlightBlock(const QString &text)
{
    if (m_words.isEmpty())
        return;
    const qsizetype from = currentBlock().position();
    QTextCharFormat wrong;
    wrong.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wrong.setUnderlineColor(AppTheme::dark().error);
    for (const TextWord &w : m_words) {
        if (beingTyped(w))
            continue;
        const qsizetype at = w.start - from;
        if (at < 0 || at + w.length > text.size())
            continue;
        // After an edit the old answer may point at other letters.
        if (QStringView(text).mid(at, w.length) != QStringView(m_checked).mid(w.start, w.length))
            continue;
        setFormat(int(at), int(w.length), wrong);
    }
}

} // namespace kolvane

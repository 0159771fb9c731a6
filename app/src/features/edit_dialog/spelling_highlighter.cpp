#include "features/edit_dialog/spelling_highlighter.h"

#include "common/theme/app_theme.h"
#include "core/spelling/spelling_service.h"
#include "core/timing/timers.h"

#include <QPlainTextEdit>
#include <QTextBlock>

#include <utility>

namespace kolvane {

SpellingHighlighter::SpellingHighlighter(QPlainTextEdit &field,
                                         SpellingService &service,
                                         Timers &timers)
    : QSyntaxHighlighter(static_cast<QTextDocument *>(nullptr))
    , m_service(service)
    , m_timers(timers)
{
    QTextDocument *text = field.document();
    setParent(text);
    // Connected before the base class watches the document, so its own
    // redrawing of the edited blocks already sees the moved words: an edit
    // redraws nothing more.
    connect(text, &QTextDocument::contentsChange, this, &SpellingHighlighter::contentsChange);
    setDocument(text);
    m_checked = text->toPlainText();
    connect(&service, &SpellingService::languageChanged, this, &SpellingHighlighter::recheck);
    ask();
}

SpellingHighlighter::~SpellingHighlighter() = default;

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

void SpellingHighlighter::contentsChange(int /*position*/, int /*removed*/, int added)
{
    const QString text = document()->toPlainText();
    if (text == m_checked)
        return;
    // Until the answer comes, the words the edit did not touch keep their
    // underline and their menu, at their new places. Words it dropped lie in
    // the edited blocks, and words after it move with their block, so the
    // base class's redrawing of the edited blocks is all that changes.
    m_words = wordsAfterEdit(m_checked, text, m_words);
    m_checked = text;
    // A key adds one character at most. Asking at each one would cost every
    // keystroke a wake-up of the checker and the handling of its answer.
    if (added <= 1)
        m_pause = m_timers.singleShot(kTypingPause, [this] { ask(); });
    else
        ask();
}

void SpellingHighlighter::ask()
{
    m_pause.reset();
    m_service.checkText(m_checked, this, [this, text = m_checked](const QList<TextWord> &words) {
        answered(text, words);
    });
}

void SpellingHighlighter::answered(const QString &text, const QList<TextWord> &words)
{
    // The user may have typed meanwhile.
    QList<TextWord> now = text == m_checked ? words : wordsAfterEdit(text, m_checked, words);
    if (now != m_words) {
        const QList<TextWord> before = std::exchange(m_words, std::move(now));
        redraw(before, m_words);
    }
    emit checked();
}

void SpellingHighlighter::redraw(const QList<TextWord> &before, const QList<TextWord> &after)
{
    QList<QTextBlock> blocks;
    const auto collect = [&](const QList<TextWord> &words, const QList<TextWord> &others) {
        for (const TextWord &w : words) {
            if (others.contains(w))
                continue;
            const QTextBlock block = document()->findBlock(int(w.start));
            if (block.isValid() && !blocks.contains(block))
                blocks.append(block);
        }
    };
    collect(before, after);
    collect(after, before);
    for (const QTextBlock &block : blocks)
        rehighlightBlock(block);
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

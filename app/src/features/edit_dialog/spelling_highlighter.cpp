#include "features/edit_dialog/spelling_highlighter.h"

#include "core/spelling/spelling_service.h"
#include "core/timing/timers.h"
#include "features/edit_dialog/subtitle_text_field.h"

#include <QTextDocument>

#include <utility>

namespace kolvane {

SpellingHighlighter::SpellingHighlighter(SubtitleTextField &field,
                                         SpellingService &service,
                                         Timers &timers)
    : QObject(field.document())
    , m_field(field)
    , m_service(service)
    , m_timers(timers)
{
    QTextDocument *text = field.document();
    connect(text, &QTextDocument::contentsChange, this, &SpellingHighlighter::contentsChange);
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
    const QString text = m_field.document()->toPlainText();
    if (text == m_checked)
        return;
    // Until the answer comes, the words the edit did not touch keep their
    // underline and their menu, at their new places.
    m_words = wordsAfterEdit(m_checked, text, m_words);
    m_checked = text;
    m_field.followEdit(m_words, m_checked);
    // A key adds one character at most. Asking at each one would cost every
    // keystroke a wake-up of the checker and the handling of its answer.
    if (added > 1) {
        ask();
        return;
    }
    m_typedAt = m_timers.monotonicNow();
    if (!m_pause)
        m_pause = m_timers.singleShot(kTypingPause, [this] { typingPaused(); });
}

void SpellingHighlighter::typingPaused()
{
    const std::chrono::microseconds since = m_timers.monotonicNow() - m_typedAt;
    if (since >= kTypingPause) {
        ask();
        return;
    }
    // Keys came since the timer was armed: wait out the rest of the pause.
    const auto rest = std::chrono::ceil<std::chrono::milliseconds>(kTypingPause - since);
    m_pause = m_timers.singleShot(rest, [this] { typingPaused(); });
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
        m_words = std::move(now);
        m_field.setUnderlined(m_words, m_checked);
    }
    emit checked();
}

} // namespace kolvane

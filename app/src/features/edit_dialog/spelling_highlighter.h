#pragma once

#include "core/spelling/visible_words.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace kolvane {

class CurrentLocalizations;
class SpellingService;
class SubtitleTextField;
class TimerHandle;
class Timers;

// Underlines the misspelt words of the edit dialog's text field. Typed text
// is checked in the background once the typing pauses; text set, pasted or
// replaced as a whole is checked at once. Until the answer comes the words
// the changes did not touch keep their underline at their new place. The
// field paints the underlines; this hands it the words.
class SpellingHighlighter : public QObject
{
    Q_OBJECT
public:
    // Longer than the gap between two keys of most typists, so a word is
    // checked once it is written rather than at each letter, and short
    // enough that its underline shows as soon as the user stops to look.
    static constexpr std::chrono::milliseconds kTypingPause{300};

    SpellingHighlighter(SubtitleTextField &field, SpellingService &service, Timers &timers);
    ~SpellingHighlighter() override;

    // The misspelt words of the field's text as last checked, by field position.
    [[nodiscard]] const QList<TextWord> &misspelt() const { return m_words; }
    [[nodiscard]] std::optional<TextWord> wordAt(qsizetype position) const;
    // Asks again (after a word was added or ignored).
    void recheck();

signals:
    void checked();

private:
    void contentsChange(int position, int removed, int added);
    void typingPaused();
    void ask();
    void answered(const QString &text, const QList<TextWord> &words);

    SubtitleTextField &m_field;
    SpellingService &m_service;
    Timers &m_timers;
    // The check waiting for typing to pause: armed by the first key after a
    // check and moved on when it fires early, rather than made anew at each key.
    std::unique_ptr<TimerHandle> m_pause;
    std::chrono::microseconds m_typedAt{0};
    QString m_checked; // the field's text, which `m_words` stand in
    QList<TextWord> m_words;
};

// Underlines and a context menu with suggestions, "Add to dictionary" and
// "Ignore in this document" for the field.
SpellingHighlighter *attachSpelling(SubtitleTextField &field,
                                    SpellingService &service,
                                    Timers &timers,
                                    const CurrentLocalizations &l10n);

} // namespace kolvane

#include "features/edit_dialog/spelling_highlighter.h"

#include "common/theme/app_theme.h"
#include "core/spelling/spelling_service.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace kolvane {

SpellingHighlighter::SpellingHighlighter(QPlainTextEdit &field, SpellingService &service)
    : QSyntaxHighlighter(field.document())
    , m_field(field)
    , m_service(service)
{
    connect(&field, &QPlainTextEdit::textChanged, this, &SpellingHighlighter::textChanged);
    connect(&service, &SpellingService::languageChanged, this, &SpellingHighlighter::recheck);
    recheck();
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
    m_asked.clear();
    textChanged();
}

void SpellingHighlighter::textChanged()
{
    const QString text = m_field.toPlainText();
    // Drawing the underlines changes no text: only typing asks again.
    if (text == m_asked)
        return;
    m_asked = text;
    // Until the answer comes, the words the edit did not touch keep their
    // underline and their menu, at their new places.
    follow(text);
    rehighlight();
    m_service.checkText(text, this, [this, text](const QList<TextWord> &words) {
        m_checked = text;
        m_words = words;
        follow(m_field.toPlainText()); // the user may have typed meanwhile
        rehighlight();
        emit checked();
    });
}

void SpellingHighlighter::follow(const QString &text)
{
    m_words = wordsAfterEdit(m_checked, text, m_words);
    m_checked = text;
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

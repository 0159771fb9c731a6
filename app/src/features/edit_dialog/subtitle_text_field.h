#pragma once

#include "core/spelling/visible_words.h"

#include <QPixmap>
#include <QPlainTextEdit>

class QTextBlock;

namespace kolvane {

// The edit dialog's text field. It paints the wavy underlines of misspelt
// words itself, over its text: character formats would make it lay out and
// shape the edited line again, in pieces cut at each format's edge, on every
// keystroke.
class SubtitleTextField : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit SubtitleTextField(QWidget *parent = nullptr);

    // The words to underline, by position in `text`, the field's text they
    // stand in. After an edit: the field repaints the edited lines itself,
    // and those hold every word the edit moved or dropped.
    void followEdit(QList<TextWord> words, QString text);
    // After a check: repaints only where the underlines differ.
    void setUnderlined(QList<TextWord> words, QString text);

    // The words that get an underline: those still standing on the letters
    // they were found in.
    [[nodiscard]] QList<TextWord> drawnWords() const;
    // Where a word's wave is painted, in the viewport: one band per line the
    // word sits on (a long word may wrap), just under its letters.
    [[nodiscard]] QList<QRectF> underlineRects(const TextWord &word) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void followTextDirection();

    struct Wave
    {
        qreal amplitude = 1;
        qreal height = 4;
        qreal gap = 1; // between the baseline and the wave
    };
    [[nodiscard]] Wave wave() const;
    // `leftToRight`: the block's text reads so all through.
    [[nodiscard]] QList<QRectF> bands(const TextWord &word,
                                      const QTextBlock &block,
                                      const QRectF &box,
                                      const Wave &wave,
                                      bool leftToRight) const;
    [[nodiscard]] bool
    standsOnItsLetters(const TextWord &word, qsizetype blockStart, QStringView blockText) const;
    void prepareTile(const Wave &shape);

    QList<TextWord> m_words;
    QString m_text;
    // One period of the wave, drawn once and tiled along each word:
    // stroking a curve per word on every repaint cost as much as the text.
    QPixmap m_tile;
};

} // namespace kolvane

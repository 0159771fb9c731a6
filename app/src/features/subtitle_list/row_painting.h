#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;
class QPaintDevice;

namespace kolvane::row_painting {

// The fonts of a row, derived from the view's font so that size hints and
// painting agree.
[[nodiscard]] QFont titleFont(const QFont &base);
[[nodiscard]] QFont smallFont(const QFont &base);

// `text` wrapped into at most `maxLines` lines, the last one cut with an
// ellipsis when more is left; line feeds break lines. Laid out once, so a
// row can measure it and then draw it without shaping the text twice.
class ClampedText
{
public:
    ClampedText(const QString &text,
                const QFont &font,
                int width,
                int maxLines,
                Qt::LayoutDirection listDirection,
                QPaintDevice *device = nullptr);

    [[nodiscard]] int lineCount() const { return m_lines; }
    [[nodiscard]] int height() const { return m_height; }
    void draw(QPainter *painter, const QPoint &topLeft) const;

private:
    std::unique_ptr<QTextLayout> m_layout;
    Qt::LayoutDirection m_listDirection;
    Qt::LayoutDirection m_textDirection;
    int m_width;
    int m_lines = 0;
    int m_height = 0;
    QString m_cutLine; // the last line, shortened; empty when nothing was cut
    QRect m_cutRect;
};

void drawCheckBox(QPainter *painter,
                  const QRect &box,
                  bool checked,
                  const QColor &accent,
                  const QColor &mark,
                  const QColor &border);

} // namespace kolvane::row_painting

#include "features/edit_dialog/subtitle_text_field.h"

#include "common/theme/app_theme.h"

#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace kolvane {
namespace {

// The wave's amplitude grows with the text, so it reads at any font size.
qreal waveAmplitude(const QFontMetricsF &metrics)
{
    return std::max(1.0, std::round(metrics.height() / 14.0));
}

// One period of the wave, `height` high.
QPixmap waveTile(qreal amplitude, qreal height, qreal dpr)
{
    const qreal halfWave = 2.0 * amplitude;
    const QSizeF size(2 * halfWave, height);
    QPixmap tile((size * dpr).toSize());
    tile.setDevicePixelRatio(dpr);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppTheme::dark().error, 1.0));
    const qreal middle = size.height() / 2;
    QPainterPath wave(QPointF(0, middle));
    wave.quadTo(halfWave / 2, middle - 2 * amplitude, halfWave, middle);
    wave.quadTo(1.5 * halfWave, middle + 2 * amplitude, 2 * halfWave, middle);
    painter.drawPath(wave);
    return tile;
}

} // namespace

SubtitleTextField::SubtitleTextField(QWidget *parent)
    : QPlainTextEdit(parent)
{}

void SubtitleTextField::followEdit(QList<TextWord> words, QString text)
{
    m_words = std::move(words);
    m_text = std::move(text);
}

void SubtitleTextField::setUnderlined(QList<TextWord> words, QString text)
{
    const QList<TextWord> before = std::exchange(m_words, std::move(words));
    m_text = std::move(text);
    const auto repaint = [this](const QList<TextWord> &some, const QList<TextWord> &others) {
        for (const TextWord &w : some) {
            if (others.contains(w))
                continue;
            for (const QRectF &band : underlineRects(w))
                viewport()->update(band.toAlignedRect().adjusted(-1, -1, 1, 1));
        }
    };
    repaint(before, m_words);
    repaint(m_words, before);
}

QList<TextWord> SubtitleTextField::drawnWords() const
{
    QList<TextWord> drawn;
    for (const TextWord &w : m_words) {
        if (standsOnItsLetters(w))
            drawn.append(w);
    }
    return drawn;
}

bool SubtitleTextField::standsOnItsLetters(const TextWord &w) const
{
    const QTextBlock block = document()->findBlock(int(w.start));
    if (!block.isValid())
        return false;
    const QString text = block.text();
    const qsizetype at = w.start - block.position();
    if (at < 0 || at + w.length > text.size())
        return false;
    // Words may be handed over before the text they were found in is shown.
    return QStringView(text).mid(at, w.length) == QStringView(m_text).mid(w.start, w.length);
}

qreal SubtitleTextField::waveHeight() const
{
    return 2 * waveAmplitude(QFontMetricsF(font())) + 2;
}

QList<QRectF> SubtitleTextField::underlineRects(const TextWord &word) const
{
    const QTextBlock block = document()->findBlock(int(word.start));
    if (!block.isValid() || !block.isVisible() || !block.layout())
        return {};
    const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
    const QTextLayout &layout = *block.layout();
    const qreal height = waveHeight();
    const qreal below = std::max(1.0, QFontMetricsF(font()).underlinePos());
    QList<QRectF> bands;
    int from = int(word.start - block.position());
    const int to = int(word.start + word.length - block.position());
    while (from < to) {
        const QTextLine line = layout.lineForTextPosition(from);
        if (!line.isValid())
            break;
        const int end = std::min(to, line.textStart() + line.textLength());
        if (end <= from)
            break;
        // Where the glyphs of the word's letters stand: a position between a
        // left-to-right and a right-to-left run is drawn at either run's
        // edge, so the cursor's places would not tell.
        qreal left = std::numeric_limits<qreal>::max();
        qreal right = std::numeric_limits<qreal>::lowest();
        for (const QGlyphRun &run : line.glyphRuns(from, end - from)) {
            left = std::min(left, box.left() + run.boundingRect().left());
            right = std::max(right, box.left() + run.boundingRect().right());
        }
        const qreal baseline = box.top() + line.y() + line.ascent();
        const qreal bottom = box.top() + line.y() + line.height();
        // Under the letters, and inside the line so the next one does not
        // cover it.
        const qreal top = std::max(baseline, std::min(baseline + below, bottom - height));
        if (left < right) {
            left = std::floor(left);
            bands.append(QRectF(left, std::round(top), std::ceil(right) - left, height));
        }
        from = end;
    }
    return bands;
}

void SubtitleTextField::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (m_words.isEmpty())
        return;
    // Only the underlines in the repainted part: the caret's blinking
    // repaints a sliver of a line twice a second.
    std::optional<QPainter> painter;
    for (const TextWord &w : m_words) {
        const QTextBlock block = document()->findBlock(int(w.start));
        if (!block.isValid()
            || !blockBoundingGeometry(block).translated(contentOffset()).intersects(event->rect())
            || !standsOnItsLetters(w))
            continue;
        for (const QRectF &band : underlineRects(w)) {
            if (!band.intersects(event->rect()))
                continue;
            if (!painter)
                painter.emplace(viewport());
            drawWave(*painter, band);
        }
    }
}

void SubtitleTextField::drawWave(QPainter &painter, const QRectF &band)
{
    const qreal dpr = viewport()->devicePixelRatioF();
    if (m_tile.isNull() || m_tile.devicePixelRatio() != dpr
        || m_tile.deviceIndependentSize().height() != band.height())
        m_tile = waveTile(waveAmplitude(QFontMetricsF(font())), band.height(), dpr);
    // Tiled from the band's own left edge, so a part repainted alone (under
    // the caret) matches what is around it.
    painter.drawTiledPixmap(band, m_tile, QPointF(0, 0));
}

} // namespace kolvane

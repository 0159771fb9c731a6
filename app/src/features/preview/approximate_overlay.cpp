/*
 * Shows an approximate subtitle over the video. ApproximateOverlay picks the line at the playhead
 * from the current document and hands it, with its style, to a child ApproximateSubtitleRenderer
 * that paints it. setDocument and setPlayhead both go through refresh. While the overlay has been
 * hidden with setVisible(false), refresh only marks the state stale, and showing the overlay again
 * refreshes it. A top-left chip carries the localized warning and is re-elided on resize and on
 * language changes.
 */
#include "features/preview/approximate_overlay.h"

#include "common/theme/theme_styles.h"
#include "core/l10n/current_localizations.h"
#include "core/preview/approximate_layout.h"
#include "features/preview/approximate_painter.h"

#include <QLabel>
#include <QPainter>

namespace kolvane {

ApproximateSubtitleRenderer::ApproximateSubtitleRenderer(QWidget *parent)
    : QWidget(parent)
{
    // The renderer lets clicks and the video through: it takes no mouse events and paints no
    // background of its own.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ApproximateSubtitleRenderer::setLine(const AssEvent &line, const AssStyle &style)
{
    // Stores its own copies of the line and style, then schedules a repaint.
    m_line = std::make_pair(line, style);
    update();
}

void ApproximateSubtitleRenderer::paintEvent(QPaintEvent *)
{
    if (!m_line)
        return;
    const auto &[line, style] = *m_line;
    QPainter painter(this);
    // Parses are looked up in m_parses by the line's text, and the block is laid out over the
    // whole widget.
    paintApproximate(painter, approximateBlock(line, style, m_parses.get(line.text())), rect());
}

ApproximateOverlay::ApproximateOverlay(CurrentLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , m_l10n(l10n)
    , m_renderer(new ApproximateSubtitleRenderer(this))
    , m_chip(new QLabel(this))
{
    // The overlay as a whole passes mouse events to what lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_chip->setObjectName(QStringLiteral("preview-approximate-chip"));
    applyThemeStyle(*m_chip, ThemeStyle::approximateChip);
    m_chip->setTextFormat(Qt::PlainText);
    // Stays hidden until refresh finds a line at the playhead.
    m_renderer->hide();
    connect(&m_l10n, &CurrentLocalizations::changed, this, &ApproximateOverlay::retranslate);
    retranslate();
}

void ApproximateOverlay::setDocument(std::shared_ptr<const AssDocument> document)
{
    m_document = std::move(document);
    refresh();
}

void ApproximateOverlay::setPlayhead(std::chrono::microseconds playhead)
{
    m_playhead = playhead;
    refresh();
}

void ApproximateOverlay::resizeEvent(QResizeEvent *)
{
    // The renderer always covers the whole overlay; the chip text is elided again for the new
    // width.
    m_renderer->setGeometry(rect());
    retranslate();
}

void ApproximateOverlay::setVisible(bool visible)
{
    // m_off is set before the widget is shown, so refresh sees the overlay as on.
    m_off = !visible;
    QWidget::setVisible(visible);
    if (visible && m_stale)
        refresh();
}

void ApproximateOverlay::refresh()
{
    // Hidden while libass draws the preview: no look over every line per tick.
    m_stale = m_off;
    // When the overlay is off, m_stale becomes true and no lookup runs; when it is on, m_stale
    // becomes false.
    if (m_off)
        return;
    // With no document, nothing is shown and the renderer is hidden.
    m_shown = m_document ? approximateLine(*m_document, m_playhead) : std::nullopt;
    m_renderer->setVisible(m_shown.has_value());
    if (m_shown)
        m_renderer->setLine(*m_shown, m_document->styleOf(*m_shown));
}

void ApproximateOverlay::retranslate()
{
    const QString text = m_l10n.text("previewMayDiffer");
    m_chip->setAccessibleName(text);
    // The room is the width minus 6-pixel margins on both sides, and the text is elided 16 pixels
    // narrower than that. A 200-pixel overlay gives 188 of room and elides the text to 172 pixels.
    const int room = std::max(0, width() - 12);
    const QFontMetrics metrics(m_chip->font());
    m_chip->setText(metrics.elidedText(text, Qt::ElideRight, std::max(0, room - 16)));
    m_chip->adjustSize();
    m_chip->move(6, 6);
}

} // namespace kolvane

/*
 * Lays out an ApproximateBlock of styled runs as QPainterPath text and paints it. The runs are
 * split at line feeds and wrapped between words to the width left after margins and padding. Lines
 * are stacked by their tallest ascent and descent and aligned within the widest line, and the
 * padded box is placed within the area minus the margins. Painting draws the optional rounded box,
 * then blurred shadows, then strokes when outlineLayer is set, then fills, so the fill always sits
 * on top.
 */
#include "features/preview/approximate_painter.h"

#include "features/preview/soft_shadow.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRegularExpression>

namespace kolvane {
namespace {

QColor qColor(ArgbColor c)
{
    return QColor(c.r, c.g, c.b, c.a);
}

// `run` points into the block's runs and is valid only while the block lives. `width` is the
// text's advance in that run's font.
struct LinePiece
{
    QString text;
    const ApproximateRun *run;
    double width;
};

// Splits the runs at line feeds into visual lines.
QList<QList<LinePiece>> visualLines(const ApproximateBlock &block)
{
    // Starts with one empty line, so an empty block still yields a line. "A\nB" gives two lines,
    // and "A\n" gives "A" and then an empty line.
    QList<QList<LinePiece>> lines(1);
    for (const ApproximateRun &run : block.runs) {
        const QFontMetricsF metrics(approximateFont(run));
        const QStringList parts = run.text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                lines.append(QList<LinePiece>());
            // An empty part still starts a new line, so consecutive line feeds leave empty lines
            // behind.
            if (!parts[i].isEmpty())
                lines.back().append({parts[i], &run, metrics.horizontalAdvance(parts[i])});
        }
    }
    return lines;
}

// Appends `text` of `run` to `line`, joining it to a last piece of the same run
// so that its width is measured as one, kerning and all.
void appendText(QList<LinePiece> &line, const ApproximateRun *run, const QString &text)
{
    // A new piece gets width 0 as a placeholder; measured fills it in.
    if (!line.isEmpty() && line.back().run == run)
        line.back().text += text;
    else
        line.append({text, run, 0});
}

QList<LinePiece> measured(QList<LinePiece> line)
{
    // Only the last piece is trimmed; spaces between pieces keep their width.
    if (!line.isEmpty()) // the spaces that ended a wrapped line take no room
        line.back().text.remove(QRegularExpression(QStringLiteral("\\s+$")));
    for (LinePiece &piece : line)
        piece.width = QFontMetricsF(approximateFont(*piece.run)).horizontalAdvance(piece.text);
    return line;
}

// Breaks lines wider than `maxWidth` between words, as a text box would;
// a single word wider than that stays whole.
QList<QList<LinePiece>> wrapped(const QList<QList<LinePiece>> &lines, double maxWidth)
{
    // Each match is a word with the spaces after it. The empty matches the pattern can also
    // produce are skipped.
    static const QRegularExpression word(QStringLiteral("\\S*\\s*"));
    QList<QList<LinePiece>> out;
    for (const QList<LinePiece> &line : lines) {
        QList<LinePiece> current;
        double width = 0;
        for (const LinePiece &piece : line) {
            const QFontMetricsF metrics(approximateFont(*piece.run));
            for (auto it = word.globalMatch(piece.text); it.hasNext();) {
                const QString w = it.next().captured();
                if (w.isEmpty())
                    continue;
                // A word is judged by its visible ink, so its trailing spaces never push it onto
                // the next line.
                const double ink = metrics.horizontalAdvance(w.trimmed());
                // Breaks only after the line holds something, so an over-wide word still lands
                // alone on its own line. With maxWidth 100 and width 70, a next word of ink 40
                // gives 110 and starts a new line.
                if (!current.isEmpty() && width > 0 && width + ink > maxWidth) {
                    out.append(measured(current));
                    current.clear();
                    width = 0;
                }
                appendText(current, piece.run, w);
                // The running width includes the word's trailing spaces, because following words
                // start after them.
                width += metrics.horizontalAdvance(w);
            }
        }
        // The last line is always emitted, even when empty, so blank lines from the split survive.
        out.append(measured(current));
    }
    return out;
}

} // namespace

// The pixel size is rounded and kept at least 1, so a size of 0.4 becomes 1.
QFont approximateFont(const ApproximateRun &run)
{
    QFont font;
    font.setFamilies(run.families);
    font.setPixelSize(std::max(1, qRound(run.pixelSize)));
    font.setBold(run.bold);
    font.setItalic(run.italic);
    return font;
}

ApproximateLayout layOutApproximate(const ApproximateBlock &block, QRectF area)
{
    ApproximateLayout layout;
    // When margins and padding exceed the area, room is negative, and every word after the first
    // on a line breaks onto a new line.
    const double room = area.width() - block.margins.left() - block.margins.right()
                        - block.padding.left() - block.padding.right();
    const QList<QList<LinePiece>> lines = wrapped(visualLines(block), room);
    QList<double> widths;
    double width = 0;
    for (const auto &line : lines) {
        double w = 0;
        for (const LinePiece &piece : line)
            w += piece.width;
        widths.append(w);
        width = std::max(width, w);
    }
    double y = 0;
    // An empty line takes the last run's pixel size as its height, with no descent.
    const double fallbackHeight = block.runs.isEmpty() ? 0 : block.runs.back().pixelSize;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        double ascent = 0;
        double descent = 0;
        for (const LinePiece &piece : lines[i]) {
            const QFontMetricsF metrics(approximateFont(*piece.run));
            ascent = std::max(ascent, metrics.ascent());
            descent = std::max(descent, metrics.descent());
        }
        if (lines[i].isEmpty())
            ascent = fallbackHeight;
        // Alignment is relative to the widest line. With widths 200 and 150, a centred line starts
        // at 25 and a right-aligned one at 50.
        double x = block.textAlign == TextAlign::left    ? 0
                   : block.textAlign == TextAlign::right ? width - widths[i]
                                                         : (width - widths[i]) / 2;
        for (const LinePiece &piece : lines[i]) {
            QPainterPath path;
            // Glyphs sit on a baseline at y plus the line's ascent, measured from the content's
            // top-left corner at (0, 0).
            path.addText(QPointF(x, y + ascent), approximateFont(*piece.run), piece.text);
            layout.runs.append({path, piece.run});
            x += piece.width;
        }
        // Lines are stacked with no extra leading.
        y += ascent + descent;
    }
    layout.paragraph = QSizeF(width, y);
    const QSizeF boxSize(width + block.padding.left() + block.padding.right(),
                         y + block.padding.top() + block.padding.bottom());
    const QRectF inner = area.marginsRemoved(block.margins);
    // Below zero places the box at the start edge, above zero at the far edge, and zero centres
    // it. For a 1000-pixel inner area and a 300-pixel box, centring puts it at 350.
    const double left = block.horizontal < 0   ? inner.left()
                        : block.horizontal > 0 ? inner.right() - boxSize.width()
                                               : inner.center().x() - boxSize.width() / 2;
    const double top = block.vertical < 0   ? inner.top()
                       : block.vertical > 0 ? inner.bottom() - boxSize.height()
                                            : inner.center().y() - boxSize.height() / 2;
    layout.box = QRectF(QPointF(left, top), boxSize);
    return layout;
}

void paintApproximate(QPainter &painter, const ApproximateBlock &block, QRectF area)
{
    const ApproximateLayout layout = layOutApproximate(block, area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The box is drawn in area coordinates, before the translation below.
    if (block.box) {
        painter.setBrush(qColor(*block.box));
        painter.drawRoundedRect(layout.box, 6, 6);
    }
    // Moves the origin to the padded content corner that the paths were built from.
    painter.translate(layout.box.topLeft() + QPointF(block.padding.left(), block.padding.top()));
    QList<ShadowShape> shadows;
    for (const PlacedRun &placed : layout.runs) {
        const double depth = placed.run->shadowDepth;
        // Each shadow is the run's path moved right and down by its depth. All shadows are
        // collected so that one paintSoftShadow call blurs them together.
        if (depth > 0)
            shadows.append({placed.path.translated(depth, depth), qColor(placed.run->shadow)});
    }
    paintSoftShadow(painter, shadows, kApproximateShadowBlur);
    // Strokes are drawn before fills, so the fill covers the inner half of each stroke and only
    // the outer half shows.
    if (block.outlineLayer) {
        for (const PlacedRun &placed : layout.runs) {
            if (placed.run->strokeWidth <= 0)
                continue;
            QPen pen(qColor(placed.run->stroke), placed.run->strokeWidth);
            pen.setJoinStyle(Qt::RoundJoin);
            painter.strokePath(placed.path, pen);
        }
    }
    for (const PlacedRun &placed : layout.runs)
        painter.fillPath(placed.path, qColor(placed.run->fill));
    // Undoes the translation, render hint, pen and brush changes for the caller's painter.
    painter.restore();
}

} // namespace kolvane

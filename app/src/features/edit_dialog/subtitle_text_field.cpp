#include "features/edit_dialog/subtitle_text_field.h"

#include "common/theme/app_theme.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace kolvane {
namespace {

// Whether a block's text reads left to right all through, so that no
// position stands between runs of the two directions.
bool readsLeftToRight(const QTextBlock &block, QStringView text)
{
    if (block.textDirection() != Qt::LeftToRight)
        return false;
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        // Hebrew, the first script written right to left, starts there.
        if (c.unicode() < 0x0590)
            return false;
        // Some scripts beyond the first plane are written right to left.
        if (c.isSurrogate())
            return true;
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            return false;
        }
    });
}

// Whether the first letter of a subtitle's text, override blocks and the
// \N, \n and \h escapes aside, is one of a right-to-left script.
bool startsRightToLeft(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'{') {
            const qsizetype close = text.indexOf(u'}', i);
            if (close < 0)
                return false;
            i = close;
            continue;
        }
        if (c == u'\\' && i + 1 < text.size()
            && (text[i + 1] == u'N' || text[i + 1] == u'n' || text[i + 1] == u'h')) {
            ++i;
            continue;
        }
        switch (c.direction()) {
        case QChar::DirL:
            return false;
        case QChar::DirR:
        case QChar::DirAL:
            return true;
        default:
            break;
        }
    }
    return false;
}

// Where the letters from `from` to `end` stand on `line`, left and right.
std::pair<qreal, qreal> letterSpan(const QTextLine &line, int from, int end, bool leftToRight)
{
    // Each place asked for costs a look along the whole line.
    if (leftToRight)
        return {line.cursorToX(from), line.cursorToX(end)};
    // A position between a left-to-right and a right-to-left run stands at
    // either run's edge. Inside the word the positions run one way; where
    // its edges continue them, they are the letters' own.
    if (end - from >= 2) {
        const qreal first = line.cursorToX(from);
        const qreal second = line.cursorToX(from + 1);
        const qreal beforeLast = line.cursorToX(end - 1);
        const qreal last = line.cursorToX(end);
        if ((first < second && beforeLast < last) || (first > second && beforeLast > last))
            return {std::min(first, last), std::max(first, last)};
    }
    // Else where the letters' glyphs are, which takes longer.
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (const QGlyphRun &run : line.glyphRuns(from, end - from)) {
        left = std::min(left, run.boundingRect().left());
        right = std::max(right, run.boundingRect().right());
    }
    return {left, right};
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
{
    connect(document(), &QTextDocument::contentsChanged, this, [this] { followTextDirection(); });
    followTextDirection();
}

void SubtitleTextField::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // The base class hands the text the interface's direction again.
    if (event->type() == QEvent::LayoutDirectionChange)
        followTextDirection();
}

void SubtitleTextField::followTextDirection()
{
    // The text reads in its own direction, whatever the interface's: an
    // Arabic line starts at the right also in an English interface, an
    // English one at the left also in an Arabic one. The first letter
    // decides, as for a paragraph, the tags' letters aside; an empty field
    // follows the interface.
    const bool rightToLeft = document()->characterCount() <= 1
                                 ? isRightToLeft()
                                 : startsRightToLeft(document()->firstBlock().text());
    QTextOption option = document()->defaultTextOption();
    const Qt::Alignment alignment = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    if (option.alignment() == alignment && option.textDirection() == direction)
        return;
    option.setAlignment(alignment);
    option.setTextDirection(direction);
    document()->setDefaultTextOption(option);
}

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
        const QTextBlock block = document()->findBlock(int(w.start));
        if (block.isValid() && standsOnItsLetters(w, block.position(), block.text()))
            drawn.append(w);
    }
    return drawn;
}

bool SubtitleTextField::standsOnItsLetters(const TextWord &w,
                                           qsizetype blockStart,
                                           QStringView blockText) const
{
    const qsizetype at = w.start - blockStart;
    if (at < 0 || at + w.length > blockText.size())
        return false;
    // Words may be handed over before the text they were found in is shown.
    return blockText.mid(at, w.length) == QStringView(m_text).mid(w.start, w.length);
}

SubtitleTextField::Wave SubtitleTextField::wave() const
{
    const QFontMetricsF metrics(font());
    // It grows with the text, so it reads at any size.
    const qreal amplitude = std::max(1.0, std::round(metrics.height() / 14.0));
    return {amplitude, 2 * amplitude + 2, std::max(1.0, metrics.underlinePos())};
}

QList<QRectF> SubtitleTextField::underlineRects(const TextWord &word) const
{
    const QTextBlock block = document()->findBlock(int(word.start));
    if (!block.isValid() || !block.isVisible() || !block.layout())
        return {};
    return bands(word,
                 block,
                 blockBoundingGeometry(block).translated(contentOffset()),
                 wave(),
                 readsLeftToRight(block, block.text()));
}

QList<QRectF> SubtitleTextField::bands(const TextWord &word,
                                       const QTextBlock &block,
                                       const QRectF &box,
                                       const Wave &wave,
                                       bool leftToRight) const
{
    const QTextLayout &layout = *block.layout();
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
        const auto [left, right] = letterSpan(line, from, end, leftToRight);
        const qreal baseline = box.top() + line.y() + line.ascent();
        const qreal bottom = box.top() + line.y() + line.height();
        // Under the letters, and inside the line so the next one does not
        // cover it.
        const qreal top = std::max(baseline, std::min(baseline + wave.gap, bottom - wave.height));
        if (left < right) {
            const qreal x = std::floor(box.left() + left);
            bands.append(
                QRectF(x, std::round(top), std::ceil(box.left() + right) - x, wave.height));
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
    const QRect area = event->rect();
    const Wave shape = wave();
    // The words come in text order: a block's text, place and direction are
    // read once for all its words.
    QTextBlock block;
    QString text;
    QRectF box;
    bool leftToRight = true;
    for (const TextWord &w : m_words) {
        if (!block.isValid() || !block.contains(int(w.start))) {
            block = document()->findBlock(int(w.start));
            if (!block.isValid())
                continue;
            text = block.text();
            box = blockBoundingGeometry(block).translated(contentOffset());
            leftToRight = readsLeftToRight(block, text);
        }
        if (!block.isVisible() || !block.layout() || !box.intersects(area))
            continue;
        if (!standsOnItsLetters(w, block.position(), text))
            continue;
        for (const QRectF &band : bands(w, block, box, shape, leftToRight)) {
            if (!band.intersects(area))
                continue;
            if (!painter) {
                painter.emplace(viewport());
                prepareTile(shape);
            }
            // Tiled from the band's own left edge, so a part repainted alone
            // (under the caret) matches what is around it.
            painter->drawTiledPixmap(band, m_tile, QPointF(0, 0));
        }
    }
}

void SubtitleTextField::prepareTile(const Wave &shape)
{
    const qreal dpr = viewport()->devicePixelRatioF();
    if (m_tile.isNull() || m_tile.devicePixelRatio() != dpr
        || m_tile.deviceIndependentSize().height() != shape.height)
        m_tile = waveTile(shape.amplitude, shape.height, dpr);
}

} // namespace kolvane

/*
 * Paints each subtitle row as a rounded card: a check box, a title of up to two lines, a line of
 * times with an optional comment marker and problem badge, an optional warning about undrawable
 * characters, and edit and drag-handle icons. `geometry` lays the parts out left to right and
 * mirrors them for right-to-left, and painting, `partAt` hit testing and `sizeHint` all share that
 * one layout. `paint` draws the whole row once into a pixmap kept in `m_rows`, keyed on everything
 * that changes its look. It then draws the spelling count and the find mark over the copy,
 * uncached, so those can change without a redraw. Laid-out text, card images and icons have their
 * own caches (`m_layouts`, `m_icons`).
 */
#include "features/subtitle_list/subtitle_row_delegate.h"

#include "common/theme/app_theme.h"
#include "common/theme/icons.h"
#include "core/subtitle_list/subtitle_row_text.h"
#include "features/subtitle_list/row_painting.h"
#include "features/subtitle_list/row_spelling_count.h"
#include "features/subtitle_list/subtitle_list_model.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>


namespace kolvane {
namespace {

// Row metrics in logical pixels.
constexpr int kCardMarginX = 8;
constexpr int kCardMarginY = 3;
constexpr int kPadX = 12;
constexpr int kPadY = 10;
constexpr int kCheckSize = 18;
constexpr int kGap = 12;
constexpr int kEditSize = 32;
constexpr int kHandleWidth = 24;
constexpr int kIconSize = 20;
constexpr int kWarningIconSize = 16;
constexpr int kLineGap = 4;
constexpr int kRadius = 10;
constexpr int kMissingLines = 2;
constexpr int kTitleLines = 2;

// `visualRect` flips `logical` inside `outer` only for right-to-left and returns it unchanged
// otherwise; with `outer` spanning x 0..99, a rect at x 10 of width 20 lands at x 70 in a
// right-to-left row.
QRect mirrored(Qt::LayoutDirection direction, const QRect &outer, const QRect &logical)
{
    return QStyle::visualRect(direction, outer, logical);
}

// The worst quality problem as a pill at the trailing end of the times line,
// at most `room` wide; the width it takes.
int paintProblemBadge(QPainter *painter,
                      const QRect &line,
                      const QFont &font,
                      Qt::LayoutDirection direction,
                      const QString &text,
                      int room)
{
    // The width is the text's advance plus 18, capped by `room`: an advance of 60 with room 100
    // gives a 78-wide pill. The text is inset 7 on each side, so it elides at width - 14, and the
    // return adds an 8 pixel gap, so the caller gives up 86.
    const AppThemeData &theme = AppTheme::dark();
    QFont badge = font;
    badge.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(badge);
    // A little slack: the elision below measures shaped text, which can
    // come out a pixel wider than the advance.
    const int width = std::min(metrics.horizontalAdvance(text) + 18, room);
    // In logical coordinates the pill hugs the right edge of the line, ending at `line.right()`;
    // mirroring moves it to the left end in a right-to-left row.
    const QRect pill = mirrored(
        direction, line, QRect(line.right() - width + 1, line.top(), width, line.height()));
    QColor fill = theme.error;
    fill.setAlphaF(0.22);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(
        QRectF(pill).adjusted(0, 1, 0, -1), line.height() / 2.0, line.height() / 2.0);
    painter->setFont(badge);
    painter->setPen(theme.error);
    painter->drawText(pill.adjusted(7, 0, -7, 0),
                      Qt::AlignCenter,
                      metrics.elidedText(text, Qt::ElideRight, width - 14));
    painter->restore();
    return width + 8;
}

// The text block of the tallest row of its kind: two title lines.
int textBlockHeight(const QFont &base, int missingLines)
{
    const QFontMetrics title(row_painting::titleFont(base));
    const QFontMetrics small(row_painting::smallFont(base));
    // Two title lines are always reserved, even for a one-line title, so every row without a
    // warning has the same height; `paintTexts` centres shorter blocks. With title spacing 20 and
    // small spacing 16: 2*20 + 4 + 16 = 60, and two warning lines add 4 + 32 for 96.
    int height = kTitleLines * title.lineSpacing() + kLineGap + small.lineSpacing();
    if (missingLines > 0)
        height += kLineGap + missingLines * small.lineSpacing();
    return height;
}

} // namespace

RowGeometry::Part RowGeometry::partAt(const QPoint &pos) const
{
    // Order matters where the enlarged areas overlap: the check box wins over the edit button, and
    // the edit button over the handle. Anything else inside the card counts as the body.
    if (!card.contains(pos))
        return Part::none;
    // The small targets get a generous margin: they are hard to hit exactly.
    if (check.adjusted(-kPadX + 2, -8, kGap / 2, 8).contains(pos))
        return Part::check;
    if (edit.contains(pos))
        return Part::edit;
    if (handle.adjusted(-2, -12, kPadX, 12).contains(pos))
        return Part::handle;
    return Part::body;
}

RowGeometry SubtitleRowDelegate::geometry(const QRect &rowRect, Qt::LayoutDirection direction)
{
    // Laid out left to right, then mirrored as a whole.
    const QRect card = rowRect.adjusted(kCardMarginX, kCardMarginY, -kCardMarginX, -kCardMarginY);
    const int midY = card.center().y();
    const QRect check(card.left() + kPadX, midY - kCheckSize / 2, kCheckSize, kCheckSize);
    const QRect handle(
        card.right() - kPadX - kHandleWidth + 1, midY - kEditSize / 2, kHandleWidth, kEditSize);
    const QRect edit(handle.left() - 4 - kEditSize, midY - kEditSize / 2, kEditSize, kEditSize);
    const int textLeft = check.right() + 1 + kGap;
    const QRect text(
        textLeft, card.top() + kPadY, edit.left() - kGap / 2 - textLeft, card.height() - 2 * kPadY);
    // The card needs no mirroring, because its insets are the same on both sides.
    return {card,
            mirrored(direction, rowRect, check),
            mirrored(direction, rowRect, text),
            mirrored(direction, rowRect, edit),
            mirrored(direction, rowRect, handle)};
}

QSize SubtitleRowDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    // Only the number of warning lines varies the height. The layout is measured at a height of
    // 200 purely to get the text width, and the warning is measured 20 narrower, as `paintTexts`
    // draws it beside the icon, but never under 40.
    int missingLines = 0;
    const QString missing = index.data(SubtitleListModel::MissingTextRole).toString();
    if (!missing.isEmpty()) {
        const QRect text = geometry(QRect(0, 0, option.rect.width(), 200), Qt::LeftToRight).text;
        missingLines = row_painting::ClampedText(missing,
                                                 row_painting::smallFont(option.font),
                                                 std::max(text.width() - kIconSize, 40),
                                                 kMissingLines,
                                                 Qt::LeftToRight)
                           .lineCount();
    }
    const int height = textBlockHeight(option.font, missingLines) + 2 * kPadY + 2 * kCardMarginY;
    // The width follows the view, but is never reported below 200.
    return {std::max(option.rect.width(), 200), height};
}

SubtitleRowDelegate::RowContent SubtitleRowDelegate::contentOf(const QModelIndex &index)
{
    // The display role is the title; every other field `paintRow` draws comes from a model role,
    // so all of them are in the cache key below.
    return {index.data().toString(),
            index.data(SubtitleListModel::TimingRole).toString(),
            index.data(SubtitleListModel::MissingTextRole).toString(),
            index.data(SubtitleListModel::SelectedRole).toBool(),
            index.data(SubtitleListModel::CommentRole).toBool(),
            index.data(SubtitleListModel::ProblemRole).toString()};
}

void SubtitleRowDelegate::paint(QPainter *painter,
                                const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    // Rows are drawn once into an image and then copied: an edit or a scroll
    // step repaints mostly rows that look exactly as they did a frame ago,
    // and shaping and drawing their text is the bulk of a frame.
    const RowContent row = contentOf(index);
    // Anything that changes a row's look must be part of this key, or the old image keeps being
    // drawn. The free-text fields end with \x1f so that two different splits of the same
    // characters can't give the same key.
    const qreal ratio = painter->device()->devicePixelRatioF();
    constexpr QStyle::State lookStates
        = QStyle::State_MouseOver | QStyle::State_HasFocus | QStyle::State_Active;
    const QString key = QStringLiteral("%1x%2@%3|%4|%5%6|%7|%8\x1f%9\x1f%10\x1f")
                            .arg(option.rect.width())
                            .arg(option.rect.height())
                            .arg(ratio)
                            .arg(int(option.direction))
                            .arg(int(row.selected))
                            .arg(int(row.comment))
                            .arg(int(option.state & lookStates))
                            .arg(option.font.key(), row.timing, row.missing)
                        + row.problem + u'\x1f' + row.title;
    // On a hit only the copy and the two uncached overlays are drawn.
    if (const QPixmap *cached = m_rows.object(key)) {
        painter->drawPixmap(option.rect.topLeft(), *cached);
        paintSpellingBadge(painter, option, index);
        paintFindMark(painter, option, index);
        return;
    }
    // The image is sized in device pixels and marked with the ratio, so it copies one to one onto
    // a high-density screen.
    auto *image = new QPixmap(option.rect.size() * ratio);
    image->setDevicePixelRatio(ratio);
    image->fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image is drawn or cached.
        QPainter p(image);
        p.setFont(painter->font());
        QStyleOptionViewItem local = option;
        // The copy of the option is moved to the origin, because the image is exactly one row in
        // size.
        local.rect = QRect(QPoint(0, 0), option.rect.size());
        paintRow(&p, local, row);
    }
    // The row is drawn before it is inserted, because `QCache` deletes an object whose cost
    // exceeds its limit while inserting it.
    painter->drawPixmap(option.rect.topLeft(), *image);
    // The cost is counted in KiB at 4 bytes a pixel: a 400 by 90 row at ratio 2 is 800*180*4/1024
    // = 562.
    m_rows.insert(key, image, int(image->width() * image->height() * 4 / 1024));
    paintSpellingBadge(painter, option, index);
    paintFindMark(painter, option, index);
}

void SubtitleRowDelegate::paintSpellingBadge(QPainter *painter,
                                             const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    // Without a count function no badge is drawn. The count is looked up on every paint, so a new
    // count needs no new row image.
    if (!m_spellingCount)
        return;
    const int count = m_spellingCount(index.data(SubtitleListModel::IdRole).toString());
    const RowGeometry g = geometry(option.rect, option.direction);
    // Above the edit button and the handle, where no text runs.
    const QRect area = g.edit.united(g.handle);
    // The badge sits 4 below the card's top and is at most 16 high, or less if the edit button
    // starts sooner. For a 90-high row the edit button starts at y 28 and top is 7, so the height
    // is min(16, 21) = 16.
    const int top = g.card.top() + 4;
    paintSpellingCount(*painter,
                       QRect(area.left(), top, area.width(), std::min(16, area.top() - top)),
                       option.direction,
                       option.font,
                       count);
}

void SubtitleRowDelegate::paintFindMark(QPainter *painter,
                                        const QStyleOptionViewItem &option,
                                        const QModelIndex &index)
{
    // Drawn over the cached row: a search marks and unmarks rows without
    // repainting their text.
    if (!index.data(SubtitleListModel::FindMatchRole).toBool())
        return;
    const QRect card = geometry(option.rect, option.direction).card;
    // A 4-wide bar, 2 in from the card's leading edge and 8 short of its top and bottom;
    // `visualRect` moves it to the right edge in a right-to-left row.
    const QRect bar = QStyle::visualRect(
        option.direction, card, QRect(card.left() + 2, card.top() + 8, 4, card.height() - 16));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(AppTheme::dark().warning);
    painter->drawRoundedRect(bar, 2, 2);
    painter->restore();
}

void SubtitleRowDelegate::paintRow(QPainter *painter,
                                   const QStyleOptionViewItem &option,
                                   const RowContent &row) const
{
    const RowGeometry g = geometry(option.rect, option.direction);
    const AppThemeData &theme = AppTheme::dark();
    painter->save();
    paintCard(painter, g.card, option, row.selected);
    row_painting::drawCheckBox(
        painter, g.check, row.selected, theme.primary, theme.onPrimary, theme.onSurfaceVariant);
    paintTexts(painter, g.text, option, row);
    // `center()` of a 32-pixel rect rounds down to left + 15, so subtracting 9 rather than 10
    // leaves the 20-pixel icon 6 pixels clear on each side.
    const QRect editIcon(g.edit.center() - QPoint(kIconSize / 2 - 1, kIconSize / 2 - 1),
                         QSize(kIconSize, kIconSize));
    const qreal ratio = painter->device()->devicePixelRatioF();
    painter->drawPixmap(editIcon, icon("edit", theme.onSurfaceVariant, kIconSize, ratio));
    const QRect handleIcon(g.handle.center() - QPoint(kIconSize / 2 - 1, kIconSize / 2 - 1),
                           QSize(kIconSize, kIconSize));
    painter->drawPixmap(handleIcon, icon("drag_indicator", theme.outline, kIconSize, ratio));
    painter->restore();
}

void SubtitleRowDelegate::paintCard(QPainter *painter,
                                    const QRect &card,
                                    const QStyleOptionViewItem &option,
                                    bool selected) const
{
    // Antialiased rounded outlines are the dearest part of a row, and every
    // row's card has the same size: each look is drawn once, then copied.
    const bool hover = !selected && (option.state & QStyle::State_MouseOver);
    const bool focus = (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_Active);
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QString key = QStringLiteral("card:%1x%2@%3:%4%5%6")
                            .arg(card.width())
                            .arg(card.height())
                            .arg(ratio)
                            .arg(int(selected))
                            .arg(int(hover))
                            .arg(int(focus));
    // Cards share `m_icons` with the icons. Once it holds more than 64 entries it is emptied,
    // icons included, and they are drawn again on demand.
    auto found = m_icons.constFind(key);
    if (found == m_icons.cend()) {
        if (m_icons.size() > 64)
            m_icons.clear(); // cards of old widths after resizing
        QPixmap pixmap(card.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        drawCard(&p, QRect(QPoint(0, 0), card.size()), selected, hover, focus);
        // The painter is ended before the pixmap is copied into the cache.
        p.end();
        found = m_icons.insert(key, pixmap);
    }
    painter->drawPixmap(card.topLeft(), *found);
}

void SubtitleRowDelegate::drawCard(
    QPainter *painter, const QRect &card, bool selected, bool hover, bool focus)
{
    const AppThemeData &theme = AppTheme::dark();
    QColor fill = theme.background;
    QColor border = theme.outline;
    border.setAlphaF(0.25);
    if (selected) {
        fill = theme.primary;
        fill.setAlphaF(0.15);
        border = theme.primary;
    } else if (hover) {
        fill = theme.surfaceHigh;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(border, 1));
    painter->setBrush(fill);
    // Insetting by half a pixel puts the 1-pixel pen on pixel centres, so the outline stays inside
    // the card and sharp.
    painter->drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    if (focus) {
        QColor ring = theme.primary;
        ring.setAlphaF(0.7);
        painter->setPen(QPen(ring, 2, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(card).adjusted(2, 2, -2, -2), kRadius - 2, kRadius - 2);
    }
}

void SubtitleRowDelegate::paintTexts(QPainter *painter,
                                     const QRect &text,
                                     const QStyleOptionViewItem &option,
                                     const RowContent &row) const
{
    const AppThemeData &theme = AppTheme::dark();
    const bool comment = row.comment;
    const QString &missing = row.missing;
    QFont title = row_painting::titleFont(option.font);
    title.setItalic(comment); // with the dim colour and the marker: not shown by renderers
    const QFont small = row_painting::smallFont(option.font);
    const QFontMetrics smallMetrics(small);
    // Title layouts come from the `m_layouts` cache, keyed on font, width, line count, direction
    // and screen.
    const row_painting::ClampedText &titleText = clamped(row.title,
                                                         title,
                                                         text.width(),
                                                         kTitleLines,
                                                         option.direction,
                                                         painter->device());
    const row_painting::ClampedText *warningText = nullptr;
    // The block is the title, a gap, one line of times and, if there is one, a gap and the
    // warning.
    int content = titleText.height() + kLineGap + smallMetrics.lineSpacing();
    if (!missing.isEmpty()) {
        warningText = &clamped(missing,
                               small,
                               text.width() - kIconSize,
                               kMissingLines,
                               option.direction,
                               painter->device());
        content += kLineGap + warningText->height();
    }
    // Short titles leave the block centred rather than hanging at the top.
    int y = text.top() + std::max(0, (text.height() - content) / 2);
    painter->setLayoutDirection(option.direction);

    painter->setPen(comment ? theme.onSurfaceVariant : theme.onSurface);
    titleText.draw(painter, QPoint(text.left(), y));
    y += titleText.height();
    y += kLineGap;

    QRect timing(text.left(), y, text.width(), smallMetrics.lineSpacing());
    if (comment) {
        const int used = paintCommentMarker(painter, timing, small, option.direction);
        // The marker takes the leading end of the line, so the times start after it.
        timing = option.direction == Qt::RightToLeft ? timing.adjusted(0, 0, -used, 0)
                                                     : timing.adjusted(used, 0, 0, 0);
    }
    // The style name after the times gives way first, to the problem badge
    // or to a narrow row; the times keep at least half the line.
    const QString times = row.timing.section(subtitle_row::kStyleSeparator, 0, 0);
    const int timesWidth = smallMetrics.horizontalAdvance(times) + 4;
    if (!row.problem.isEmpty()) {
        // The badge may take all but the times and an 8-pixel gap, and never less than half the
        // line. For a 200-wide line and times 84 wide: max(100, 108) = 108.
        const int room = std::max(timing.width() / 2, timing.width() - timesWidth - 8);
        const int used
            = paintProblemBadge(painter, timing, small, option.direction, row.problem, room);
        // The badge sits at the trailing end, so the line is shortened from that side.
        timing = option.direction == Qt::RightToLeft ? timing.adjusted(used, 0, 0, 0)
                                                     : timing.adjusted(0, 0, -used, 0);
    }
    painter->setFont(small);
    painter->setPen(theme.onSurfaceVariant);
    // Times read left to right in every language; in a right-to-left list
    // the line keeps that order and only moves to the leading side.
    const QString &shown
        = smallMetrics.horizontalAdvance(row.timing) + 4 <= timing.width() ? row.timing : times;
    painter->save();
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->drawText(timing,
                      int(QStyle::visualAlignment(option.direction, Qt::AlignLeft))
                          | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine,
                      smallMetrics.elidedText(shown, Qt::ElideRight, timing.width()));
    painter->restore();
    y += smallMetrics.lineSpacing();
    if (!warningText)
        return;

    y += kLineGap;
    const QRect missingRect(text.left(), y, text.width(), warningText->height());
    // The warning icon sits at the leading end, centred on the first warning line.
    const QRect warningIcon
        = mirrored(option.direction,
                   missingRect,
                   QRect(missingRect.left(),
                         y + (smallMetrics.lineSpacing() - kWarningIconSize) / 2,
                         kWarningIconSize,
                         kWarningIconSize));
    painter->drawPixmap(
        warningIcon,
        icon("warning", theme.error, kWarningIconSize, painter->device()->devicePixelRatioF()));
    // The warning text starts `kIconSize` in from the leading edge, on whichever side that is.
    const QRect warning
        = mirrored(option.direction, missingRect, missingRect.adjusted(kIconSize, 0, 0, 0));
    painter->setPen(theme.error);
    warningText->draw(painter, warning.topLeft());
}

const row_painting::ClampedText &SubtitleRowDelegate::clamped(const QString &text,
                                                              const QFont &font,
                                                              int width,
                                                              int maxLines,
                                                              Qt::LayoutDirection direction,
                                                              QPaintDevice *device) const
{
    // The screen's DPI is part of the key because a layout depends on the device; without a device
    // it is 0.
    const int dpi = device ? device->logicalDpiY() : 0;
    // The fixed fields come first and end at a newline, and the free text follows, so different
    // settings can't run together into one key.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5\n")
                            .arg(font.key())
                            .arg(width)
                            .arg(maxLines)
                            .arg(int(direction))
                            .arg(dpi)
                        + text;
    if (const row_painting::ClampedText *found = m_layouts.object(key))
        return *found;
    // The cache owns the layout; the reference returned stays good only until the cache evicts it.
    auto *laidOut = new row_painting::ClampedText(text, font, width, maxLines, direction, device);
    m_layouts.insert(key, laidOut);
    return *laidOut;
}

QPixmap
SubtitleRowDelegate::icon(const char *name, const QColor &color, int size, qreal ratio) const
{
    // The key holds only the name and the ratio, not the colour or size. A later call with the
    // same name but another colour or size gets the first pixmap, so each name here is always
    // drawn with one colour and size.
    const QString key = QStringLiteral("%1@%2").arg(QLatin1String(name)).arg(ratio);
    auto found = m_icons.constFind(key);
    if (found == m_icons.cend())
        found = m_icons.insert(
            key, appIcon(QLatin1String(name), color).pixmap(QSize(size, size), ratio));
    return *found;
}

int SubtitleRowDelegate::paintCommentMarker(QPainter *painter,
                                            const QRect &line,
                                            const QFont &font,
                                            Qt::LayoutDirection direction) const
{
    // With no label there is no marker, and the returned 0 leaves the whole line to the times.
    if (m_commentLabel.isEmpty())
        return 0;
    const AppThemeData &theme = AppTheme::dark();
    QFont marker = font;
    marker.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(marker);
    // The marker is 6 pixels wider than its text on each side, and the return adds an 8-pixel gap
    // before the times.
    const int width = metrics.horizontalAdvance(m_commentLabel) + 12;
    const QRect pill
        = mirrored(direction, line, QRect(line.left(), line.top(), width, line.height()));
    QColor fill = theme.outline;
    fill.setAlphaF(0.3);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(
        QRectF(pill).adjusted(0, 1, 0, -1), line.height() / 2.0, line.height() / 2.0);
    painter->setFont(marker);
    painter->setPen(theme.onSurface);
    painter->drawText(pill, Qt::AlignCenter, m_commentLabel);
    return width + 8;
}

} // namespace kolvane

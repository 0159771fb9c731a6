/*
 * Paints the font picker's rows from model roles and turns clicks and tooltip requests on family
 * rows into actions. paint switches on the row kind: section titles and the scanning row are drawn
 * inline, and family rows go to paintFamily. A family row is laid out from its right end: the
 * delete button, then a fixed-width strip of script badges, then the check mark, with the sample
 * image or plain name filling what is left. editorEvent and helpEvent rebuild the same rectangles
 * through deleteRect, badgesRect and badgesOf, so what is hit matches what was painted.
 */
#include "features/fonts/font_row_delegate.h"

#include "common/theme/app_theme.h"
#include "common/theme/icons.h"
#include "core/l10n/current_localizations.h"
#include "features/fonts/font_picker_model.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace kolvane {

namespace {

// Horizontal padding between the row edges and its content, in pixels; kButton is the side of the
// square delete button.
constexpr int kPad = 12;
constexpr int kButton = 32;

using Kind = FontPickerModel::Kind;

// Every method branches on this value, read as an int from KindRole and cast to the enum.
Kind kindOf(const QModelIndex &index)
{
    return Kind(index.data(FontPickerModel::KindRole).toInt());
}

// Maps a script code, as printed on a badge, to the localization key of its tooltip; codes outside
// the table fall back to an empty key.
const char *scriptTooltipKey(const QString &code)
{
    // Function-local static, so the table is built once on first use.
    static const QHash<QString, const char *> keys{{"TR", "scriptTurkish"},
                                                   {"RU", "scriptCyrillic"},
                                                   {"EL", "scriptGreek"},
                                                   {"AR", "scriptArabic"},
                                                   {"JA", "scriptJapanese"},
                                                   {"ZH", "scriptChinese"}};
    return keys.value(code, "");
}

// Any section value other than "imported" or "system" gets the free-fonts title.
const char *sectionTitleKey(const QString &section)
{
    if (section == QLatin1String("imported"))
        return "fontSectionImported";
    if (section == QLatin1String("system"))
        return "fontSectionSystem";
    return "fontSectionFree";
}

// A small check mark, drawn rather than taken from the icon set, which has none.
void paintCheck(QPainter *p, const QRect &box, const QColor &color)
{
    // The three points are fractions of the box. For a 20 x 20 box at the origin they are (4,
    // 10.4), (8.4, 14.8) and (16.4, 6).
    QPainterPath path;
    path.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.52);
    path.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.74);
    path.lineTo(box.left() + box.width() * 0.82, box.top() + box.height() * 0.3);
    p->setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    p->drawPath(path);
}

// Takes the font by value, so the caller's font is untouched. The badge font is 70 % of the size
// and bold, so a 10 pt font gives 7 pt.
QFont badgeFont(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 0.7);
    font.setBold(true);
    return font;
}

// One small box per script, laid out from the end of `area`; those that do
// not fit are left out (rects stay in the order of `scripts`).
QList<QRect> badgesOf(const QRect &area, const QStringList &scripts, const QFont &font)
{
    // Example: an area 84 wide from L to L+83 with three codes whose advance is 16 each, so w =
    // 24. The boxes go at L+60..L+83, L+32..L+55 and L+4..L+27, and x ends at L-1. A fourth code
    // would not fit and would be dropped.
    const QFontMetrics fm(font);
    QList<QRect> rects(scripts.size());
    int x = area.right();
    qsizetype shown = 0;
    for (qsizetype i = scripts.size() - 1; i >= 0; --i) {
        // Each box is 8 pixels wider than its text, and neighbours are 4 pixels apart (see the x
        // update below).
        const int w = fm.horizontalAdvance(scripts[i]) + 8;
        // Breaking rather than skipping keeps the shown badges a contiguous tail of `scripts`.
        // Callers rely on this when they pair rect i with scripts[size - rects.size() + i].
        if (x - w < area.left())
            break;
        // The box is 16 pixels high and centred on the area; the +1 makes its right edge equal x.
        rects[i] = QRect(x - w + 1, area.center().y() - 8, w, 16);
        x -= w + 4;
        ++shown;
    }
    // Drops the default-constructed rects at the front, which belong to the scripts that did not
    // fit.
    return rects.mid(scripts.size() - shown);
}

} // namespace

FontRowDelegate::FontRowDelegate(CurrentLocalizations &l10n, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_l10n(l10n)
{}

// The width is nominal. The height depends on the kind: a family row is kSampleHeight plus 16,
// which is 46 for a sample height of 30.
QSize FontRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    switch (kindOf(index)) {
    case Kind::section:
        return {200, 34};
    case Kind::scanning:
        return {200, 40};
    case Kind::family:
        return {200, kSampleHeight + 16};
    }
    // Reached only for a KindRole value outside the three kinds.
    return {200, 40};
}

// A kButton square, centred vertically, whose right edge sits kPad inside the row. For a row
// spanning x 0..399 it spans 356..387. It is static and needs only the row rect.
QRect FontRowDelegate::deleteRect(const QRect &row)
{
    return QRect(
        row.right() - kPad - kButton + 1, row.center().y() - kButton / 2, kButton, kButton);
}

// A kBadgesWidth-wide strip as tall as the row. It ends 6 pixels before the delete button on
// deletable rows and kPad from the right edge otherwise. For a deletable row 0..399 it spans
// 267..350.
QRect FontRowDelegate::badgesRect(const QRect &row, bool deletable) const
{
    const int right = deletable ? deleteRect(row).left() - 6 : row.right() - kPad;
    return QRect(right - kBadgesWidth + 1, row.top(), kBadgesWidth, row.height());
}

// Paint steps change the font, pen, brush and render hints; the save/restore pair keeps these from
// leaking into the next row painted with the same painter.
void FontRowDelegate::paint(QPainter *p,
                            const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    const AppThemeData &theme = AppTheme::dark();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect r = option.rect;
    // Section and scanning rows follow the layout direction through `start`; family rows are laid
    // out from the right edge in both directions.
    const bool rtl = option.direction == Qt::RightToLeft;
    const Qt::Alignment start = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    switch (kindOf(index)) {
    case Kind::section: {
        QFont font = option.font;
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 0.85);
        p->setFont(font);
        p->setPen(theme.onSurfaceVariant);
        const QString title
            = m_l10n.text(sectionTitleKey(index.data(FontPickerModel::SectionRole).toString()));
        // The 8-pixel top inset pushes the title toward the lower part of the 34-pixel section
        // row.
        p->drawText(r.adjusted(kPad, 8, -kPad, 0), start, title.toUpper());
        break;
    }
    case Kind::scanning: {
        // A still ring with a bright arc: a small progress sign.
        const QRect ring(rtl ? r.right() - kPad - 16 : r.left() + kPad, r.center().y() - 8, 16, 16);
        p->setPen(QPen(theme.outline, 2));
        p->drawEllipse(ring);
        p->setPen(QPen(theme.primary, 2, Qt::SolidLine, Qt::RoundCap));
        // Qt arc angles are in sixteenths of a degree. The arc starts at 12 o'clock (90°) and
        // sweeps 120° clockwise, because the span is negative.
        p->drawArc(ring, 90 * 16, -120 * 16);
        p->setPen(theme.onSurfaceVariant);
        // Reserves 28 pixels on the ring's side: 16 for the ring and 12 for the gap to the text.
        const QRect text
            = rtl ? r.adjusted(kPad, 0, -kPad - 28, 0) : r.adjusted(kPad + 28, 0, -kPad, 0);
        p->drawText(text, start, m_l10n.text("systemFontsScanning"));
        break;
    }
    case Kind::family:
        paintFamily(p, option, index);
        break;
    }
    p->restore();
}

// Runs inside paint's save/restore, so it may change the pen, brush and font freely. It saves
// again only around the clip.
void FontRowDelegate::paintFamily(QPainter *p,
                                  const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const AppThemeData &theme = AppTheme::dark();
    const QRect r = option.rect;
    const bool current = index.data(FontPickerModel::CurrentRole).toBool();
    const bool deletable = index.data(FontPickerModel::DeletableRole).toBool();
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool focused = option.state & QStyle::State_HasFocus;
    // The current family takes precedence: it gets the primary colour at alpha 56. A hovered or
    // selected row that is not current gets surfaceHigh at alpha 160.
    if (current || hovered || (option.state & QStyle::State_Selected)) {
        QColor fill = current ? theme.primary : theme.surfaceHigh;
        fill.setAlpha(current ? 56 : 160);
        p->setPen(Qt::NoPen);
        p->setBrush(fill);
        p->drawRoundedRect(r.adjusted(4, 1, -4, -1), 8, 8);
    }
    // The half-pixel inset keeps the 1.5-pixel ring on the same rounded shape as the fill and
    // inside the row.
    if (focused) {
        p->setPen(QPen(theme.primary, 1.5));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(QRectF(r.adjusted(4, 1, -4, -1)).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }

    // Badges, delete and check sit at the end; the sample takes the rest.
    const QRect badges = badgesRect(r, deletable);
    // The sample stops 8 pixels before the badge strip even when the row has no badges.
    int sampleRight = badges.left() - 8;
    if (deletable) {
        // The icon is drawn 6 pixels inside the 32-pixel button, so it is 20 x 20.
        appIcon(QStringLiteral("delete"), theme.onSurfaceVariant)
            .paint(p, deleteRect(r).adjusted(6, 6, -6, -6));
    }
    const QStringList scripts = index.data(FontPickerModel::ScriptsRole).toStringList();
    const QFont small = badgeFont(option.font);
    p->setFont(small);
    const QList<QRect> badgeRects = badgesOf(badges, scripts, small);
    // x follows the left-most drawn badge minus 4. With no badges it stays at the strip's right
    // edge, so the check mark sits at the strip's end.
    int x = badges.right();
    for (qsizetype i = 0; i < badgeRects.size(); ++i) {
        const QRect &badge = badgeRects[i];
        p->setPen(QPen(theme.outline, 1));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(QRectF(badge).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p->setPen(theme.onSurfaceVariant);
        // Badge i belongs to the i-th code of the tail that fit (see badgesOf).
        p->drawText(badge, Qt::AlignCenter, scripts[scripts.size() - badgeRects.size() + i]);
        x = std::min(x, badge.left() - 4);
    }
    if (current) {
        // A 20 x 20 check ending 2 pixels before x. The sample must then end 6 pixels before the
        // check, if that is further left than the badge limit.
        const QRect check(x - 22, r.center().y() - 10, 20, 20);
        paintCheck(p, check, theme.primary);
        sampleRight = std::min(sampleRight, check.left() - 6);
    }

    // A box kSampleHeight tall, centred on the row, from the left padding to sampleRight. Its
    // width is clamped to 0 when the row is too narrow.
    const QRect sampleBox(r.left() + kPad,
                          r.center().y() - kSampleHeight / 2,
                          std::max(0, sampleRight - r.left() - kPad),
                          kSampleHeight);
    const QImage sample = index.data(FontPickerModel::SampleRole).value<QImage>();
    if (!sample.isNull()) {
        // The whole 960 x 64 sample frame scales to the row's height, so every
        // family's name sits on the same line at the same size.
        const double scale = double(kSampleHeight) / FontSampleCache::kFrameHeight;
        // The rect in frame coordinates where the sample image belongs. The whole image is scaled
        // into that rect moved into the box, so a rect at x = 10 lands about 4.7 pixels into the
        // box.
        const QRect at = index.data(FontPickerModel::SampleRectRole).toRect();
        p->save();
        // The clip keeps a wide sample from running under the badges or the check.
        p->setClipRect(sampleBox);
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF target(sampleBox.left() + at.x() * scale,
                            sampleBox.top() + at.y() * scale,
                            at.width() * scale,
                            at.height() * scale);
        p->drawImage(target, sample);
        p->restore();
        // The plain name below is drawn only while the row has no sample image.
        return;
    }
    QFont plain = option.font;
    // The fallback uses a fixed 15-pixel font, and the name is elided at the right to fit the box.
    plain.setPixelSize(15);
    p->setFont(plain);
    p->setPen(theme.onSurface);
    const QString name = index.data(Qt::DisplayRole).toString();
    p->drawText(sampleBox,
                Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(plain).elidedText(name, Qt::ElideRight, sampleBox.width()));
}

// Acts only on left-button releases over family rows. It returns false for everything else, so
// those events are not consumed.
bool FontRowDelegate::editorEvent(QEvent *event,
                                  QAbstractItemModel *,
                                  const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease || kindOf(index) != Kind::family)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QString family = index.data(Qt::DisplayRole).toString();
    // The delete area counts only on deletable rows; a click in the same place on any other row
    // chooses the family.
    if (index.data(FontPickerModel::DeletableRole).toBool()
        && deleteRect(option.rect).contains(mouse->position().toPoint()))
        emit deleteRequested(family);
    else
        emit chosen(family);
    return true;
}

// Non-family rows use the base tooltip handling. On a family row the tip is the family name, or
// the delete label over the button, and the script name over a badge overrides both.
bool FontRowDelegate::helpEvent(QHelpEvent *event,
                                QAbstractItemView *view,
                                const QStyleOptionViewItem &option,
                                const QModelIndex &index)
{
    if (kindOf(index) != Kind::family)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString tip;
    const QRect r = option.rect;
    if (index.data(FontPickerModel::DeletableRole).toBool() && deleteRect(r).contains(event->pos()))
        tip = m_l10n.text("delete");
    else
        tip = index.data(Qt::DisplayRole).toString();
    const QStringList scripts = index.data(FontPickerModel::ScriptsRole).toStringList();
    // Rebuilds the badges with the same rect, font and codes that paintFamily used, so the hit
    // areas match the drawn boxes.
    const QList<QRect> badges
        = badgesOf(badgesRect(r, index.data(FontPickerModel::DeletableRole).toBool()),
                   scripts,
                   badgeFont(option.font));
    // The number of leading codes that got no badge, used to map badge i back to its script code.
    const qsizetype skipped = scripts.size() - badges.size();
    for (qsizetype i = 0; i < badges.size(); ++i) {
        if (badges[i].contains(event->pos()))
            tip = m_l10n.text(scriptTooltipKey(scripts[skipped + i]));
    }
    // Shown against the view. Returning true marks the request as handled, even when the tip is
    // only the name.
    QToolTip::showText(event->globalPos(), tip, view);
    return true;
}

} // namespace kolvane

/*
 * Paints the checkable button as a rounded track with a round knob in the dark theme's colours,
 * inside the fixed 44 by 26 box that its size hint gives.
 */
#include "features/style_editor/toggle_switch.h"

#include "common/theme/app_theme.h"

#include <QPainter>

namespace kolvane {

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The size is fixed to the hint, so the insets and radii below always work on a 44 by 26
    // rectangle.
    setFixedSize(sizeHint());
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    const AppThemeData &theme = AppTheme::dark();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The opacity dims the track, the knob and the focus ring alike.
    if (!isEnabled())
        painter.setOpacity(0.38);
    // With the 44 by 26 box the track is 40 by 20 at (2, 3), so its radius is 10 and its ends are
    // full half circles.
    const QRectF track = QRectF(rect()).adjusted(2, 3, -2, -3);
    const qreal radius = track.height() / 2;
    painter.setPen(isChecked() ? Qt::NoPen : QPen(theme.outline, 1.5));
    painter.setBrush(isChecked() ? theme.primary : theme.surfaceHigh);
    painter.drawRoundedRect(track, radius, radius);
    // With a 20 px track the knob is 14 px across when on and 10 px when off.
    const qreal knob = isChecked() ? track.height() - 6 : track.height() - 10;
    // The knob sits at the start when off: the right in right-to-left layouts.
    const bool atEnd = isChecked() != (layoutDirection() == Qt::RightToLeft);
    // The centre sits one radius in from the track's end, so the knob is concentric with the
    // rounded cap.
    const qreal cx = atEnd ? track.right() - radius : track.left() + radius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? theme.onPrimary : theme.outline);
    painter.drawEllipse(QPointF(cx, track.center().y()), knob / 2, knob / 2);
    if (hasFocus()) {
        painter.setPen(QPen(theme.primary, 1));
        painter.setBrush(Qt::NoBrush);
        // The focus ring follows the whole widget rather than the track; 13 is half of the 26 px
        // height.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 13, 13);
    }
}

} // namespace kolvane

/*
 * Draws and picks a numpad alignment from 1 to 9 (7 8 9 top, 1 2 3 bottom). The diagram marks
 * where the text sits inside a small frame, and `alignmentArrow` paints an arrow pointing there.
 * `AlignmentMenu` is a pop-up grid of checkable cells that emits `chosen`. `AlignmentField` paints
 * an outlined field with its label, places the diagram and the arrow, and opens or closes the
 * menu. It forwards the menu's `chosen` but does not change itself: the receiver must call
 * `setAlignment`, which passes the value on to both the diagram and the menu.
 */
#include "features/style_editor/alignment_field.h"

#include "common/theme/app_theme.h"
#include "common/theme/theme_styles.h"
#include "core/l10n/current_localizations.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include <cmath>

namespace kolvane {
namespace {

// The diagram's size matches the 32 by 22 frame the header describes; `kCell` is the side of each
// cell in the menu.
constexpr QSize kDiagram{32, 22};
constexpr int kCell = 48;
constexpr int kFieldHeight = 52;

bool validAlignment(int alignment)
{
    return alignment >= 1 && alignment <= 9;
}

// The direction of a numpad position from the centre, y pointing down.
QPointF directionOf(int alignment)
{
    if (!validAlignment(alignment))
        alignment = 2;
    // For alignment 9, column 2 and row 2 give (1, -1), up and to the right; for 2, (0, 1) points
    // straight down.
    const int column = (alignment - 1) % 3; // 0 left .. 2 right
    const int row = (alignment - 1) / 3;    // 0 bottom .. 2 top
    return {double(column - 1), double(1 - row)};
}

} // namespace

AlignmentDiagram::AlignmentDiagram(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kDiagram);
    // Clicks pass through the diagram to the field beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AlignmentDiagram::setAlignment(int alignment)
{
    m_alignment = alignment;
    update();
}

QRect AlignmentDiagram::barRect(int alignment)
{
    // Adding 3 before the second `% 3` keeps the column in 0 to 2 for values below 1; alignment 0
    // gives -1 + 3, so the right column.
    const int column = ((alignment - 1) % 3 + 3) % 3;
    // x is 3 + column × 8, so 3, 11 or 19; a 10-wide bar then leaves 3 px on each side.
    const int x = 3 + column * (kDiagram.width() - 6 - 10) / 2;
    const int y = alignment >= 7   ? 3
                  : alignment >= 4 ? (kDiagram.height() - 4) / 2
                                   : kDiagram.height() - 3 - 4;
    return {x, y, 10, 4};
}

void AlignmentDiagram::paintEvent(QPaintEvent *)
{
    const AppThemeData &theme = AppTheme::dark();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.38);
    painter.setPen(QPen(theme.outline, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1 px outline on whole pixels.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.primary);
    // The picture is of the screen: left stays left in every language.
    painter.drawRoundedRect(barRect(m_alignment), 1.5, 1.5);
}

QIcon alignmentArrow(int alignment, const QColor &colour)
{
    constexpr int size = 48;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    // The centre gets a dot because its direction is the zero vector, which could not be
    // normalised below.
    if (alignment == 5) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(centre, 6, 6);
        return QIcon(pixmap);
    }
    QPointF dir = directionOf(alignment);
    // Normalising makes diagonal arrows as long as straight ones; a diagonal has length √2 before
    // this.
    dir /= std::hypot(dir.x(), dir.y());
    const QPointF tip = centre + dir * 14;
    const QPointF tail = centre - dir * 14;
    // `side` is perpendicular to the direction and spreads the arrowhead.
    const QPointF side(-dir.y(), dir.x());
    painter.setPen(QPen(colour, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft stops 3 px short of the tip, so its round cap does not poke through the point.
    painter.drawLine(tail, tip - dir * 3);
    QPainterPath head;
    head.moveTo(tip);
    // The head is a triangle reaching 11 px back from the tip and 9 px to each side.
    head.lineTo(tip - dir * 11 + side * 9);
    head.lineTo(tip - dir * 11 - side * 9);
    head.closeSubpath();
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(head);
    return QIcon(pixmap);
}

AlignmentMenu::AlignmentMenu(QWidget *parent)
    : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("alignment-menu"));
    setLayoutDirection(Qt::LeftToRight); // positions on the screen, not in the text
    setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(4);
    for (int alignment = 1; alignment <= 9; ++alignment) {
        auto *cell = new QToolButton;
        cell->setObjectName(QStringLiteral("align-%1").arg(alignment));
        cell->setFixedSize(kCell, kCell);
        cell->setIconSize(QSize(24, 24));
        cell->setAutoRaise(true);
        cell->setCheckable(true);
        connect(cell, &QToolButton::clicked, this, [this, alignment] {
            hide();
            emit chosen(alignment);
        });
        // Row 2 − (alignment − 1) / 3 puts 7 to 9 on top; for example, 4 goes to row 1, column 0.
        grid->addWidget(cell, 2 - (alignment - 1) / 3, (alignment - 1) % 3);
        m_cells.append(cell);
    }
    applyThemeStyle(*this, ThemeStyle::alignmentMenu);
    setCurrent(2);
}

void AlignmentMenu::setCurrent(int alignment)
{
    const AppThemeData &theme = AppTheme::dark();
    for (int i = 0; i < m_cells.size(); ++i) {
        // The checked cell's arrow uses the on-primary colour, so it reads against the checked
        // background.
        const bool current = i + 1 == alignment;
        m_cells[i]->setChecked(current);
        m_cells[i]->setIcon(alignmentArrow(i + 1, current ? theme.onPrimary : theme.onSurface));
    }
}

QToolButton *AlignmentMenu::cell(int alignment) const
{
    // `value` returns null outside 1 to 9; `toggleMenu` checks for that.
    return m_cells.value(alignment - 1);
}

void AlignmentMenu::setCellNames(const QString &alignment)
{
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setAccessibleName(alignment + QLatin1Char(' ') + QString::number(i + 1));
}

AlignmentField::AlignmentField(const CurrentLocalizations &l10n, QWidget *parent)
    : QAbstractButton(parent)
    , m_l10n(l10n)
    , m_diagram(new AlignmentDiagram(this))
    , m_menu(new AlignmentMenu(this))
{
    setObjectName(QStringLiteral("alignment-field"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The menu's choice is only re-emitted, so the shown alignment changes when a receiver calls
    // `setAlignment`.
    connect(this, &QAbstractButton::clicked, this, &AlignmentField::toggleMenu);
    connect(m_menu, &AlignmentMenu::chosen, this, &AlignmentField::chosen);
    connect(&m_l10n, &CurrentLocalizations::changed, this, &AlignmentField::retranslate);
    retranslate();
}

QSize AlignmentField::sizeHint() const
{
    return {160, kFieldHeight};
}

void AlignmentField::setAlignment(int alignment)
{
    m_alignment = alignment;
    m_diagram->setAlignment(alignment);
    m_menu->setCurrent(alignment);
    setAccessibleDescription(QString::number(alignment));
    update();
}

void AlignmentField::toggleMenu()
{
    if (m_menu->isVisible()) {
        m_menu->hide();
        return;
    }
    // The menu is sized first, so its width is known when right-to-left layouts line up its right
    // edge with the field's.
    m_menu->adjustSize();
    const QPoint below = mapToGlobal(QPoint(0, height() + 4));
    m_menu->move(layoutDirection() == Qt::RightToLeft ? below + QPoint(width() - m_menu->width(), 0)
                                                      : below);
    m_menu->show();
    if (QToolButton *current = m_menu->cell(m_alignment))
        current->setFocus();
}

void AlignmentField::paintEvent(QPaintEvent *)
{
    const AppThemeData &theme = AppTheme::dark();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.38);
    // The 8 px top inset leaves room for the label, which sits across the top edge.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 8.5, -0.5, -0.5);
    painter.setPen(QPen(hasFocus() ? theme.primary : theme.outline, hasFocus() ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 6, 6);

    // The label sits on the frame's top edge, as in an outlined text field.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    const QFontMetrics metrics(small);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The label gets 4 px of padding on each side. Filling it with the surface colour hides the
    // frame line behind the text.
    const int labelWidth = metrics.horizontalAdvance(text()) + 8;
    const QRect label(rtl ? width() - 10 - labelWidth : 10, 0, labelWidth, metrics.height());
    painter.fillRect(label, theme.surface); // the pane's card colour
    painter.setFont(small);
    painter.setPen(hasFocus() ? theme.primary : theme.onSurfaceVariant);
    painter.drawText(label, Qt::AlignCenter, text());

    const int middle = int(frame.center().y());
    const int start = rtl ? width() - 14 - kDiagram.width() : 14;
    // The diagram is moved on every paint, so it follows resizes and the layout direction.
    m_diagram->move(start, middle - kDiagram.height() / 2);
    // The arrow follows the diagram in reading order, 8 px away.
    const QRect arrow(rtl ? start - 8 - 24 : start + kDiagram.width() + 8, middle - 12, 24, 24);
    alignmentArrow(m_alignment, theme.onSurface).paint(&painter, arrow);

    // The drop-down mark at the end.
    const qreal x = rtl ? 18 : width() - 18;
    QPainterPath mark;
    mark.moveTo(x - 5, middle - 2);
    mark.lineTo(x + 5, middle - 2);
    mark.lineTo(x, middle + 3);
    mark.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.onSurfaceVariant);
    painter.drawPath(mark);
}

void AlignmentField::retranslate()
{
    setText(m_l10n.text("alignment"));
    setAccessibleName(m_l10n.text("alignment"));
    // The menu cells are renamed too, because their names embed the localised word.
    m_menu->setCellNames(m_l10n.text("alignment"));
    update();
}

} // namespace kolvane

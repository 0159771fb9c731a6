/*
 * Builds the empty-list placeholder. A column of badge, title, message and optional button sits
 * between two equal stretches inside a borderless, resizable scroll area, so the column stays
 * centred when there is room and scrolls when there is not. The badge pixmap is painted once, when
 * the widget is built. The two labels are kept so that setTexts can change their text later.
 */
#include "common/widgets/empty_state.h"

#include "common/theme/app_theme.h"
#include "common/theme/theme_styles.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kolvane {
namespace {

// 64 x 64 circle in the seed colour at 12 % with the icon at 32 in the seed colour.
QPixmap badge(const QIcon &icon, qreal dpr)
{
    // The pixmap is allocated in device pixels; setting its ratio lets the drawing below use 64
    // logical units.
    QPixmap pm(QSize(64, 64) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = AppTheme::dark().seed;
    fill.setAlphaF(0.12);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(0, 0, 64, 64));
    if (!icon.isNull()) {
        QPixmap glyph = icon.pixmap(QSize(32, 32), dpr);
        QPainter gp(&glyph);
        // SourceIn keeps the glyph's alpha and replaces its colours with the seed colour, which
        // tints the icon in one colour.
        gp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        gp.fillRect(glyph.rect(), AppTheme::dark().seed);
        gp.end();
        // (64 − 32) / 2 = 16 centres the 32 px glyph in the circle.
        p.drawPixmap(QPointF(16, 16), glyph);
    }
    return pm;
}

} // namespace

EmptyState::EmptyState(const QIcon &icon, const QString &title, const QString &message,
                       QPushButton *action, QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(title))
    , m_message(new QLabel(message))
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    // Paired with the stretch after the last item, this centres the column vertically.
    column->addStretch(1);

    auto *circle = new QLabel;
    // The device pixel ratio is read once, here; the badge is not redrawn afterwards.
    circle->setPixmap(badge(icon, devicePixelRatioF()));
    circle->setFixedSize(64, 64);
    column->addWidget(circle, 0, Qt::AlignHCenter);

    column->addSpacing(16);
    QFont titleFont = font();
    titleFont.setPointSizeF(16);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    applyThemeStyle(*m_title, ThemeStyle::emptyStateTitle);
    m_title->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_title, 0, Qt::AlignHCenter);

    column->addSpacing(6);
    QFont messageFont = font();
    messageFont.setPointSizeF(13);
    m_message->setFont(messageFont);
    applyThemeStyle(*m_message, ThemeStyle::emptyStateMessage);
    m_message->setAlignment(Qt::AlignHCenter);
    // Wrapping keeps a long message inside the width instead of widening the page.
    m_message->setWordWrap(true);
    column->addWidget(m_message, 0, Qt::AlignHCenter);

    // Without an action, the message is the last item.
    if (action) {
        column->addSpacing(16);
        column->addWidget(action, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setWidget(content);
    // A resizable widget fills the viewport, so the stretches have room to centre the column.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Only the scroll area and the page it shows are see-through; an
    // unscoped rule would also reach the action button and hide its fill.
    scroll->setObjectName(QStringLiteral("emptyStateScroll"));
    // Matches #emptyStateContent in the style that emptyStateScroll applies.
    content->setObjectName(QStringLiteral("emptyStateContent"));
    applyThemeStyle(*scroll, ThemeStyle::emptyStateScroll);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

void EmptyState::setTexts(const QString &title, const QString &message)
{
    m_title->setText(title);
    m_message->setText(message);
}

} // namespace kolvane

#include "features/editor_screen/preview_column.h"

#include "common/layout/editor_layout.h"

#include <QVBoxLayout>

namespace kolvane {

QWidget *makePlace(const char *name)
{
    auto *place = new QWidget;
    place->setObjectName(QString::fromLatin1(name));
    auto *layout = new QVBoxLayout(place);
    layout->setContentsMargins(0, 0, 0, 0);
    return place;
}

void moveInto(QWidget *place, QWidget *pane)
{
    if (!pane || pane->parentWidget() == place)
        return;
    const bool hidden = pane->isHidden() && pane->testAttribute(Qt::WA_WState_ExplicitShowHide);
    place->layout()->addWidget(pane);
    // Qt would show the moved widget only on the next turn of the event loop.
    pane->setVisible(!hidden);
}

PreviewColumn::PreviewColumn(QWidget *parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
    , m_previewPlace(makePlace("previewPlace"))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(m_previewPlace, 1);
}

void PreviewColumn::setReserve(std::optional<int> reserve)
{
    m_reserve = reserve;
    capPreview();
}

void PreviewColumn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    capPreview();
}

// The preview's height follows the column's, so it must not also hold the
// column up: counted at its current height, it would let the window shrink
// only a few pixels at a time.
QSize PreviewColumn::minimumSizeHint() const
{
    QSize size = QWidget::minimumSizeHint();
    if (m_reserve)
        size.setHeight(size.height() - m_previewPlace->minimumHeight()
                       + previewHeightFor(0, *m_reserve));
    return size;
}

void PreviewColumn::capPreview()
{
    if (m_reserve) {
        m_previewPlace->setFixedHeight(previewHeightFor(height(), *m_reserve));
        m_column->setStretchFactor(m_previewPlace, 0);
    } else {
        m_previewPlace->setMinimumHeight(0);
        m_previewPlace->setMaximumHeight(QWIDGETSIZE_MAX);
        m_column->setStretchFactor(m_previewPlace, 1);
    }
}

} // namespace kolvane

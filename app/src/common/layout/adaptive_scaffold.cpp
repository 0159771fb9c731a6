/*
 * Shows one of two children kept in a stacked layout: the wide one while the top-level window
 * passes Responsive::isWide, else the narrow one. The pick runs at construction, on each show and
 * on each resize of the window, which is watched through an event filter that moves to whichever
 * window holds the widget when it is shown.
 */
#include "common/layout/adaptive_scaffold.h"

#include "common/layout/responsive.h"

#include <QEvent>
#include <QStackedLayout>

namespace kolvane {

AdaptiveScaffold::AdaptiveScaffold(QWidget *narrow, QWidget *wide, QWidget *parent)
    : QWidget(parent)
    , m_stack(new QStackedLayout(this))
    , m_narrow(narrow)
    , m_wide(wide)
{
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_narrow);
    m_stack->addWidget(m_wide);
    pickLayout();
}

QWidget *AdaptiveScaffold::current() const
{
    return m_stack->currentWidget();
}

void AdaptiveScaffold::showEvent(QShowEvent *event)
{
    // The top-level window is only known once we are shown inside it.
    if (window() != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    pickLayout();
    QWidget::showEvent(event);
}

bool AdaptiveScaffold::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        pickLayout();
    // The base result is returned, so the resize still reaches the window as usual.
    return QWidget::eventFilter(watched, event);
}

void AdaptiveScaffold::pickLayout()
{
    m_stack->setCurrentWidget(Responsive::isWide(this) ? m_wide : m_narrow);
}

} // namespace kolvane

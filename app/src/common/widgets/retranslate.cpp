/*
 * Runs a callback once, then again on every LanguageChange event sent to a widget, by installing a
 * child QObject as that widget's event filter.
 */
#include "common/widgets/retranslate.h"

#include <QEvent>
#include <QWidget>

namespace kolvane {
namespace {

class LanguageChangeHook : public QObject
{
public:
    // The hook is the widget's child, so it is deleted along with the widget and needs no other
    // owner.
    LanguageChangeHook(QWidget *widget, std::function<void()> apply)
        : QObject(widget)
        , m_apply(std::move(apply))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_apply();
        // The event is never consumed, so the widget still handles LanguageChange itself.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_apply;
};

} // namespace

void retranslateOnLanguageChange(QWidget *widget, std::function<void()> apply)
{
    apply();
    new LanguageChangeHook(widget, std::move(apply));
}

} // namespace kolvane

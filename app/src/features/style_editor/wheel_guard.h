#pragma once

#include <QWheelEvent>

#include <utility>

namespace kolvane {

// A control inside a scrolling pane that leaves the wheel to the pane unless
// the user has focused it: scrolling past a slider must not change a line.
template<typename Control> class WheelGuarded : public Control
{
public:
    // Strong focus: a wheel turned over the control must not focus it.
    template<typename... Args>
    explicit WheelGuarded(Args &&...args)
        : Control(std::forward<Args>(args)...)
    {
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (this->hasFocus())
            Control::wheelEvent(event);
        else
            event->ignore();
    }
};

} // namespace kolvane

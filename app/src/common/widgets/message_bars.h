#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace kolvane {

// One message for the bar at the bottom of the editor screen.
struct MessageBar
{
    QString text;
    // Empty: the bar has no action button.
    QString actionLabel{};
    std::function<void()> action{};
    // A persistent bar stays until it is dismissed, its action is used or
    // another bar replaces it; otherwise it goes after a few seconds.
    bool persistent = false;
    // Set: the bar also goes when this object is destroyed, so an offer that
    // no longer stands is taken off the screen.
    QPointer<QObject> boundTo{};
};

// Where panes show message bars. The editor screen owns the one real host;
// panes get it by reference and never know where it is drawn.
class MessageBars
{
public:
    virtual ~MessageBars() = default;
    // Replaces the bar that is shown, if any.
    virtual void show(MessageBar bar) = 0;
};

} // namespace kolvane

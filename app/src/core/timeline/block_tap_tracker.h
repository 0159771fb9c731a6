#pragma once

#include <QPointF>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace kolvane {

class TimerHandle;
class Timers;

// Tells a double tap on a block from two single taps: the second tap must land
// on the same block, within 100 pixels of the first, while the 300 ms timer
// started by the first was still running at its pointer down.
class BlockTapTracker
{
public:
    static constexpr std::chrono::milliseconds kDoubleTapTimeout{300};
    static constexpr double kDoubleTapSlop = 100.0;

    enum class Tap { single, doubleTap };

    explicit BlockTapTracker(Timers &timers);
    ~BlockTapTracker();

    void pointerDown(QPointF position);
    // A block gesture or a drag of the surface breaks a double tap.
    void forgetLastTap() { m_lastTap.reset(); }
    [[nodiscard]] Tap blockTapped(const QString &id);
    void cancel();

private:
    struct LastTap
    {
        QPointF position;
        QString id;
    };

    Timers &m_timers;
    std::optional<QPointF> m_lastDown;
    std::optional<LastTap> m_lastTap;
    std::unique_ptr<TimerHandle> m_timer;
    bool m_timerFired = false;
    bool m_timerRunningAtDown = false;
};

} // namespace kolvane

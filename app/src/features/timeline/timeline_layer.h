#pragma once

#include "core/timeline/timeline_layers.h"

#include <QFont>
#include <QRectF>

#include <chrono>
#include <functional>

class QPainter;

namespace kolvane {

// What every layer sees of the timeline when it draws.
struct TimelineView
{
    std::chrono::microseconds playhead{0};
    std::chrono::microseconds length{0};
    double pps = 0;
    double width = 0;
    qint64 bucket = 0;
    double stripShift = 0; // widget x of the strip's left edge
    QRectF track;          // the lane area, in widget coordinates
    double laneScroll = 0;
    qreal dpr = 1;
    QFont font;
};

// One picture of the timeline. A layer that keeps a cached picture draws it
// in render(), called before a paint when an input it depends on changed;
// paint() puts the visible window of it on screen and runs every frame, so
// it does constant or visible-only work.
class TimelineLayer
{
public:
    virtual ~TimelineLayer() = default;
    virtual void render(const TimelineView &) {}
    virtual void paint(QPainter &p, const TimelineView &view) = 0;
};

// A layer made of two functions, for the widget's own pictures.
class FunctionLayer final : public TimelineLayer
{
public:
    FunctionLayer(std::function<void()> render, std::function<void(QPainter &)> paint)
        : m_render(std::move(render))
        , m_paint(std::move(paint))
    {}
    void render(const TimelineView &) override
    {
        if (m_render)
            m_render();
    }
    void paint(QPainter &p, const TimelineView &) override { m_paint(p); }

private:
    std::function<void()> m_render;
    std::function<void(QPainter &)> m_paint;
};

} // namespace kolvane

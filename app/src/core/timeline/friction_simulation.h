#pragma once

namespace kolvane {

// A value slowing down under friction: after t seconds its velocity is
// v0 * drag^t. Used for flings, in seconds of media time.
class FrictionSimulation
{
public:
    static constexpr double kDefaultDrag = 0.135;
    // Below this speed (units per second) the motion counts as over.
    static constexpr double kSpeedTolerance = 0.001;

    FrictionSimulation(double drag, double position, double velocity);

    [[nodiscard]] double x(double t) const;
    [[nodiscard]] double dx(double t) const;
    [[nodiscard]] bool isDone(double t) const;

private:
    double m_drag;
    double m_logDrag;
    double m_x0;
    double m_v0;
};

} // namespace kolvane

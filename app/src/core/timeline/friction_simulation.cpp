/*
 * Closed-form motion under friction. Velocity decays as v0 * drag^t, position is x0 plus its
 * integral from 0, and the logarithm of drag is cached once at construction.
 */
#include "core/timeline/friction_simulation.h"

#include <cmath>

namespace kolvane {

FrictionSimulation::FrictionSimulation(double drag, double position, double velocity)
    : m_drag(drag)
    , m_logDrag(std::log(drag))
    , m_x0(position)
    , m_v0(velocity)
{}

double FrictionSimulation::x(double t) const
{
    // The integral of v0 * drag^s over [0, t], which gives x0 at t = 0; drag must be positive and
    // not 1.
    return m_x0 + m_v0 * (std::pow(m_drag, t) - 1.0) / m_logDrag;
}

double FrictionSimulation::dx(double t) const
{
    return m_v0 * std::pow(m_drag, t);
}

bool FrictionSimulation::isDone(double t) const
{
    return std::abs(dx(t)) < kSpeedTolerance;
}

} // namespace kolvane

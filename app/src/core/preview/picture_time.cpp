#include "core/preview/picture_time.h"

#include <algorithm>
#include <cmath>

namespace kolvane {
namespace {

template<typename Keep>
std::optional<double> smallest(const std::deque<PictureTime::Offset> &offsets, Keep keep)
{
    std::optional<double> least;
    for (const auto &o : offsets)
        if (keep(o) && (!least || o.value < *least))
            least = o.value;
    return least;
}

} // namespace

PictureTime::Microseconds PictureTime::pictureAt(Microseconds position,
                                                 std::optional<Due> due,
                                                 double speed,
                                                 Microseconds frame)
{
    if (!due || speed <= 0 || frame <= Microseconds(0))
        return position;
    const double dueInVideo = double(due->due.count()) * speed;
    const Offset offset{double(position.count()) - dueInVideo, due->now < due->due + frame};
    const auto any = [](const Offset &) {
        return true;
    };
    // A jump of several frames is a seek, a loop or a new speed.
    if (const auto least = smallest(m_offsets, any);
        least && std::abs(offset.value - *least) > 3.0 * double(frame.count()))
        m_offsets.clear();
    m_offsets.push_back(offset);
    if (m_offsets.size() > size_t(kWindow))
        m_offsets.pop_front();
    if (offset.sure)
        return position;
    // The latest sure reading follows the player's timing as it drifts or
    // drops frames; without one, the smallest: later readings only lead.
    std::optional<double> sure;
    for (auto it = m_offsets.rbegin(); it != m_offsets.rend() && !sure; ++it)
        if (it->sure)
            sure = it->value;
    const double estimate = sure.value_or(*smallest(m_offsets, any)) + dueInVideo;
    const Microseconds before = position - frame;
    const bool earlier = std::abs(estimate - double(before.count()))
                         < std::abs(estimate - double(position.count()));
    return earlier && before >= Microseconds(0) ? before : position;
}

} // namespace kolvane

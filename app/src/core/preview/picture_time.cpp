#include "core/preview/picture_time.h"

#include <algorithm>
#include <cmath>

namespace kolvane {

PictureTime::Microseconds PictureTime::pictureAt(Microseconds position,
                                                 std::optional<Microseconds> due,
                                                 double speed,
                                                 Microseconds frame)
{
    if (!due || speed <= 0 || frame <= Microseconds(0))
        return position;
    const double dueInVideo = double(due->count()) * speed;
    const double offset = double(position.count()) - dueInVideo;
    // A jump of several frames is a seek, a loop or a new speed.
    if (!m_offsets.empty()
        && std::abs(offset - *std::min_element(m_offsets.begin(), m_offsets.end()))
               > 3.0 * double(frame.count()))
        m_offsets.clear();
    m_offsets.push_back(offset);
    if (m_offsets.size() > size_t(kWindow))
        m_offsets.pop_front();
    const double estimate = *std::min_element(m_offsets.begin(), m_offsets.end()) + dueInVideo;
    const Microseconds before = position - frame;
    const bool earlier = std::abs(estimate - double(before.count()))
                         < std::abs(estimate - double(position.count()));
    return earlier && before >= Microseconds(0) ? before : position;
}

} // namespace kolvane

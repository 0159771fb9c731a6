/*
 * Maps each transition preset to the text key of its menu name by indexing a table laid out in the
 * enum's order.
 */
#include "core/style_editor/transition_names.h"

#include <iterator>

namespace kolvane {

const char *transitionNameKey(TransitionPreset preset)
{
    static const char *const keys[] = {"transitionNone",
                                       "transitionFade",
                                       "transitionSlideUp",
                                       "transitionSlideDown",
                                       "transitionSlideLeft",
                                       "transitionSlideRight",
                                       "transitionZoom",
                                       "transitionPop",
                                       "transitionBlur",
                                       "transitionWipe",
                                       "transitionSpin",
                                       "transitionFlip",
                                       "transitionTracking",
                                       "transitionTypewriter"};
    // Ties the table's length to typewriter's value plus one, so a table that falls out of step
    // with that value fails to compile.
    static_assert(std::size(keys) == int(TransitionPreset::typewriter) + 1);
    return keys[int(preset)];
}

} // namespace kolvane

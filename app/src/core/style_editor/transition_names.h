#pragma once

#include "core/ass/transition_spec.h"

namespace kolvane {

// The text key of a transition's name in the transition menus.
[[nodiscard]] const char *transitionNameKey(TransitionPreset preset);

} // namespace kolvane

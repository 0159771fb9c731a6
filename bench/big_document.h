#pragma once

// The 20,000-line document the editing benchmarks work on: every line with
// a tag pair and a few words.
#include "core/ass/ass_model.h"

#include <chrono>

namespace kolvane::bench {

inline constexpr int kLines = 20000;

inline AssDocument bigDocument()
{
    using namespace std::chrono_literals;
    AssEventList events;
    events.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        AssEventFields f;
        f.start = AssTime(i * 1500);
        f.end = f.start + 1200ms;
        f.text = QStringLiteral("{\\i1}Line %1{\\i0} of the long document, with some words").arg(i);
        events.append(AssEvent(f));
    }
    const AssDocument empty = AssDocument::empty();
    return AssDocument(empty.infoPtr(), empty.styles(), events);
}

} // namespace kolvane::bench

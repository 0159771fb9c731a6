#pragma once

class QWidget;

namespace kolvane {

// Announces the timeline as a slider for the playhead ("Playhead position")
// whose value is the playhead time, and each built block as a selectable
// button with its label, times and hint. Safe to call more than once.
void installTimelineAccessibility();
// Tells assistive tools that the playhead moved.
void notifyTimelineValueChanged(QWidget *timeline);

} // namespace kolvane

#pragma once

#include "core/ass/ass_model.h"
#include "core/ass/line_property.h"

#include <QList>
#include <QString>

namespace kolvane {

// One slider of the style pane. Sliders move in whole ticks: `ticksPerUnit`
// ticks make one unit of the value (10 for the continuous ones).
struct StyleSlider
{
    const char *id;
    const char *labelKey;
    double min;
    double max;
    int ticksPerUnit;
    LineProperty property;
    // What may be typed beside the slider: more than the slider reaches,
    // within what a renderer takes sensibly.
    double typedMin;
    double typedMax;

    [[nodiscard]] int tickCount() const { return int((max - min) * ticksPerUnit + 0.5); }
    // The style's value, unclamped (what the value text shows).
    [[nodiscard]] double valueOf(const AssStyle &style) const;
    // The tick the slider shows: the value clamped to the range.
    [[nodiscard]] int tickOf(double value) const;
    [[nodiscard]] double valueAt(int tick) const;
    // A typed value as it is stored: within the typed range, to the slider's step.
    [[nodiscard]] double typedValue(double value) const;

    // fontSize, outline, shadow, boxPadding, spacing, scaleX, scaleY, angle.
    [[nodiscard]] static const QList<StyleSlider> &all();
    [[nodiscard]] static const StyleSlider &byId(QStringView id);
};

// A slider's value text: one decimal, the value as it is.
[[nodiscard]] QString sliderValueText(double value);

} // namespace kolvane

/*
 * Maps style values to slider ticks and back, and holds the fixed table of the pane's sliders.
 */
#include "core/style_editor/style_sliders.h"

#include <algorithm>
#include <cmath>

namespace kolvane {

double StyleSlider::valueOf(const AssStyle &style) const
{
    return lineValueNumber(styleValue(style, property)).value_or(min);
}

int StyleSlider::tickOf(double value) const
{
    if (!std::isfinite(value))
        return 0;
    // Non-finite values show tick 0. For fontSize (12 to 120, 10 ticks per unit) 24.56 gives
    // round(125.6) = 126, and valueAt(126) gives 24.6.
    return int(std::lround((std::clamp(value, min, max) - min) * ticksPerUnit));
}

double StyleSlider::valueAt(int tick) const
{
    return min + double(std::clamp(tick, 0, tickCount())) / ticksPerUnit;
}

double StyleSlider::typedValue(double value) const
{
    // A non-finite entry becomes 0 clamped into the typed range: 1 for fontSize.
    if (!std::isfinite(value))
        return std::clamp(0.0, typedMin, typedMax);
    // Rounds to the step: spacing has 2 ticks per unit, so 3.3 becomes 3.5.
    const double stepped = std::round(value * ticksPerUnit) / ticksPerUnit;
    return std::clamp(stepped, typedMin, typedMax);
}

const QList<StyleSlider> &StyleSlider::all()
{
    // boxPadding drives the same outline property as outline, over a wider slider range.
    static const QList<StyleSlider> sliders{
        {"fontSize", "fontSize", 12, 120, 10, LineProperty::fontSize, 1, 1000},
        {"outline", "outline", 0, 10, 10, LineProperty::outline, 0, 100},
        {"shadow", "styleTabShadow", 0, 10, 10, LineProperty::shadow, 0, 100},
        {"boxPadding", "boxPadding", 0, 20, 10, LineProperty::outline, 0, 100},
        {"spacing", "letterSpacing", -10, 30, 2, LineProperty::spacing, -100, 100},
        {"scaleX", "scaleHorizontal", 10, 300, 1, LineProperty::scaleX, 1, 1000},
        {"scaleY", "scaleVertical", 10, 300, 1, LineProperty::scaleY, 1, 1000},
        {"angle", "rotation", -180, 180, 1, LineProperty::angle, -360, 360},
    };
    return sliders;
}

const StyleSlider &StyleSlider::byId(QStringView id)
{
    for (const StyleSlider &slider : all()) {
        if (id == QLatin1String(slider.id))
            return slider;
    }
    // An unknown id falls back to the first slider, fontSize, rather than failing.
    return all().first();
}

QString sliderValueText(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace kolvane

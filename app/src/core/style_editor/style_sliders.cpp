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
    return int(std::lround((std::clamp(value, min, max) - min) * ticksPerUnit));
}

double StyleSlider::valueAt(int tick) const
{
    return min + double(std::clamp(tick, 0, tickCount())) / ticksPerUnit;
}

const QList<StyleSlider> &StyleSlider::all()
{
    static const QList<StyleSlider> sliders{
        {"fontSize", "fontSize", 12, 120, 10, LineProperty::fontSize},
        {"outline", "outline", 0, 10, 10, LineProperty::outline},
        {"shadow", "styleTabShadow", 0, 10, 10, LineProperty::shadow},
        {"boxPadding", "boxPadding", 0, 20, 10, LineProperty::outline},
        {"spacing", "letterSpacing", -10, 30, 2, LineProperty::spacing},
        {"scaleX", "scaleHorizontal", 10, 300, 1, LineProperty::scaleX},
        {"scaleY", "scaleVertical", 10, 300, 1, LineProperty::scaleY},
        {"angle", "rotation", -180, 180, 1, LineProperty::angle},
    };
    return sliders;
}

const StyleSlider &StyleSlider::byId(QStringView id)
{
    for (const StyleSlider &slider : all()) {
        if (id == QLatin1String(slider.id))
            return slider;
    }
    return all().first();
}

QString sliderValueText(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace kolvane

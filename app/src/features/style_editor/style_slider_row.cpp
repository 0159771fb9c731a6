/*
 * Implements a labelled slider row whose slider works in integer ticks and whose spin box works in
 * typed units, with the StyleSlider spec mapping between them. A slider change or a confirmed
 * typed value is normalised through the spec, echoed into the field and emitted as moved. The
 * model's echo comes back through setValue. Signal blockers make sure that writing one control
 * never makes the other, or the same one, emit a second move.
 */
#include "features/style_editor/style_slider_row.h"

#include "core/l10n/current_localizations.h"
#include "features/style_editor/wheel_guard.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace kolvane {

StyleSliderRow::StyleSliderRow(const StyleSlider &slider,
                               const CurrentLocalizations &l10n,
                               QWidget *parent)
    : QWidget(parent)
    , m_spec(slider)
    , m_l10n(l10n)
    , m_label(new QLabel)
    , m_field(new WheelGuarded<QDoubleSpinBox>)
    , m_slider(new WheelGuarded<QSlider>(Qt::Horizontal))
{
    const QString id = QString::fromLatin1(slider.id);
    setObjectName(QStringLiteral("slider-row-") + id);
    m_slider->setObjectName(QStringLiteral("slider-") + id);
    // The slider goes from 0 to tickCount, with a page step of a tenth of that and at least 1: 45
    // ticks give a step of 4, and 5 ticks give 1.
    m_slider->setRange(0, slider.tickCount());
    m_slider->setPageStep(std::max(1, slider.tickCount() / 10));
    m_field->setObjectName(QStringLiteral("slider-value-") + id);
    // The field takes the typed limits, which are separate from the slider's tick range.
    m_field->setRange(slider.typedMin, slider.typedMax);
    // One decimal when a unit holds more than one tick, otherwise whole numbers.
    m_field->setDecimals(slider.ticksPerUnit > 1 ? 1 : 0);
    m_field->setSingleStep(1.0);
    // Only a confirmed value is an edit, not each digit on the way to it.
    m_field->setKeyboardTracking(false);
    m_field->setAccelerated(true);
    m_label->setBuddy(m_slider);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(m_label, 1);
    header->addWidget(m_field);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addLayout(header);
    column->addWidget(m_slider);

    connect(m_slider, &QSlider::sliderPressed, this, &StyleSliderRow::dragStarted);
    connect(m_slider, &QSlider::sliderReleased, this, &StyleSliderRow::dragEnded);
    // Fires for drags, keys and groove clicks alike. The tick becomes a value through the spec
    // before it is shown and emitted.
    connect(m_slider, &QSlider::valueChanged, this, [this](int tick) {
        const double value = m_spec.valueAt(tick);
        showInField(value);
        emit moved(value);
    });
    connect(m_field, &QDoubleSpinBox::valueChanged, this, [this](double typed) {
        // The typed number is normalised by the spec. The field is then rewritten with the result
        // while its own signals are blocked, so it does not fire again.
        const double value = m_spec.typedValue(typed);
        showInField(value);
        // Keeps the slider's valueChanged from emitting a second moved for the same edit.
        const QSignalBlocker block(m_slider);
        m_slider->setValue(m_spec.tickOf(value));
        emit moved(value);
    });
    connect(&m_l10n, &CurrentLocalizations::changed, this, &StyleSliderRow::retranslate);
    retranslate();
}

QString StyleSliderRow::valueText() const
{
    return sliderValueText(m_shown);
}

void StyleSliderRow::showInField(double value)
{
    // Remembered for valueText, which formats what is shown rather than the slider's position.
    m_shown = value;
    // Keeps the field's handler from taking this programmatic value as a user edit.
    const QSignalBlocker block(m_field);
    m_field->setValue(value);
}

void StyleSliderRow::setValue(double value)
{
    showInField(value);
    // The user's drag wins over the echo of what it just wrote.
    if (m_slider->isSliderDown())
        return;
    // The slider is set to the tick of the value; its valueChanged is blocked so the echo is not
    // sent back as a move.
    const QSignalBlocker block(m_slider);
    m_slider->setValue(m_spec.tickOf(value));
}

void StyleSliderRow::retranslate()
{
    // The label and both controls take the same key, so screen readers name the slider and the
    // field like the visible label.
    m_label->setText(m_l10n.text(m_spec.labelKey));
    m_slider->setAccessibleName(m_l10n.text(m_spec.labelKey));
    m_field->setAccessibleName(m_l10n.text(m_spec.labelKey));
}

} // namespace kolvane

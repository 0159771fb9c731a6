#pragma once

#include "core/style_editor/style_sliders.h"

#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QSlider;

namespace kolvane {
class CurrentLocalizations;
}

namespace kolvane {

// A slider of the style pane: its label and a field for a typed value above,
// the slider under. A drag emits dragStarted, moved on every change and
// dragEnded; a key, a click on the groove or a value typed and confirmed
// (Enter, leaving the field, an arrow of the field) is one move on its own.
class StyleSliderRow : public QWidget
{
    Q_OBJECT
public:
    StyleSliderRow(const StyleSlider &slider,
                   const CurrentLocalizations &l10n,
                   QWidget *parent = nullptr);

    [[nodiscard]] const StyleSlider &spec() const { return m_spec; }
    [[nodiscard]] QSlider *slider() const { return m_slider; }
    [[nodiscard]] QDoubleSpinBox *field() const { return m_field; }
    [[nodiscard]] QString valueText() const;
    // Shows `value` unclamped in the text and clamped on the slider.
    void setValue(double value);

signals:
    void dragStarted();
    void moved(double value);
    void dragEnded();

private:
    void retranslate();
    void showInField(double value);

    const StyleSlider &m_spec;
    const CurrentLocalizations &m_l10n;
    QLabel *m_label;
    QDoubleSpinBox *m_field;
    QSlider *m_slider;
    double m_shown = 0.0;
};

} // namespace kolvane

#pragma once

#include "core/style_editor/style_sliders.h"

#include <QWidget>

class QLabel;
class QSlider;

namespace kolvane {
class CurrentLocalizations;
}

namespace kolvane {

// A slider of the style pane: its label and value above, the slider under.
// A drag emits dragStarted, moved on every change and dragEnded; a key or a
// click on the groove is one move on its own.
class StyleSliderRow : public QWidget
{
    Q_OBJECT
public:
    StyleSliderRow(const StyleSlider &slider,
                   const CurrentLocalizations &l10n,
                   QWidget *parent = nullptr);

    [[nodiscard]] const StyleSlider &spec() const { return m_spec; }
    [[nodiscard]] QSlider *slider() const { return m_slider; }
    [[nodiscard]] QString valueText() const;
    // Shows `value` unclamped in the text and clamped on the slider.
    void setValue(double value);

signals:
    void dragStarted();
    void moved(double value);
    void dragEnded();

private:
    void retranslate();

    const StyleSlider &m_spec;
    const CurrentLocalizations &m_l10n;
    QLabel *m_label;
    QLabel *m_value;
    QSlider *m_slider;
};

} // namespace kolvane

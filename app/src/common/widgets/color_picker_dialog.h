#pragma once

#include "core/ass/ass_model.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QWidget>

#include <optional>

class QLineEdit;

namespace kolvane {

class AppLocalizations;

// Picks any colour with its opacity: a saturation-value area for the hue,
// a hue slider and an opacity slider, 300 wide, without numbers.
class HsvColourPicker : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 300;

    explicit HsvColourPicker(ArgbColor start, QWidget *parent = nullptr);

    [[nodiscard]] ArgbColor colour() const;
    void setColour(ArgbColor colour);
    // The parts, for keyboard use and tests: the area, the hue, the opacity.
    [[nodiscard]] QWidget *area() const { return m_area; }
    [[nodiscard]] QWidget *hueSlider() const { return m_hue; }
    [[nodiscard]] QWidget *opacitySlider() const { return m_opacity; }

signals:
    void colourChanged(kolvane::ArgbColor colour);

private:
    friend class ColourArea;
    friend class ColourBar;
    void changeHsva(double h, double s, double v, double a);

    // Kept as HSV so that grey and black do not lose the chosen hue.
    double m_h = 0, m_s = 0, m_v = 1, m_a = 1;
    QWidget *m_area;
    QWidget *m_hue;
    QWidget *m_opacity;
};

// "Pick a color": the picker and, when given, one-click swatches under it.
// Cancel and dismissal give nothing; Select gives the latest colour.
class ColorPickerDialog : public QDialog
{
    Q_OBJECT
public:
    ColorPickerDialog(const AppLocalizations &l10n,
                      ArgbColor start,
                      const QList<ArgbColor> &quickPicks = {},
                      QWidget *parent = nullptr);

    [[nodiscard]] HsvColourPicker *picker() const { return m_picker; }
    // "#RRGGBB": typed and confirmed, it moves the picker.
    [[nodiscard]] QLineEdit *hexField() const { return m_hex; }
    // What the dialog gave: the picked colour once accepted.
    [[nodiscard]] std::optional<ArgbColor> result() const { return m_result; }

private:
    void takeHex();

    HsvColourPicker *m_picker;
    QLineEdit *m_hex;
    ArgbColor m_latest; // the start until the picker moves
    std::optional<ArgbColor> m_result;
};

// Opens the dialog modally and waits for it.
[[nodiscard]] std::optional<ArgbColor> pickColor(QWidget *parent,
                                                 const AppLocalizations &l10n,
                                                 ArgbColor start,
                                                 const QList<ArgbColor> &quickPicks = {});

} // namespace kolvane

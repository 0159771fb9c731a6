#pragma once

#include "core/ass/ass_model.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace kolvane {

class CurrentLocalizations;
class Swatch;

// One colour row of the style pane: its label, the colour as text, the ten
// palette swatches and the custom one. A palette swatch keeps the current
// opacity; the custom swatch opens the colour picker.
class ColorStrip : public QWidget
{
    Q_OBJECT
public:
    using Picker = std::function<std::optional<ArgbColor>(QWidget *parent, ArgbColor start)>;

    ColorStrip(const QString &id,
               const char *labelKey,
               const CurrentLocalizations &l10n,
               QWidget *parent = nullptr);

    void setColour(ArgbColor colour);
    [[nodiscard]] ArgbColor colour() const { return m_colour; }
    // Live strips take taps; others are drawn dim.
    void setLive(bool live);
    // The default opens the colour picker dialog.
    void setPicker(Picker picker) { m_picker = std::move(picker); }
    [[nodiscard]] Swatch *swatch(int index) const { return m_swatches.at(index); }
    [[nodiscard]] Swatch *customSwatch() const { return m_custom; }

signals:
    void picked(kolvane::ArgbColor colour);

private:
    void retranslate();
    void pickCustom();
    [[nodiscard]] QString opacityText(int percent) const;

    const char *m_labelKey;
    const CurrentLocalizations &m_l10n;
    ArgbColor m_colour;
    Picker m_picker;
    QLabel *m_label;
    QLabel *m_value;
    QList<Swatch *> m_swatches;
    Swatch *m_custom;
};

} // namespace kolvane

/*
 * Shows one colour as a header (a label and the current value) above a flowing row of palette
 * swatches and a custom swatch. Clicking a palette swatch emits `picked` with that palette colour,
 * keeping the current alpha. The custom swatch opens the colour picker instead. Neither changes
 * the strip: it shows a colour only through `setColour`, which also marks the matching swatch.
 * `retranslate` rebuilds every text that holds localised wording.
 */
#include "features/style_editor/color_strip.h"

#include "common/layout/flow_layout.h"
#include "common/widgets/color_picker_dialog.h"
#include "common/widgets/swatch.h"
#include "core/l10n/current_localizations.h"
#include "core/style_editor/style_colours.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kolvane {

ColorStrip::ColorStrip(const QString &id,
                       const char *labelKey,
                       const CurrentLocalizations &l10n,
                       QWidget *parent)
    : QWidget(parent)
    , m_labelKey(labelKey)
    , m_l10n(l10n)
    , m_picker([&l10n](QWidget *owner, ArgbColor start) {
        // The picker reads the localisation state each time it opens, so a language change is
        // picked up.
        return pickColor(owner, l10n.state(), start);
    })
    , m_label(new QLabel)
    , m_value(new QLabel)
    , m_custom(new Swatch(true))
{
    setObjectName(QStringLiteral("color-strip-") + id);
    // Figures of equal width, so the text does not jitter between colours.
    QFont figures = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The figure font is scaled from the value label's own default size.
    figures.setPointSizeF(m_value->font().pointSizeF() * 0.92);
    m_value->setFont(figures);
    m_value->setForegroundRole(QPalette::PlaceholderText);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(m_label, 1);
    header->addWidget(m_value);

    // `humanColor` receives this lambda to word the opacity part in the current language.
    const auto opacity = [this](int percent) {
        return opacityText(percent);
    };
    auto *swatches = new FlowLayout(8);
    for (int i = 0; i < int(kStripPalette.size()); ++i) {
        auto *swatch = new Swatch(false);
        swatch->setObjectName(QStringLiteral("swatch-%1-%2").arg(id).arg(i));
        swatch->setColour(ArgbColor::fromArgb(kStripPalette[i]));
        swatch->setLabel(humanColor(swatch->colour(), opacity));
        connect(swatch, &Swatch::clicked, this, [this, i] {
            // Only the palette colour is taken; the alpha of the shown colour is kept.
            emit picked(paletteColourKeepingAlpha(i, m_colour));
        });
        swatches->addWidget(swatch);
        m_swatches.append(swatch);
    }
    m_custom->setObjectName(QStringLiteral("swatch-%1-custom").arg(id));
    connect(m_custom, &Swatch::clicked, this, &ColorStrip::pickCustom);
    swatches->addWidget(m_custom);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addLayout(header);
    column->addLayout(swatches);
    connect(&m_l10n, &CurrentLocalizations::changed, this, &ColorStrip::retranslate);
    retranslate();
    // The strip starts as opaque white until a caller sets its colour.
    setColour(ArgbColor::fromArgb(0xFFFFFFFF));
}

void ColorStrip::setColour(ArgbColor colour)
{
    m_colour = colour;
    const auto opacity = [this](int percent) {
        return opacityText(percent);
    };
    m_value->setText(humanColor(colour, opacity));
    m_value->setToolTip(QStringLiteral("ASS: ") + AssColor::toAss(colour));
    // An empty match selects no palette swatch (`match == i` is false) and selects the custom one
    // instead.
    const std::optional<int> match = paletteIndexOf(colour);
    for (int i = 0; i < m_swatches.size(); ++i)
        m_swatches[i]->setSelected(match == i);
    // The custom swatch always shows the current colour, matched or not.
    m_custom->setColour(colour);
    m_custom->setSelected(!match);
}

void ColorStrip::setLive(bool live)
{
    // Only the swatches and the label are disabled; the value text stays as it is.
    for (Swatch *swatch : std::as_const(m_swatches))
        swatch->setEnabled(live);
    m_custom->setEnabled(live);
    m_label->setEnabled(live);
}

void ColorStrip::pickCustom()
{
    // A cancelled picker returns nothing, and then nothing is emitted.
    if (const std::optional<ArgbColor> chosen = m_picker(this, m_colour))
        emit picked(*chosen);
}

QString ColorStrip::opacityText(int percent) const
{
    return m_l10n.text("opacityPercent", QString::number(percent));
}

void ColorStrip::retranslate()
{
    const auto opacity = [this](int percent) {
        return opacityText(percent);
    };
    m_label->setText(m_l10n.text(m_labelKey));
    m_custom->setLabel(m_l10n.text("pickColor"));
    m_custom->setSelectedText(m_l10n.text("selectedState"));
    m_value->setText(humanColor(m_colour, opacity));
    // Swatch labels are rebuilt because they embed the localised opacity text.
    for (Swatch *swatch : std::as_const(m_swatches)) {
        swatch->setLabel(humanColor(swatch->colour(), opacity));
        swatch->setSelectedText(m_l10n.text("selectedState"));
    }
}

} // namespace kolvane

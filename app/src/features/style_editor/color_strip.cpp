#include "features/style_editor/color_strip.h"

#include "common/theme/app_theme.h"
#include "core/style_editor/style_colours.h"
#include "features/style_editor/color_picker_dialog.h"
#include "features/style_editor/flow_layout.h"
#include "features/style_editor/swatch.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kolvane {
namespace {

QString opacityText(int percent)
{
    return qtTrId("opacityPercent").arg(percent);
}

} // namespace

ColorStrip::ColorStrip(const QString &id, const char *labelKey, QWidget *parent)
    : QWidget(parent)
    , m_labelKey(labelKey)
    , m_picker([](QWidget *owner, ArgbColor start) { return pickColor(owner, start); })
    , m_label(new QLabel)
    , m_value(new QLabel)
    , m_custom(new Swatch(true))
{
    setObjectName(QStringLiteral("color-strip-") + id);
    // Figures of equal width, so the text does not jitter between colours.
    QFont figures = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    figures.setPointSizeF(m_value->font().pointSizeF() * 0.92);
    m_value->setFont(figures);
    m_value->setForegroundRole(QPalette::PlaceholderText);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(m_label, 1);
    header->addWidget(m_value);

    auto *swatches = new FlowLayout(8);
    for (int i = 0; i < int(kStripPalette.size()); ++i) {
        auto *swatch = new Swatch(false);
        swatch->setObjectName(QStringLiteral("swatch-%1-%2").arg(id).arg(i));
        swatch->setColour(ArgbColor::fromArgb(kStripPalette[i]));
        swatch->setLabel(humanColor(swatch->colour(), opacityText));
        connect(swatch, &Swatch::clicked, this, [this, i] {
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
    retranslate();
    setColour(ArgbColor::fromArgb(0xFFFFFFFF));
}

void ColorStrip::setColour(ArgbColor colour)
{
    m_colour = colour;
    m_value->setText(humanColor(colour, opacityText));
    m_value->setToolTip(QStringLiteral("ASS: ") + AssColor::toAss(colour));
    const std::optional<int> match = paletteIndexOf(colour);
    for (int i = 0; i < m_swatches.size(); ++i)
        m_swatches[i]->setSelected(match == i);
    m_custom->setColour(colour);
    m_custom->setSelected(!match);
}

void ColorStrip::setLive(bool live)
{
    for (Swatch *swatch : std::as_const(m_swatches))
        swatch->setEnabled(live);
    m_custom->setEnabled(live);
    m_label->setEnabled(live);
}

void ColorStrip::pickCustom()
{
    if (const std::optional<ArgbColor> chosen = m_picker(this, m_colour))
        emit picked(*chosen);
}

void ColorStrip::retranslate()
{
    m_label->setText(qtTrId(m_labelKey));
    m_custom->setLabel(qtTrId("pickColor"));
    m_value->setText(humanColor(m_colour, opacityText));
    for (Swatch *swatch : std::as_const(m_swatches))
        swatch->setLabel(humanColor(swatch->colour(), opacityText));
}

void ColorStrip::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace kolvane

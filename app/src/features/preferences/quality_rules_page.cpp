/*
 * A form page that edits the rules held by QualityChecks: a preset combo box and one spin box per
 * limit. showRules loads stored rules into the fields with m_showing set, so the fields' change
 * signals write nothing back. Picking a preset stores its rules and shows them. Editing any limit
 * stores all fields as custom rules, once rulesAreSane accepts them, and moves the combo to custom
 * without triggering presetChosen.
 */
#include "features/preferences/quality_rules_page.h"

#include "core/checks/quality_checks.h"
#include "core/l10n/current_localizations.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

namespace kolvane {
namespace {

// Builds a spin box with an object name, a range and a step.
QSpinBox *intField(const char *name, int min, int max, int step)
{
    auto *field = new QSpinBox;
    field->setObjectName(QLatin1StringView(name));
    field->setRange(min, max);
    field->setSingleStep(step);
    return field;
}

} // namespace

QualityRulesPage::QualityRulesPage(QualityChecks &checks,
                                   const CurrentLocalizations &l10n,
                                   QWidget *parent)
    : QWidget(parent)
    , m_checks(checks)
    , m_preset(new QComboBox)
    , m_maxCps(new QDoubleSpinBox)
    , m_maxCharsPerLine(intField("rule-max-chars-per-line", 1, 1000, 1))
    , m_maxLines(intField("rule-max-lines", 1, 100, 1))
    , m_minDuration(intField("rule-min-duration", 0, 3600000, 100))
    , m_maxDuration(intField("rule-max-duration", 1, 3600000, 500))
    , m_minGap(intField("rule-min-gap", 0, 60000, 10))
    , m_closeGapBelow(intField("rule-close-gap-below", 0, 60000, 50))
{
    setObjectName(QStringLiteral("quality-rules-page"));
    m_preset->setObjectName(QStringLiteral("rule-preset"));
    m_preset->addItem(l10n.text("presetStreaming"), int(RulesPreset::streaming));
    m_preset->addItem(l10n.text("presetRelaxed"), int(RulesPreset::relaxed));
    m_preset->addItem(l10n.text("presetCustom"), int(RulesPreset::custom));
    m_maxCps->setObjectName(QStringLiteral("rule-max-cps"));
    // Characters per second are edited with one decimal, in steps of 0.5, between 1 and 200.
    m_maxCps->setRange(1.0, 200.0);
    m_maxCps->setDecimals(1);
    m_maxCps->setSingleStep(0.5);

    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    // The localized row label doubles as the field's accessible name.
    auto add = [&](const char *key, QWidget *field) {
        field->setAccessibleName(l10n.text(key));
        form->addRow(l10n.text(key), field);
    };
    add("qualityPreset", m_preset);
    add("ruleMaxCps", m_maxCps);
    add("ruleMaxCharsPerLine", m_maxCharsPerLine);
    add("ruleMaxLines", m_maxLines);
    add("ruleMinDuration", m_minDuration);
    add("ruleMaxDuration", m_maxDuration);
    add("ruleMinGap", m_minGap);
    add("ruleCloseGapBelow", m_closeGapBelow);

    // The stored rules are shown before any handler is connected, so filling the fields stores
    // nothing.
    showRules(m_checks.stored());
    connect(m_preset, &QComboBox::currentIndexChanged, this, &QualityRulesPage::presetChosen);
    connect(m_maxCps, &QDoubleSpinBox::valueChanged, this, &QualityRulesPage::limitChanged);
    for (QSpinBox *field :
         {m_maxCharsPerLine, m_maxLines, m_minDuration, m_maxDuration, m_minGap, m_closeGapBelow})
        connect(field, &QSpinBox::valueChanged, this, &QualityRulesPage::limitChanged);
}

void QualityRulesPage::showRules(const StoredRules &stored)
{
    m_showing = true;
    m_preset->setCurrentIndex(m_preset->findData(int(stored.preset)));
    const QualityRules &r = stored.rules;
    m_maxCps->setValue(r.maxCps);
    m_maxCharsPerLine->setValue(r.maxCharsPerLine);
    m_maxLines->setValue(r.maxLines);
    // The time counts are narrowed to int; setValue clamps anything outside the field's range.
    m_minDuration->setValue(int(r.minDuration.count()));
    m_maxDuration->setValue(int(r.maxDuration.count()));
    m_minGap->setValue(int(r.minGap.count()));
    m_closeGapBelow->setValue(int(r.closeGapBelow.count()));
    m_showing = false;
}

void QualityRulesPage::presetChosen()
{
    // Ignores the index change caused by showRules itself.
    if (m_showing)
        return;
    const auto preset = RulesPreset(m_preset->currentData().toInt());
    // Custom starts from the limits on screen.
    StoredRules stored{
        preset, preset == RulesPreset::custom ? m_checks.stored().rules : rulesOfPreset(preset)};
    // The stored rules are written first, then shown again; showRules guards the spin box signals
    // so that refilling them does not turn the preset into custom.
    m_checks.setRules(stored);
    showRules(stored);
}

void QualityRulesPage::limitChanged()
{
    if (m_showing)
        return;
    // Every limit is read from its field, not just the one that changed. For example, raising max
    // lines from 2 to 3 under the streaming preset stores custom rules with all other streaming
    // limits kept.
    QualityRules rules{.maxCps = m_maxCps->value(),
                       .maxCharsPerLine = m_maxCharsPerLine->value(),
                       .maxLines = m_maxLines->value(),
                       .minDuration = AssTime(m_minDuration->value()),
                       .maxDuration = AssTime(m_maxDuration->value()),
                       .minGap = AssTime(m_minGap->value()),
                       .closeGapBelow = AssTime(m_closeGapBelow->value())};
    // A minimum above the maximum is being typed: wait for the other field.
    if (!rulesAreSane(rules))
        return;
    // The rules are stored before the combo moves. Setting the combo under m_showing keeps
    // presetChosen from reacting to the switch to custom.
    m_checks.setRules({RulesPreset::custom, rules});
    m_showing = true;
    m_preset->setCurrentIndex(m_preset->findData(int(RulesPreset::custom)));
    m_showing = false;
}

} // namespace kolvane

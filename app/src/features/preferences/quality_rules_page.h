#pragma once

#include "core/checks/quality_rules.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace kolvane {

class CurrentLocalizations;
class QualityChecks;

// The "Quality rules" page: a preset and the limits it stands for. Choosing a
// preset fills the limits; changing a limit makes the rules custom. Every
// change applies at once and is remembered.
class QualityRulesPage : public QWidget
{
    Q_OBJECT
public:
    QualityRulesPage(QualityChecks &checks,
                     const CurrentLocalizations &l10n,
                     QWidget *parent = nullptr);

private:
    void showRules(const StoredRules &stored);
    void presetChosen();
    void limitChanged();

    QualityChecks &m_checks;
    QComboBox *m_preset;
    QDoubleSpinBox *m_maxCps;
    QSpinBox *m_maxCharsPerLine;
    QSpinBox *m_maxLines;
    QSpinBox *m_minDuration;
    QSpinBox *m_maxDuration;
    QSpinBox *m_minGap;
    QSpinBox *m_closeGapBelow;
    bool m_showing = false;
};

} // namespace kolvane

#pragma once

#include "core/export/export_types.h"

#include <QDialog>

#include <optional>

class QButtonGroup;

namespace kolvane {

class AppLocalizations;

// The container and speed/quality choice before an export.
class ExportOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    ExportOptionsDialog(const ExportOptions &start,
                        const AppLocalizations &l10n,
                        QWidget *parent = nullptr);

    [[nodiscard]] ExportOptions options() const;

    // Shows the dialog over `parent`; the choice, or nothing when dismissed.
    [[nodiscard]] static std::optional<ExportOptions>
    ask(QWidget *parent, const ExportOptions &start, const AppLocalizations &l10n);

private:
    QWidget *buildFormat(ExportContainer start, const AppLocalizations &l10n);
    QWidget *buildPresets(ExportPreset start, const AppLocalizations &l10n);

    QButtonGroup *m_containers;
    QButtonGroup *m_presets;
};

} // namespace kolvane

#pragma once

#include "core/export/export_types.h"

#include <QDialog>

#include <optional>

class QButtonGroup;

namespace kolvane {

// The container and speed/quality choice before an export.
class ExportOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExportOptionsDialog(const ExportOptions &start, QWidget *parent = nullptr);

    [[nodiscard]] ExportOptions options() const;

    // Shows the dialog over `parent`; the choice, or nothing when dismissed.
    [[nodiscard]] static std::optional<ExportOptions> ask(QWidget *parent,
                                                          const ExportOptions &start);

private:
    QWidget *buildFormat(ExportContainer start);
    QWidget *buildPresets(ExportPreset start);

    QButtonGroup *m_containers;
    QButtonGroup *m_presets;
};

} // namespace kolvane

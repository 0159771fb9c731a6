#pragma once

#include "core/export/export_types.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QLabel;

namespace kolvane {

class AppLocalizations;

// The container, how the subtitles go in (burned or as a track) and the
// speed/quality choice before an export.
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
    QWidget *buildMethods(ExportMethod start, const AppLocalizations &l10n);
    // The presets only matter to a burn; the note only to a track in MP4 or MOV.
    void followChoice();

    QButtonGroup *m_containers;
    QButtonGroup *m_presets;
    QButtonGroup *m_methods;
    QWidget *m_presetList = nullptr;
    QLabel *m_textOnlyNote = nullptr;
};

} // namespace kolvane

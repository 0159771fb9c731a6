#pragma once

#include "core/export/export_types.h"
#include "core/export/hard_burn_plan.h"
#include "features/export/qt_video_save_dialog.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace kolvane {

class EditorController;
class FfmpegExportService;
class MessageBars;
class Preferences;
class StatusText;

struct HardBurnServices
{
    EditorController &editor;
    FfmpegExportService &exporter;
    Preferences &preferences;
    MessageBars &messages;
};

// "Export video": options, destination, the burn under a modal progress
// dialog, delivery, and the outcome in the status line or an error dialog.
// The temporary subtitle and video files go in every case.
class HardBurnFlow : public QObject
{
    Q_OBJECT
public:
    // Writes the font configuration for a document language; the path or
    // nothing with the reason.
    using FontConf = std::function<std::optional<QString>(const QString &language, QString *error)>;

    // Gives the exporter the platform's save dialog.
    HardBurnFlow(HardBurnServices services, QWidget *screen, QObject *parent = nullptr);

    // Returns when the flow has ended (its dialogs are modal).
    void run();
    [[nodiscard]] bool isRunning() const { return m_running; }

    // Tests choose where the temporary files go and which fonts are used.
    void setTempFolder(const QString &folder) { m_tempFolder = folder; }
    void setFontConf(FontConf fontConf) { m_fontConf = std::move(fontConf); }

signals:
    // Once the progress dialog is open; tests drive it from here.
    void progressDialogShown(QDialog *dialog);

private:
    void burn(const ExportOptions &options, const QString &videoPath, const QString &destination);
    [[nodiscard]] std::optional<HardBurnTempFiles> prepare(const ExportOptions &options,
                                                           QString *fontConf);
    void runExport(const HardBurnTempFiles &files,
                   const QString &fontConf,
                   const ExportOptions &options,
                   const QString &videoPath,
                   const QString &destination);
    void setStatus(const StatusText &status);

    HardBurnServices m_services;
    QPointer<QWidget> m_screen;
    QString m_tempFolder;
    FontConf m_fontConf;
    QtVideoSaveDialog m_saveDialog;
    bool m_running = false;
};

} // namespace kolvane

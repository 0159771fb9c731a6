#pragma once

#include "core/export/burn_job.h"
#include "core/export/export_types.h"
#include "features/export/qt_video_save_dialog.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace kolvane {

class CurrentLocalizations;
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
    // The texts, and the UI's locale picks the CJK fonts.
    const CurrentLocalizations &localizations;
};

// "Export video": options, destination, then the burn or the copy with a
// subtitle track (BurnJob) under a modal
// progress dialog, and the outcome in the status line or an error dialog.
class HardBurnFlow : public QObject
{
    Q_OBJECT
public:
    // Writes the font configuration for a document language under a UI
    // locale; the path or nothing with the reason.
    using FontConf = std::function<std::optional<QString>(
        const QString &language, const QString &uiLocale, QString *error)>;

    // Gives the exporter the platform's save dialog.
    HardBurnFlow(HardBurnServices services, QWidget *screen, QObject *parent = nullptr);

    // Returns when the flow has ended (its dialogs are modal).
    void run();
    [[nodiscard]] bool isRunning() const { return m_running; }

    // Tests choose where the subtitle file goes and which fonts are used.
    void setTempFolder(const QString &folder) { m_tempFolder = folder; }
    void setFontConf(FontConf fontConf) { m_fontConf = std::move(fontConf); }
    // Lists the faces of the render configuration: a track export attaches
    // the files of the document's fonts. Without it no font is attached.
    void setScanFonts(FontScanner scanFonts) { m_scanFonts = std::move(scanFonts); }
    // Tests decide how much room the destination's folder has.
    void setFreeSpace(BurnJob::FreeSpace freeSpace) { m_freeSpace = std::move(freeSpace); }

signals:
    // Once the progress dialog is open; tests drive it from here.
    void progressDialogShown(QDialog *dialog);

private:
    [[nodiscard]] std::optional<QString> askDestination(const ExportOptions &options,
                                                        const QString &videoPath);
    void burn(const ExportOptions &options, const QString &videoPath, const QString &destination);
    void showOutcome(const std::optional<QString> &delivered,
                     const std::optional<ExportException> &error);
    void setStatus(const StatusText &status);

    HardBurnServices m_services;
    QPointer<QWidget> m_screen;
    QString m_tempFolder;
    FontConf m_fontConf;
    BurnJob::FreeSpace m_freeSpace;
    FontScanner m_scanFonts;
    QtVideoSaveDialog m_saveDialog;
    bool m_running = false;
};

} // namespace kolvane

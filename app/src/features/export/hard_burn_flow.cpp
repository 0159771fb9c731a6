/*
 * Runs a hard-burn video export from start to end. It checks that a video is open, asks for
 * options and a destination, writes a font configuration, runs a BurnJob under a progress dialog
 * and reports the outcome. run refuses to start again while already running; a scope guard clears
 * m_running on every return. m_screen is checked again after each modal step, since the screen can
 * go while a dialog runs, and both dialogs are held through QPointer for the same reason.
 */
#include "features/export/hard_burn_flow.h"

#include "common/widgets/message_bars.h"
#include "core/editor/editor_controller.h"
#include "core/export/export_names.h"
#include "core/export/ffmpeg_export_service.h"
#include "core/export/hard_burn_plan.h"
#include "core/fonts/font_config.h"
#include "core/l10n/current_localizations.h"
#include "features/export/export_error_dialog.h"
#include "features/export/export_options_dialog.h"
#include "features/export/export_progress_dialog.h"

#include <QLoggingCategory>
#include <QScopeGuard>

namespace kolvane {
namespace {

Q_LOGGING_CATEGORY(logExportFlow, "kolvane.export")

} // namespace

HardBurnFlow::HardBurnFlow(HardBurnServices services, QWidget *screen, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_screen(screen)
    , m_fontConf([](const QString &language, const QString &uiLocale, QString *error) {
        return writeRenderFontConf(language, uiLocale, error);
    })
{
    m_services.exporter.setSaveDialog(&m_saveDialog);
}

void HardBurnFlow::run()
{
    // Blocks a second start, such as one triggered while a dialog of this flow is still running
    // its event loop.
    if (m_running)
        return;
    m_running = true;
    const auto done = qScopeGuard([this] { m_running = false; });

    const std::optional<QString> video = m_services.editor.state().videoPath;
    // An empty path counts the same as having no video.
    if (!video || video->isEmpty()) {
        m_services.messages.show({m_services.localizations.text("selectVideoFirst")});
        return;
    }
    const std::optional<ExportOptions> options = ExportOptionsDialog::ask(
        m_screen, ExportPrefs::load(&m_services.preferences), m_services.localizations.state());
    if (!options || !m_screen)
        return;
    ExportPrefs::save(&m_services.preferences, *options);

    if (const std::optional<QString> destination = askDestination(*options, *video))
        burn(*options, *video, *destination);
}

std::optional<QString> HardBurnFlow::askDestination(const ExportOptions &options,
                                                    const QString &videoPath)
{
    const CurrentLocalizations &l10n = m_services.localizations;
    const QString suggested
        = suggestedExportPath(videoPath, options.container, l10n.text("subtitledFileTag"));
    // Keeps asking until the user picks a file other than the source or cancels; it ends with
    // nothing if the screen goes.
    while (m_screen) {
        const std::optional<QString> chosen = m_services.exporter.pickDestination(
            options.container, l10n.text("saveVideoDialogTitle"), suggested);
        if (!chosen) {
            setStatus(StatusText::text("videoNotSaved"));
            return std::nullopt;
        }
        // isSameFile stops the export from writing over its own source video.
        if (!isSameFile(*chosen, videoPath))
            return chosen;
        // Said in the status line, and the dialog asks again: the user only
        // has to pick another name, not start over.
        setStatus(StatusText::text("exportErrSameAsSource"));
    }
    return std::nullopt;
}

void HardBurnFlow::burn(const ExportOptions &options,
                        const QString &videoPath,
                        const QString &destination)
{
    const std::shared_ptr<const AssDocument> document = m_services.editor.state().document;
    QString confError;
    const std::optional<QString> conf = m_fontConf(
        document->info().language, m_services.localizations.state().localeName(), &confError);
    if (!conf) {
        setStatus(StatusText::text("exportFailed", confError));
        return;
    }
    if (!m_screen)
        return;

    BurnJob job(m_services.exporter,
                {document, videoPath, options, destination, *conf, m_scanFonts});
    // The temporary folder and free-space check are only overridden when they have been set.
    if (!m_tempFolder.isEmpty())
        job.setTempFolder(m_tempFolder);
    if (m_freeSpace)
        job.setFreeSpace(m_freeSpace);
    // On the heap: the screen may go, and take the dialog with it, while it runs.
    QPointer<ExportProgressDialog> dialog = new ExportProgressDialog(
        [&job] { job.cancel(); }, m_services.localizations.state(), m_screen);
    std::optional<QString> delivered;
    std::optional<ExportException> error;
    // Each connection uses the dialog as its context, so it is dropped if the dialog is destroyed.
    connect(&job, &BurnJob::progress, dialog, &ExportProgressDialog::showProgress);
    connect(&job, &BurnJob::finished, dialog, [&](const QString &path) {
        delivered = path;
        dialog->finish();
    });
    connect(&job, &BurnJob::failed, dialog, [&](const ExportException &e) {
        error = e;
        dialog->finish();
    });
    job.start();
    emit progressDialogShown(dialog);
    // The job can finish or fail before this point, during start or progressDialogShown; exec is
    // then skipped, because it would wait for a finish that has already happened.
    if (dialog && !delivered && !error)
        dialog->exec();
    if (!dialog) // the screen went; the job stops FFmpeg as it goes
        return;
    delete dialog;
    // The dialog is deleted before the outcome is shown, so an error dialog never stacks over it.
    showOutcome(delivered, error);
}

void HardBurnFlow::showOutcome(const std::optional<QString> &delivered,
                               const std::optional<ExportException> &error)
{
    // A delivered file always wins: it is reported in the status line and nothing else is shown.
    if (delivered) {
        setStatus(StatusText::text("videoCreated", *delivered));
        return;
    }
    // With neither a file nor an error there is nothing to report.
    if (!error)
        return;
    qCWarning(logExportFlow).noquote() << "video export failed:" << error->toString();
    // A cancel is only a status message; every other failure opens the error dialog, but only
    // while the screen still exists.
    if (error->code == ExportErrorCode::cancelled) {
        setStatus(StatusText::text("exportCancelled"));
    } else if (m_screen) {
        // Held through a QPointer, so the delete is skipped if the dialog is destroyed during
        // exec.
        QPointer<ExportErrorDialog> errorDialog
            = new ExportErrorDialog(*error, m_services.localizations.state(), m_screen);
        errorDialog->exec();
        delete errorDialog;
    }
}

void HardBurnFlow::setStatus(const StatusText &status)
{
    m_services.editor.setStatus(status);
}

} // namespace kolvane

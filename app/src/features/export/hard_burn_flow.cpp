#include "features/export/hard_burn_flow.h"

#include "common/widgets/message_bars.h"
#include "core/ass/ass_generator.h"
#include "core/editor/editor_controller.h"
#include "core/export/ffmpeg_export_service.h"
#include "core/fonts/font_config.h"
#include "features/export/export_error_dialog.h"
#include "features/export/export_options_dialog.h"
#include "features/export/export_progress_dialog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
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
    , m_fontConf([](const QString &language, QString *error) {
        return writeLocalFontConf(language, error);
    })
{
    m_services.exporter.setSaveDialog(&m_saveDialog);
}

void HardBurnFlow::run()
{
    if (m_running)
        return;
    m_running = true;
    const auto done = qScopeGuard([this] { m_running = false; });

    const std::optional<QString> video = m_services.editor.state().videoPath;
    if (!video || video->isEmpty()) {
        m_services.messages.show({qtTrId("selectVideoFirst")});
        return;
    }
    const std::optional<ExportOptions> options
        = ExportOptionsDialog::ask(m_screen, ExportPrefs::load(&m_services.preferences));
    if (!options || !m_screen)
        return;
    ExportPrefs::save(&m_services.preferences, *options);

    const std::optional<QString> destination
        = m_services.exporter.pickDestination(options->container,
                                              qtTrId("saveVideoDialogTitle"),
                                              suggestedExportName(*video, options->container));
    if (!destination) {
        setStatus(StatusText::text("videoNotSaved"));
        return;
    }
    if (isSameFile(*destination, *video)) {
        setStatus(StatusText::text("exportErrSameAsSource"));
        return;
    }
    burn(*options, *video, *destination);
}

void HardBurnFlow::burn(const ExportOptions &options,
                        const QString &videoPath,
                        const QString &destination)
{
    QString fontConf;
    const std::optional<HardBurnTempFiles> files = prepare(options, &fontConf);
    if (!files || !m_screen)
        return;
    const auto cleanup = qScopeGuard([&files] { files->remove(); });
    runExport(*files, fontConf, options, videoPath, destination);
}

std::optional<HardBurnTempFiles> HardBurnFlow::prepare(const ExportOptions &options,
                                                       QString *fontConf)
{
    const QString folder = m_tempFolder.isEmpty() ? QDir::tempPath() : m_tempFolder;
    const HardBurnTempFiles files
        = HardBurnTempFiles::in(folder, QDateTime::currentMSecsSinceEpoch(), options.container);
    const AssDocument &document = *m_services.editor.state().document;
    QFile ass(files.assPath);
    const QByteArray bytes = AssGenerator::generate(document).toUtf8();
    if (!ass.open(QIODevice::WriteOnly) || ass.write(bytes) != bytes.size() || !ass.flush()) {
        setStatus(StatusText::text("exportFailed",
                                   files.assPath + QStringLiteral(": ") + ass.errorString()));
        files.remove();
        return std::nullopt;
    }
    ass.close();
    QString error;
    const std::optional<QString> conf = m_fontConf(document.info().language, &error);
    if (!conf) {
        setStatus(StatusText::text("exportFailed", error));
        files.remove();
        return std::nullopt;
    }
    *fontConf = *conf;
    return files;
}

void HardBurnFlow::runExport(const HardBurnTempFiles &files,
                             const QString &fontConf,
                             const ExportOptions &options,
                             const QString &videoPath,
                             const QString &destination)
{
    FfmpegExportService &exporter = m_services.exporter;
    // On the heap: the screen may go, and take the dialog with it, while it runs.
    QPointer<ExportProgressDialog> dialog
        = new ExportProgressDialog([&exporter] { exporter.cancel(); }, m_screen);
    ExportStream *stream
        = exporter.exportStream(files.assPath, fontConf, options, files.videoPath, videoPath);
    bool finished = false;
    std::optional<ExportException> error;
    connect(stream, &ExportStream::progress, dialog, &ExportProgressDialog::showProgress);
    connect(stream, &ExportStream::finished, dialog, [&] {
        finished = true;
        dialog->finish();
    });
    connect(stream, &ExportStream::failed, dialog, [&](const ExportException &e) {
        error = e;
        dialog->finish();
    });
    emit progressDialogShown(dialog);
    if (dialog && !finished && !error)
        dialog->exec();
    if (!dialog) {
        exporter.cancel();
        return;
    }
    delete dialog;

    if (finished) {
        const DeliverResult delivered = FfmpegExportService::deliver(files.videoPath, destination);
        if (delivered.path)
            setStatus(StatusText::text("videoCreated", *delivered.path));
        else
            setStatus(StatusText::text("exportFailed", delivered.error));
        return;
    }
    if (!error) // the dialog went with the screen
        return;
    qCWarning(logExportFlow).noquote() << "video export failed:" << error->toString();
    if (error->code == ExportErrorCode::cancelled) {
        setStatus(StatusText::text("exportCancelled"));
    } else if (m_screen) {
        QPointer<ExportErrorDialog> errorDialog = new ExportErrorDialog(*error, m_screen);
        errorDialog->exec();
        delete errorDialog;
    }
}

void HardBurnFlow::setStatus(const StatusText &status)
{
    m_services.editor.setStatus(status);
}

} // namespace kolvane

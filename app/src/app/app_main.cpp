#include "app/app_main.h"

#include "app/error_hooks.h"
#include "app/kolvane_app.h"
#include "app/providers.h"
#include "common/theme/app_theme.h"
#include "common/theme/ui_script_fonts.h"
#include "common/widgets/qt_file_dialogs.h"
#include "core/fonts/bundled_fonts.h"
#include "core/fonts/preview_font_choice.h"
#include "core/log/dev_log.h"
#include "core/preview/mpv_player.h"
#include "core/storage/user_folders.h"
#include "features/editor_screen/editor_screen.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QTimer>

#include <clocale>
#include <stdexcept>

namespace kolvane {
namespace {

// The video playback backend is libmpv, loaded at run time so that a machine
// without it still edits subtitles (without video).
void registerVideoBackend()
{
    // libmpv refuses to start unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");
    if (const std::optional<QString> error = MpvPlayer::loadBackend())
        throw std::runtime_error(error->toStdString());
}

void registerVideoBackendLogged()
{
    try {
        registerVideoBackend();
    } catch (const std::exception &e) {
        qCWarning(logApp).noquote() << "video backend registration failed:" << e.what();
    }
}

// Loading libmpv pulls in about a hundred libraries and takes longer than
// the rest of the start together; nothing plays before the screen is shown,
// so it waits for the first frame. So do the large Han faces that only the
// language picker needs in other languages.
// The preview renders with the shipped and imported fonts at once, and with
// the configuration of the fonts scan from then on: the full one (system
// fonts too) when that scan is done, and again after every import or removal
// and whenever the document's or the UI's language changes the Han fallback.
void givePreviewItsFonts(Providers &providers)
{
    PreviewConfProvider &conf = providers.previewConf();
    QObject::connect(&conf,
                     &PreviewConfProvider::changed,
                     &providers.subtitleEngine(),
                     [&providers](const std::optional<PreviewConf> &value) {
                         if (value)
                             providers.subtitleEngine().setConf(value->path, value->revision);
                     });
    // Owned by the provider, which goes before everything it watches.
    new PreviewFontChoice(providers.fontsController(),
                          providers.editorController(),
                          providers.appLocalizations(),
                          conf,
                          &conf);
}

void afterFirstFrame(Providers &providers)
{
    providers.uiScriptFonts().loadRest(*qApp, BundledFontsLocator::resolve());
    givePreviewItsFonts(providers);
    registerVideoBackendLogged();
}

void runAfterFirstFrame(KolvaneApp &root, Providers &providers)
{
    const auto run = [&providers] {
        afterFirstFrame(providers);
    };
    if (EditorScreen *screen = root.screen()) {
        QObject::connect(screen,
                         &EditorScreen::firstFrameShown,
                         screen,
                         run,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    } else {
        QTimer::singleShot(0, root.window(), run);
    }
}

void registerShippedFontLicenses(LicenseRegistry &licenses)
{
    registerBundledFontLicenses(licenses, BundledFontsLocator::resolve());
}

// Files named on the command line open as a drop of them would. Queued
// behind the editor's start-up tasks, so the restore of the autosave does
// not replace them.
void openFromCommandLine(EditorController &editor, const QStringList &arguments)
{
    QStringList paths;
    for (const QString &argument : arguments) {
        if (!argument.isEmpty())
            paths.append(QFileInfo(argument).absoluteFilePath());
    }
    if (!paths.isEmpty())
        openAsDropped(editor, paths, "the command line");
}

} // namespace

void openAsDropped(EditorController &editor, const QStringList &paths, const char *from)
{
    QMetaObject::invokeMethod(
        &editor,
        [&editor, paths, from] {
            editor.openDroppedFiles(paths);
            qCInfo(logApp).noquote() << QStringLiteral("opened from %1:").arg(QLatin1String(from))
                                     << paths.size() << "files";
        },
        Qt::QueuedConnection);
}

std::unique_ptr<Providers>
appMain(QMainWindow &window, MethodChannels &channels, const QStringList &arguments)
{
    installErrorHandlers();

    // Qt never downloads fonts; the UI face comes only from the shipped files.
    AppTheme::apply(*qApp, AppTheme::dark());

    auto boxes = std::make_shared<BoxDatabase>(UserFolders::documents());
    auto providers = std::make_unique<Providers>(
        Providers::Setup{std::move(boxes), &channels, {}, {}, std::make_unique<QtFileDialogs>()});
    registerShippedFontLicenses(providers->licenses());

    auto *root = new KolvaneApp(*providers);
    window.setCentralWidget(root);
    runAfterFirstFrame(*root, *providers);
    openFromCommandLine(providers->editorController(), arguments);
    return providers;
}

} // namespace kolvane

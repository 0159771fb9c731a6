#include "app/app_main.h"

#include "app/error_hooks.h"
#include "app/kolvane_app.h"
#include "app/providers.h"
#include "common/theme/app_theme.h"
#include "core/log/dev_log.h"
#include "core/storage/user_folders.h"

#include <QApplication>
#include <QLibrary>
#include <QMainWindow>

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
    QLibrary mpv;
    for (const char *name : {"mpv", "libmpv-2", "mpv-2"}) {
        mpv.setFileNameAndVersion(QString::fromLatin1(name), 2);
        if (mpv.load())
            return;
        mpv.setFileName(QString::fromLatin1(name));
        if (mpv.load())
            return;
    }
    throw std::runtime_error(mpv.errorString().toStdString());
}

void registerShippedFontLicenses(LicenseRegistry &)
{
    // The subtitle fonts that ship with the program add their licences here.
}

} // namespace

std::unique_ptr<Providers>
appMain(QMainWindow &window, MethodChannels &channels, const QStringList &arguments)
{
    Q_UNUSED(arguments) // the program takes no command-line options
    installErrorHandlers();

    // Qt never downloads fonts; the UI face comes only from the shipped files.
    AppTheme::apply(*qApp, AppTheme::dark());

    try {
        registerVideoBackend();
    } catch (const std::exception &e) {
        qCWarning(logApp).noquote() << "video backend registration failed:" << e.what();
    }

    auto boxes = std::make_shared<BoxDatabase>(UserFolders::documents());
    auto providers
        = std::make_unique<Providers>(Providers::Setup{std::move(boxes), &channels, {}, {}});
    registerShippedFontLicenses(providers->licenses());

    window.setCentralWidget(new KolvaneApp(*providers));
    return providers;
}

} // namespace kolvane

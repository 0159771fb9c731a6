/*
 * Gives the top-level window its first title and size and reapplies the platform title-bar theme
 * when the native handle or the theme changes. It also lets the window channel set the title.
 */
#include "main_window.h"

#include "core/window/method_channel.h"
#include "core/window/window_title.h"
#include "platform_windows.h"

#include <QEvent>

namespace kolvane {

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QString::fromLatin1(kDefaultWindowTitle));
    // Logical pixels: Qt scales them by the monitor's DPI.
    setGeometry(10, 10, 1280, 720);
}

bool MainWindow::event(QEvent *event)
{
    // A new native handle does not carry the theme setting, and ThemeChange follows a theme
    // switch. The event still goes on to QMainWindow either way.
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::ThemeChange)
        platform::applyTitleBarTheme(*this);
    return QMainWindow::event(event);
}

void registerWindowChannel(MethodChannels &channels, QWidget &window)
{
    channels.setHandler(QString::fromLatin1(kWindowChannel),
                        [&window](const QString &method, const QVariant &argument) {
                            // Any other method, or a "setTitle" whose argument is not a string,
                            // leaves the title unchanged.
                            if (method != QLatin1String("setTitle")
                                || argument.typeId() != QMetaType::QString)
                                return MethodResult::notImplemented();
                            window.setWindowTitle(argument.toString());
                            return MethodResult::success();
                        });
}

} // namespace kolvane

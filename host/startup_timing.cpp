/*
 * Hooks optional start-up measurements onto the shown window: a timing run prints the elapsed time
 * at the first frame and quits, and a close delay closes the window.
 */
#include "startup_timing.h"

#include "app/kolvane_app.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace kolvane {

void StartupTiming::watch(QWidget &window)
{
    if (qEnvironmentVariableIntValue("KOLVANE_STARTUP_TIMING") == 1) {
        if (auto *root = window.findChild<KolvaneApp *>()) {
            QObject::connect(root, &KolvaneApp::firstFrameShown, qApp, [this] {
                std::printf("first frame after %.1f ms\n", m_clock.nsecsElapsed() / 1e6);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
    }
    bool ok = false;
    const int closeAfter = qEnvironmentVariableIntValue("KOLVANE_CLOSE_AFTER_MS", &ok);
    // A missing or non-numeric value leaves ok false and sets no timer; 0 closes at the next
    // event-loop pass.
    if (ok && closeAfter >= 0)
        QTimer::singleShot(closeAfter, &window, &QWidget::close);
}

} // namespace kolvane

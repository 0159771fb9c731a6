/*
 * Wraps every event delivery so that an exception leaving a handler is logged at critical level
 * and the event counts as not handled. It also routes Qt's messages to the developer log, with an
 * optional copy file named by the environment.
 */
#include "app/error_hooks.h"

#include "core/log/dev_log.h"

#include <exception>

namespace kolvane {

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qCCritical(logApp).noquote() << "Uncaught error:" << e.what();
    } catch (...) {
        qCCritical(logApp).noquote() << "Uncaught error: unknown exception";
    }
    // Reached only after a caught exception; false reports the event as not handled.
    return false;
}

void installErrorHandlers()
{
    // The variable is read once, when the handlers are installed; changing it later has no effect.
    installDevLog(qEnvironmentVariable("KOLVANE_LOG_FILE"));
}

} // namespace kolvane

#pragma once

#include <QApplication>

namespace kolvane {

// The application object of the program. An exception that escapes an event
// handler is logged as "Uncaught error" and swallowed: no error ends the
// program.
class GuardedApplication : public QApplication
{
    Q_OBJECT
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Installs the developer log as Qt's message handler (replacing any earlier
// one); toolkit messages get the "Qt: " prefix. KOLVANE_LOG_FILE, when set,
// names a file that receives a copy of every line.
void installErrorHandlers();

} // namespace kolvane

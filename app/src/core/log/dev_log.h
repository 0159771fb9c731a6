#pragma once

#include <QLoggingCategory>
#include <QString>

// The developer log: one line per event, written by the message handler that
// installDevLog() sets up. Each subsystem logs under its own category so that
// a line's origin is visible and can be filtered with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(logApp)
Q_DECLARE_LOGGING_CATEGORY(logWindowTitle)
Q_DECLARE_LOGGING_CATEGORY(logStorage)
Q_DECLARE_LOGGING_CATEGORY(logToolkit)

namespace kolvane {

// Routes every Qt message to stderr and, when `filePath` is not empty, appends
// it to that file too. Replaces any handler installed before.
void installDevLog(const QString &filePath = {});

// The last lines written, newest last; tests read it to check log output.
QStringList recentDevLogLines();
void clearRecentDevLogLines();

} // namespace kolvane

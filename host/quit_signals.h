#pragma once

#include <QObject>

namespace kolvane {

// Turns SIGTERM and SIGINT into an orderly quit of the event loop, so the
// autosave is written and the program ends with code 0. The handler only
// writes one byte to a pipe (all a signal handler may safely do); the event
// loop reads it and quits. Does nothing on platforms without these signals.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

signals:
    void quitRequested();
};

} // namespace kolvane

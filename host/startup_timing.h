#pragma once

#include <QElapsedTimer>

class QWidget;

namespace kolvane {

// Measures the cold start. With KOLVANE_STARTUP_TIMING=1 the program prints
// "first frame after N ms" (from the start of main to the editor screen's
// first frame) on stdout and quits. KOLVANE_CLOSE_AFTER_MS=N closes the
// window N ms after start, as a user would; tests use it to check what is
// kept at exit.
class StartupTiming
{
public:
    StartupTiming() { m_clock.start(); }
    void watch(QWidget &window);

private:
    QElapsedTimer m_clock;
};

} // namespace kolvane

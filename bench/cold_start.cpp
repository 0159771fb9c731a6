// Cold start of the editor: time from main() to the editor screen's first
// frame, offscreen, as the median of several runs. The reference is a bare
// Qt window started by this program itself in the same way, so the ratio
// says what the editor adds on top of Qt's own start.
//
//     bench_cold_start [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

QElapsedTimer g_clock;

// The reference: an empty window that reports its first frame like the editor.
class BareWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_painted)
            return;
        m_painted = true;
        QTimer::singleShot(0, this, [] {
            std::printf("first frame after %.1f ms\n", g_clock.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

private:
    bool m_painted = false;
};

int runReference(int argc, char **argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(1280, 720);
    window.show();
    return app.exec();
}

// Milliseconds to the first frame as the program reports it.
std::optional<double> measureOnce(const QString &program, const QStringList &arguments)
{
    QTemporaryDir userDir;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KOLVANE_STARTUP_TIMING"), QStringLiteral("1"));
    env.insert(QStringLiteral("KOLVANE_USER_DIR"), userDir.path());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return std::nullopt;
    const QByteArray out = process.readAllStandardOutput();
    const qsizetype at = out.indexOf("first frame after ");
    if (at < 0)
        return std::nullopt;
    return out.mid(at + 18).split(' ').value(0).toDouble();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

std::vector<double> measure(const QString &program, const QStringList &arguments, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (const std::optional<double> ms = measureOnce(program, arguments))
            times.push_back(*ms);
    }
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    g_clock.start();
    if (argc > 1 && QByteArray(argv[1]) == "--reference")
        return runReference(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    const QString dir = QCoreApplication::applicationDirPath();
    const std::vector<double> editor = measure(dir + QStringLiteral("/kolvane"), {}, runs);
    const std::vector<double> reference
        = measure(QCoreApplication::applicationFilePath(), {QStringLiteral("--reference")}, runs);
    if (editor.empty() || reference.empty()) {
        std::fprintf(stderr, "no first frame reported\n");
        return 1;
    }
    const double e = median(editor);
    const double r = median(reference);
    std::printf("cold start to first frame (median of %zu): editor %.1f ms, bare Qt window "
                "%.1f ms, ratio %.2f; goal: editor < 500 ms\n",
                editor.size(),
                e,
                r,
                e / r);
    return e < 500.0 ? 0 : 2;
}

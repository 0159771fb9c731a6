#include "core/log/dev_log.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <deque>

Q_LOGGING_CATEGORY(logApp, "kolvane.app")
Q_LOGGING_CATEGORY(logWindowTitle, "WindowTitle")
Q_LOGGING_CATEGORY(logStorage, "kolvane.storage")
Q_LOGGING_CATEGORY(logToolkit, "kolvane.toolkit")

namespace kolvane {
namespace {

constexpr std::size_t kRecentLines = 200;

struct LogSink
{
    QMutex mutex;
    QFile file;
    std::deque<QString> recent;
};

// Process-wide: Qt's message handler is a plain function, and the sink must
// exist before anything else logs. Never destroyed, so that a message from a
// worker thread or a static destructor at exit still finds it alive.
LogSink &sink()
{
    static LogSink *const s = new LogSink;
    return *s;
}

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "error";
    case QtFatalMsg:
        return "fatal";
    }
    return "log";
}

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString category = QString::fromUtf8(context.category ? context.category : "default");
    // Messages from Qt's own categories are toolkit errors; they get the
    // toolkit prefix so they stand apart from our own lines.
    const bool fromQt
        = category.startsWith(QLatin1String("qt.")) || category == QLatin1String("default");
    QString line
        = QStringLiteral("%1 [%2] %3")
              .arg(QString::fromLatin1(levelName(type)),
                   category,
                   fromQt && type >= QtWarningMsg ? QStringLiteral("Qt: ") + message : message);
    line.replace(QLatin1Char('\n'), QLatin1String("\\n"));

    LogSink &s = sink();
    QMutexLocker lock(&s.mutex);
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    if (s.file.isOpen()) {
        s.file.write(QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + ' '
                     + bytes);
        s.file.flush();
    }
    s.recent.push_back(line);
    if (s.recent.size() > kRecentLines)
        s.recent.pop_front();
}

} // namespace

void installDevLog(const QString &filePath)
{
    LogSink &s = sink();
    {
        QMutexLocker lock(&s.mutex);
        if (s.file.isOpen())
            s.file.close();
        if (!filePath.isEmpty()) {
            s.file.setFileName(filePath);
            if (!s.file.open(QIODevice::Append | QIODevice::Text))
                std::fprintf(stderr, "cannot open log file %s\n", qPrintable(filePath));
        }
    }
    qInstallMessageHandler(handler);
}

QStringList recentDevLogLines()
{
    LogSink &s = sink();
    QMutexLocker lock(&s.mutex);
    return QStringList(s.recent.begin(), s.recent.end());
}

void clearRecentDevLogLines()
{
    LogSink &s = sink();
    QMutexLocker lock(&s.mutex);
    s.recent.clear();
}

} // namespace kolvane

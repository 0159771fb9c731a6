#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace kolvane::test {

// One run of the built kolvane-cli, to its end.
struct CliRun
{
    int exitCode = -1; // -1: it crashed or did not end in time
    QString stdOut;
    QString stdErr;
};

inline CliRun runCli(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(KOLVANE_BIN_DIR "/kolvane-cli"), args);
    if (!process.waitForFinished(30'000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace kolvane::test

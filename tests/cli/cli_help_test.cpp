#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Output
{
    int exitCode = -1;
    QString out;
    QString err;
};

Output run(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(KOLVANE_BIN_DIR "/kolvane-cli"), args);
    if (!process.waitForFinished(30'000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

const QStringList commands{"convert", "render", "snapshot", "burn"};

// The manual page is made from this text, so an option missing here is
// missing there too.
TEST(CliHelp, EachCommandDescribesEveryOptionOfItsUsage)
{
    const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
    for (const QString &command : commands) {
        // Help wins over the rest of the line and does no work.
        const Output help = run({command, "missing.ass", "--help"});
        ASSERT_EQ(help.exitCode, 0) << command.toStdString() << help.err.toStdString();
        const QStringList lines = help.out.split(u'\n');
        ASSERT_TRUE(lines.first().startsWith("Usage: kolvane-cli " + command + ' '))
            << help.out.toStdString();
        for (const auto &match : option.globalMatch(lines.first().section(u' ', 2))) {
            const QString name = match.captured(1);
            const bool described = std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) {
                return l.startsWith(QStringLiteral("  ") + name + u' ');
            });
            EXPECT_TRUE(described) << command.toStdString() << ' ' << name.toStdString();
        }
        EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    }
}

TEST(CliHelp, ProgramHelpVersionAndWrongLines)
{
    const Output help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const QString &command : commands)
        EXPECT_TRUE(
            help.out.contains("The " + command + " command:\nUsage: kolvane-cli " + command))
            << command.toStdString();

    const Output version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^kolvane-cli \\d+\\.\\d+\\.\\d+\\n$"))
                    .match(version.out)
                    .hasMatch())
        << version.out.toStdString();

    for (const QStringList &wrong : {QStringList{}, QStringList{"frobnicate"}}) {
        const Output output = run(wrong);
        EXPECT_EQ(output.exitCode, 2);
        EXPECT_TRUE(output.out.isEmpty());
        EXPECT_TRUE(output.err.contains("kolvane-cli --help")) << output.err.toStdString();
    }
}

} // namespace

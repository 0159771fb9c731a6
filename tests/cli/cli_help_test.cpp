/*
 * Checks the help and version output of kolvane-cli. For each listed command, every option named
 * in the first usage line must have its own description line. The program's --help must contain a
 * section for each of these commands, --version must print one dotted version line, and an empty
 * or unknown command must exit 2 and point the user to --help.
 */
#include "cli_run.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using kolvane::test::CliRun;

using kolvane::test::runCli;

const QStringList commands{"convert", "render", "snapshot", "burn", "check"};

// The manual page is made from this text, so an option missing here is
// missing there too.
TEST(CliHelp, EachCommandDescribesEveryOptionOfItsUsage)
{
    // The lookbehind stops a match from starting right after a letter, digit, underscore or
    // hyphen. So "file-name" yields no "-name", and the second hyphen of "--format" cannot start a
    // match of its own.
    const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
    for (const QString &command : commands) {
        // Help wins over the rest of the line and does no work.
        const CliRun help = runCli({command, "missing.ass", "--help"});
        ASSERT_EQ(help.exitCode, 0) << command.toStdString() << help.stdErr.toStdString();
        const QStringList lines = help.stdOut.split(u'\n');
        ASSERT_TRUE(lines.first().startsWith("Usage: kolvane-cli " + command + ' '))
            << help.stdOut.toStdString();
        // section(' ', 2) drops "Usage:" and "kolvane-cli" and keeps the command name and
        // everything after it.
        for (const auto &match : option.globalMatch(lines.first().section(u' ', 2))) {
            const QString name = match.captured(1);
            const bool described = std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) {
                // An option counts as described when some line starts with two spaces, the option
                // and a space, as in "  --format ...".
                return l.startsWith(QStringLiteral("  ") + name + u' ');
            });
            EXPECT_TRUE(described) << command.toStdString() << ' ' << name.toStdString();
        }
        EXPECT_TRUE(help.stdErr.isEmpty()) << help.stdErr.toStdString();
    }
}

TEST(CliHelp, ProgramHelpVersionAndWrongLines)
{
    // Each command's section opens with "The <command> command:" and then, on the very next line,
    // its usage line.
    const CliRun help = runCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const QString &command : commands)
        EXPECT_TRUE(
            help.stdOut.contains("The " + command + " command:\nUsage: kolvane-cli " + command))
            << command.toStdString();

    const CliRun version = runCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Exactly one line of three dot-separated numbers after the program name, with nothing else.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^kolvane-cli \\d+\\.\\d+\\.\\d+\\n$"))
                    .match(version.stdOut)
                    .hasMatch())
        << version.stdOut.toStdString();

    // Nothing goes to standard output; standard error must point the user to --help.
    for (const QStringList &wrong : {QStringList{}, QStringList{"frobnicate"}}) {
        const CliRun output = runCli(wrong);
        EXPECT_EQ(output.exitCode, 2);
        EXPECT_TRUE(output.stdOut.isEmpty());
        EXPECT_TRUE(output.stdErr.contains("kolvane-cli --help")) << output.stdErr.toStdString();
    }
}

} // namespace

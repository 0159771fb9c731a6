/*
 * Checks HostCommandLine::parse against a table of argument lists. Each row names the expected
 * action, the file arguments in their original order, and the new-window flag. The error text must
 * be set exactly when the action is error.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using Action = HostCommandLine::Action;

// newWindow defaults to false, so only rows that pass --new-window need to give it.
struct Case
{
    const char *name;
    QStringList arguments;
    Action action;
    QStringList files;
    bool newWindow = false;
};

class HostCommandLineTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(HostCommandLineTest, ReadsTheLine)
{
    const Case &c = GetParam();
    const HostCommandLine line = HostCommandLine::parse(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.files, c.files);
    EXPECT_EQ(line.newWindow, c.newWindow);
    // The error text is the only error signal checked: it must be empty for run, help and version,
    // and non-empty for error.
    EXPECT_EQ(line.error.isEmpty(), c.action != Action::error) << line.error.toStdString();
}

// The case name doubles as the test name. "Unknown" still keeps "a.ass", which came before the bad
// option. "-" alone counts as a file, not an option.
INSTANTIATE_TEST_SUITE_P(
    Lines,
    HostCommandLineTest,
    ::testing::Values(
        Case{"Nothing", {}, Action::run, {}},
        Case{"FilesInOrder", {"b.srt", "a.mp4"}, Action::run, {"b.srt", "a.mp4"}},
        Case{"NewWindow", {"--new-window", "a.ass"}, Action::run, {"a.ass"}, true},
        // After "--" everything is a file, even what looks like an option.
        Case{"DashDash", {"--", "--help", "-x.ass"}, Action::run, {"--help", "-x.ass"}},
        Case{"LoneDashIsAFile", {"-"}, Action::run, {"-"}},
        Case{"Help", {"a.ass", "--help"}, Action::help, {"a.ass"}},
        Case{"ShortHelp", {"-h"}, Action::help, {}},
        Case{"Version", {"--version"}, Action::version, {}},
        // Help wins over a mistake elsewhere, so "--help" always answers.
        Case{"HelpWinsOverUnknown", {"--bogus", "--help"}, Action::help, {}},
        Case{"Unknown", {"a.ass", "--bogus"}, Action::error, {"a.ass"}},
        Case{"SingleDashUnknown", {"-x"}, Action::error, {}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace kolvane

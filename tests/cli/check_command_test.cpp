/*
 * Runs "kolvane-cli check" as a separate process on small SRT and ASS files written to a temporary
 * folder, and compares what it prints and how it exits. A check that finds problems exits 1, a
 * clean one exits 0 and a wrong command line exits 2. In TSV format each problem is one row of
 * line number, start time, rule and value. In text format each problem reads "line N at T: rule
 * value", followed by a count line.
 */
#include "cli_run.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kolvane::test::CliRun;
using kolvane::test::runCli;

// A failed ASSERT in a void helper returns only from the helper, so the calling test goes on with
// a file that was never written.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class CheckCommand : public ::testing::Test
{
protected:
    // Writing the same name again truncates and replaces the earlier contents, so tests can reuse
    // "a.srt".
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        writeAll(path, bytes);
        return path;
    }
    QTemporaryDir dir;
};

// Line 2 reads too fast (40 characters in 1.5 s) and ends 40 ms before line 3
// starts.
const QByteArray kSrt
    = "1\n00:00:01,000 --> 00:00:03,000\nA calm line\n\n"
      "2\n00:00:04,000 --> 00:00:05,500\nForty characters of text, far too quick.\n\n"
      "3\n00:00:05,540 --> 00:00:08,000\nAnd a calm line again\n\n";

TEST_F(CheckCommand, ReportsEachProblemByLineAndExitsOne)
{
    const CliRun run = runCli({"check", file("a.srt", kSrt), "--format", "tsv"});
    EXPECT_EQ(run.exitCode, 1) << run.stdErr.toStdString();
    EXPECT_EQ(run.stdOut,
              "2\t0:00:04.00\tcps\t26.7\n"
              "2\t0:00:04.00\tgap\t40\n");

    // The relaxed rules allow no-gap lines but not 26.7 characters a second.
    const CliRun relaxed = runCli({"check", file("a.srt", kSrt), "--rules", "relaxed"});
    // Exit 1 with the count line "1 problem": the gap row is gone, the cps row stays.
    EXPECT_EQ(relaxed.exitCode, 1);
    EXPECT_EQ(relaxed.stdOut, "line 2 at 0:00:04.00: cps 26.7\n1 problem\n");

    // A rules file can start from a preset and override single limits; raising maxCps to 30, above
    // 26.7, leaves nothing to report.
    const QString rules = file("rules.json", R"({"preset": "relaxed", "maxCps": 30})");
    const CliRun clean = runCli({"check", file("a.srt", kSrt), "--rules", rules});
    EXPECT_EQ(clean.exitCode, 0) << clean.stdOut.toStdString();
    EXPECT_EQ(clean.stdOut, "no problems\n");
}

TEST_F(CheckCommand, SkipsCommentsAndCountsAsTheEditorDoes)
{
    const QByteArray ass = "[Script Info]\nScriptType: v4.00+\n\n[Events]\n"
                           "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, "
                           "Effect, Text\n"
                           "Comment: 0,0:00:00.00,0:00:00.10,Default,,0,0,0,,far too short\n"
                           "Dialogue: 0,0:00:01.00,0:00:03.00,Default,,0,0,0,,"
                           "{\\i1}こんにちは{\\i0}\\N👍🏽\n"
                           "Dialogue: 0,0:00:02.50,0:00:04.00,Default,,0,0,0,,a\\Nb\\Nc\n";
    const CliRun run = runCli({"check", file("b.ass", ass), "--format", "tsv"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.stdOut,
              "2\t0:00:01.00\toverlap\t500\n"
              "3\t0:00:02.50\toverlap\t500\n"
              "3\t0:00:02.50\tlines\t3\n");
}

// Each of these must exit 2 and explain itself on standard error. They are: no file; two files; an
// unknown format; --rules with no value; "strict", which is not accepted as a rules value; a rules
// file with a negative maxLines; and an unknown option.
TEST_F(CheckCommand, WrongCommandLinesExitTwo)
{
    const QString srt = file("a.srt", kSrt);
    const QList<QStringList> wrong{
        {"check"},
        {"check", srt, srt},
        {"check", srt, "--format", "xml"},
        {"check", srt, "--rules"},
        {"check", srt, "--rules", "strict"},
        {"check", srt, "--rules", file("bad.json", "{\"maxLines\": -1}")},
        {"check", srt, "--colour"},
    };
    for (const QStringList &args : wrong) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(run.stdErr.isEmpty()) << args.join(' ').toStdString();
    }
    // A file that does not exist is a failure, exit 1, not a usage error.
    const CliRun missing = runCli({"check", dir.filePath("none.srt")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.stdErr.contains("cannot read")) << missing.stdErr.toStdString();
}

} // namespace

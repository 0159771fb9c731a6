/*
 * Runs "kolvane-cli check --spelling" on ASS files built by write(), with KOLVANE_USER_DIR pointed
 * into the test's temporary folder so that only the test's own word lists apply. spellingRows()
 * keeps only the spelling rows of the output, so the quality rules that check also applies do not
 * affect the comparisons. Exit codes follow the check command: 1 for misspellings or a missing
 * file, 0 for a clean file, 2 for a wrong command line.
 */
#include "cli_run.h"
#include "support/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kolvane::test::runCli;

// The spelling rows of a check's output; the quality rules add their own.
QString spellingRows(const QString &out)
{
    QStringList rows;
    // Rows are split on newlines with empty ones dropped. The result is empty when no row mentions
    // spelling, otherwise each kept row ends in a newline, as in the program's output.
    for (const QString &row : out.split(u'\n', Qt::SkipEmptyParts)) {
        if (row.contains(QLatin1String("spelling")))
            rows << row;
    }
    return rows.isEmpty() ? QString() : rows.join(u'\n') + u'\n';
}

class CheckSpelling : public ::testing::Test
{
protected:
    // The spelling folder must exist before a test writes its own word list into it, as the first
    // test does with en_US.txt.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(dir.filePath("user/support/spelling"))); }

    QString write(const QString &name, const QString &events)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Every file gets the same header, whose Kolvane Spelling Ignore entry means Bilbo is
        // never reported.
        f.write(("[Script Info]\nScriptType: v4.00+\nKolvane Spelling Ignore: Bilbo\n\n"
                 "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, "
                 "MarginV, Effect, Text\n"
                 + events)
                    .toUtf8());
        // The QFile was opened with an absolute path, so fileName() is the full path the CLI
        // needs.
        return f.fileName();
    }

    // dir is declared before user, so it is built first and dir.filePath() is usable when the
    // ScopedEnv member is initialised.
    QTemporaryDir dir;
    // The user's own words and imported dictionaries are read from here.
    kolvane::test::ScopedEnv user{"KOLVANE_USER_DIR", dir.filePath("user").toUtf8()};
};

TEST_F(CheckSpelling, ListsOneRowPerMisspeltWordAndExitsOne)
{
    const QString file
        = write("film.ass",
                u"Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,{\\fnQwzx}Helo Bilbo\n"
                "Comment: 0,0:00:02.00,0:00:03.00,Default,,0,0,0,,Hiden\n"
                "Dialogue: 0,0:00:03.50,0:00:04.00,Default,,0,0,0,,{\\p1}m 0 0 l 9 9{\\p0}Fine "
                "wrold\\Nand Kolvane\n"_qs);
    const auto tsv = runCli({"check", file, "--spelling", "en_US", "--format", "tsv"});
    EXPECT_EQ(tsv.exitCode, 1) << tsv.stdErr.toStdString();
    EXPECT_EQ(spellingRows(tsv.stdOut),
              "1\t0:00:01.00\tspelling\tHelo\n"
              "3\t0:00:03.50\tspelling\twrold\n"
              "3\t0:00:03.50\tspelling\tKolvane\n");

    // Once Kolvane is in the user's en_US word list it stops being reported.
    QFile words(dir.filePath("user/support/spelling/en_US.txt"));
    ASSERT_TRUE(words.open(QIODevice::WriteOnly));
    words.write("Kolvane\n");
    words.close();
    // The "--spelling=en" form, with the short language name, still picks up the en_US word list;
    // without --format the rows come in text form.
    const auto text = runCli({"check", file, "--spelling=en"});
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(spellingRows(text.stdOut),
              "line 1 at 0:00:01.00: spelling Helo\n"
              "line 3 at 0:00:03.50: spelling wrold\n");
}

TEST_F(CheckSpelling, CleanFileExitsZeroInRussianToo)
{
    const QString file
        = write("ru.ass", u"Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,Привет, мир!\n"_qs);
    // Cyrillic words with commas and an exclamation mark give no spelling rows and, with the
    // quality rules also quiet, exit 0.
    const auto run = runCli({"check", file, "--spelling", "ru_RU"});
    EXPECT_EQ(run.exitCode, 0) << run.stdErr.toStdString();
    EXPECT_EQ(spellingRows(run.stdOut), QString());
}

TEST_F(CheckSpelling, WrongCommandLinesExitTwo)
{
    // An empty event list is enough, since every case fails on its arguments before any checking.
    // The cases are: no file, --spelling without a language, an unknown format, an unknown
    // dictionary and an unknown option.
    const QString file = write("a.ass", {});
    for (const QStringList &args :
         {QStringList{"check", "--spelling", "en_US"},
          QStringList{"check", file, "--spelling"},
          QStringList{"check", file, "--spelling", "en_US", "--format", "xml"},
          QStringList{"check", file, "--spelling", "xx_NOPE"},
          QStringList{"check", file, "--spelling", "en_US", "--fast"}}) {
        const auto run = runCli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(run.stdErr.isEmpty());
    }
    // A missing file is a failure, exit 1, not a usage error.
    EXPECT_EQ(runCli({"check", dir.filePath("none.ass"), "--spelling", "en_US"}).exitCode, 1);
}

} // namespace

/*
 * Runs "kolvane-cli convert" on files written to a temporary folder. The input's encoding is
 * detected or taken from --encoding, and the output is always written as UTF-8, in the format its
 * extension names. UTF-8 with or without a BOM, UTF-16 in both byte orders, single-byte text (with
 * or without --turkish) and detected or named Cyrillic encodings are covered. Failing runs must
 * leave an existing output as it was and create no new one.
 */
#include "cli_run.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kolvane::test::CliRun;
using kolvane::test::runCli;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT here ends only this helper; the test goes on with the file unwritten.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A byte-order mark comes first: FF FE for little-endian, FE FF for big-endian. Then each UTF-16
// code unit is written in that order, so '€' (U+20AC) becomes AC 20 or 20 AC.
QByteArray utf16(const QString &text, bool littleEndian)
{
    QByteArray out = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        const char lo = char(c.unicode() & 0xFF);
        const char hi = char(c.unicode() >> 8);
        out.append(littleEndian ? lo : hi);
        out.append(littleEndian ? hi : lo);
    }
    return out;
}

class ConvertCommand : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

// ü and ç are in Latin-1, while the dash and the euro sign are not, so a wrong decode shows in the
// output.
const QString assLine = QString::fromUtf8("Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,"
                                          "Güzel çiçek – €5");

TEST_F(ConvertCommand, ReadsEveryEncodingAndWritesUtf8WithoutMark)
{
    const QString ass = QStringLiteral("[Script Info]\nTitle: T\n\n[Events]\n") + assLine + '\n';
    const struct
    {
        const char *name;
        QByteArray bytes;
    } inputs[] = {
        {"plain.ass", ass.toUtf8()},
        {"bom.ass", QByteArray("\xEF\xBB\xBF") + ass.toUtf8()},
        {"le.ass", utf16(ass, true)},
        {"be.ass", utf16(ass, false)},
    };
    // Every input is converted to the same out.ass, replacing the previous round's file. The
    // output must start with "[Script Info]", so no BOM is written, and must end with the line in
    // UTF-8.
    for (const auto &input : inputs) {
        writeAll(path(input.name), input.bytes);
        const CliRun run = runCli({"convert", path(input.name), path("out.ass")});
        ASSERT_EQ(run.exitCode, 0) << input.name << run.stdErr.toStdString();
        const QByteArray written = readAll(path("out.ass"));
        EXPECT_TRUE(written.startsWith("[Script Info]\nTitle: T\n")) << input.name;
        EXPECT_TRUE(written.endsWith(assLine.toUtf8() + '\n')) << input.name;
    }
}

TEST_F(ConvertCommand, SingleByteTextAndTurkishLetters)
{
    // "ş" and "ı" are 0xFE and 0xFD in windows-1254; the euro sign is 0x80.
    writeAll(path("legacy.ass"),
             "[Events]\nDialogue: 0,0:00:01.00,0:00:02.00,,,0,0,0,,\xFE\xFD \x80");
    // Read without options, 0xFE and 0xFD come out as þ and ý, the windows-1252 letters; with
    // --turkish they become ş and ı. The euro sign is the same both ways.
    ASSERT_EQ(runCli({"convert", path("legacy.ass"), path("west.ass")}).exitCode, 0);
    EXPECT_TRUE(readAll(path("west.ass")).endsWith(",,\xC3\xBE\xC3\xBD \xE2\x82\xAC\n"));
    ASSERT_EQ(runCli({"convert", "--turkish", path("legacy.ass"), path("tr.ass")}).exitCode, 0);
    EXPECT_TRUE(readAll(path("tr.ass")).endsWith(",,\xC5\x9F\xC4\xB1 \xE2\x82\xAC\n"));
}

// The upper-case .SRT extension is still recognised. CRLF line ends are accepted, the two text
// lines join with \N, and 2,500 becomes 0:00:02.50 in the Default style.
TEST_F(ConvertCommand, ConvertsSrtByFileName)
{
    writeAll(path("movie.SRT"), "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\nWorld\r\n");
    ASSERT_EQ(runCli({"convert", path("movie.SRT"), path("movie.ass")}).exitCode, 0);
    const QByteArray written = readAll(path("movie.ass"));
    EXPECT_TRUE(
        written.endsWith("Dialogue: 0,0:00:01.00,0:00:02.50,Default,,0,0,0,,Hello\\NWorld\n"));
}

TEST_F(ConvertCommand, FailuresLeaveTheOutputAlone)
{
    writeAll(path("keep.ass"), "old contents");
    // A missing input gives a nonzero exit and exactly one line of standard error, naming the
    // file.
    const CliRun missing = runCli({"convert", path("missing.ass"), path("keep.ass")});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_EQ(missing.stdErr.count('\n'), 1);
    EXPECT_TRUE(missing.stdErr.contains("missing.ass")) << missing.stdErr.toStdString();
    EXPECT_EQ(readAll(path("keep.ass")), "old contents");

    QDir(dir.path()).mkdir("folder");
    // A folder given as the input must fail.
    EXPECT_NE(runCli({"convert", path("folder"), path("keep.ass")}).exitCode, 0);

    writeAll(path("in.ass"), "[Events]\n");
    // An output in a folder that does not exist must fail with "cannot write".
    const CliRun unwritable = runCli({"convert", path("in.ass"), path("no/such/dir/out.ass")});
    EXPECT_NE(unwritable.exitCode, 0);
    EXPECT_TRUE(unwritable.stdErr.contains("cannot write"));

    // A convert without an output path, and an unknown command, must both fail; keep.ass must stay
    // unchanged after every one of these runs.
    EXPECT_NE(runCli({"convert", path("in.ass")}).exitCode, 0);
    EXPECT_NE(runCli({"frobnicate"}).exitCode, 0);
    EXPECT_EQ(readAll(path("keep.ass")), "old contents");
}

TEST_F(ConvertCommand, RefusesFilesThatAreNoSubtitlesAndWritesNothing)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *reason;
    } inputs[] = {
        {"notes.txt", "Buy milk.\nCall the studio about the dub.\n", "not an ASS script"},
        {"page.srt",
         "<!DOCTYPE html>\n<html><body><h1>404 Not Found</h1></body></html>\n",
         "no subtitle blocks found"},
        {"captions.vtt",
         "<!DOCTYPE html>\n<html><body><h1>404 Not Found</h1></body></html>\n",
         "not a WebVTT file"},
    };
    // Each refusal names the file and a reason that depends on the format: the .txt file is
    // rejected as an ASS script, the HTML page as SRT and as WebVTT. out.ass must never be
    // created.
    for (const auto &input : inputs) {
        writeAll(path(input.name), input.bytes);
        const CliRun run = runCli({"convert", path(input.name), path("out.ass")});
        EXPECT_NE(run.exitCode, 0) << input.name;
        EXPECT_TRUE(run.stdErr.contains(input.name)) << run.stdErr.toStdString();
        EXPECT_TRUE(run.stdErr.contains(input.reason)) << run.stdErr.toStdString();
        EXPECT_FALSE(QFile::exists(path("out.ass"))) << input.name;
    }
}

TEST_F(ConvertCommand, FindsOrIsToldTheEncoding)
{
    // "Привет, мир" in windows-1251: long enough for detection when repeated.
    const QByteArray hello = "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0";
    const QString helloText = QStringLiteral("Привет, мир");
    // The text appears three times in all, enough for the encoding to be detected without being
    // named.
    writeAll(path("long.srt"),
             "1\n00:00:01,000 --> 00:00:02,000\n" + hello
                 + "\n\n2\n00:00:03,000 --> "
                   "00:00:04,000\n"
                 + hello + " " + hello + "\n");
    ASSERT_EQ(runCli({"convert", path("long.srt"), path("long.ass")}).exitCode, 0);
    EXPECT_TRUE(readAll(path("long.ass")).endsWith((helloText + " " + helloText + "\n").toUtf8()));

    writeAll(path("short.srt"), "1\n00:00:01,000 --> 00:00:02,000\n" + hello + "\n");
    // A single occurrence needs the encoding named; both "--encoding name" and "--encoding=name"
    // are accepted.
    ASSERT_EQ(runCli({"convert", "--encoding", "windows-1251", path("short.srt"), path("s.ass")})
                  .exitCode,
              0);
    EXPECT_TRUE(readAll(path("s.ass")).endsWith((helloText + "\n").toUtf8()));
    ASSERT_EQ(runCli({"convert", "--encoding=KOI8-R", path("short.srt"), path("k.ass")}).exitCode,
              0);
    // Naming the wrong encoding is obeyed, not overridden by detection, so the letters differ.
    EXPECT_FALSE(readAll(path("k.ass")).endsWith((helloText + "\n").toUtf8()));

    // An unknown encoding name is an error that quotes the name, and no output is written.
    const CliRun unknown
        = runCli({"convert", "--encoding", "no-such-code", path("short.srt"), path("u.ass")});
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_TRUE(unknown.stdErr.contains("unknown encoding no-such-code"))
        << unknown.stdErr.toStdString();
    EXPECT_FALSE(QFile::exists(path("u.ass")));
    // "--encoding" as the last argument, with no value, must fail.
    EXPECT_NE(runCli({"convert", path("short.srt"), path("x.ass"), "--encoding"}).exitCode, 0);
}

TEST_F(ConvertCommand, WritesTheFormatTheOutputsExtensionNames)
{
    writeAll(
        path("in.srt"),
        "1\r\n00:00:01,000 --> 00:00:02,500\r\n<i>Hello</i> & <font color=\"red\">you</font>\r\n");
    const struct
    {
        QStringList options;
        const char *out;
        QByteArray expected;
    } cases[] = {
        {{},
         "out.vtt",
         "WEBVTT\n\n00:00:01.000 --> 00:00:02.500\n<i>Hello</i> &amp; <c.red>you</c>\n\n"},
        {{"--bom"},
         "OUT.SRT",
         "\xEF\xBB\xBF"
         "1\r\n00:00:01,000 --> 00:00:02,500\r\n<i>Hello</i> & <font "
         "color=\"#ff0000\">you</font>\r\n\r\n"},
        {{"--keep-srt-tags"},
         "kept.ass",
         "Dialogue: 0,0:00:01.00,0:00:02.50,Default,,0,0,0,,<i>Hello</i> & <font "
         "color=\"red\">you</font>\n"},
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(QStringList{"convert", path("in.srt"), path(c.out)} + c.options);
        ASSERT_EQ(run.exitCode, 0) << c.out << run.stdErr.toStdString();
        const QByteArray written = readAll(path(c.out));
        // For ASS the expected text is only the event line, after the generated header, so a match
        // at the end is enough.
        EXPECT_TRUE(written == c.expected || written.endsWith(c.expected)) << written.toStdString();
    }

    // An unknown output extension is a usage error, exit 2, that names the formats it can write,
    // and no file is created.
    const CliRun unknown = runCli({"convert", path("in.srt"), path("out.txt")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.stdErr.contains(".srt or .vtt")) << unknown.stdErr.toStdString();
    EXPECT_FALSE(QFile::exists(path("out.txt")));
}

// Short files in the single-byte sets of Central Europe open with the right
// letters without being told the encoding.
TEST_F(ConvertCommand, ShortCentralEuropeanFilesNeedNoEncoding)
{
    // The fixtures and their expected UTF-8 forms are read from the source tree.
    const QString fixtures
        = QStringLiteral(KOLVANE_SOURCE_DIR "/tests/core/ass/fixtures/encodings/");
    for (const char *name : {"pl_88592_short.srt", "cs_1250_short.srt"}) {
        ASSERT_EQ(runCli({"convert", fixtures + name, path(name)}).exitCode, 0) << name;
        // The writer ends the last cue with a blank line, as it does every cue.
        EXPECT_EQ(QString::fromUtf8(readAll(path(name))).trimmed(),
                  QString::fromUtf8(readAll(fixtures + "expected/" + name)).trimmed())
            << name;
    }
}

TEST_F(ConvertCommand, ReplacesAnExistingOutput)
{
    writeAll(path("in.ass"), "[Script Info]\nTitle: New\n");
    // The old file of 100000 'x' bytes is much longer than the new output, so any leftover of it
    // would show as a run of x's after the new text.
    writeAll(path("out.ass"), QByteArray(100'000, 'x'));
    ASSERT_EQ(runCli({"convert", path("in.ass"), path("out.ass")}).exitCode, 0);
    const QByteArray written = readAll(path("out.ass"));
    EXPECT_TRUE(written.startsWith("[Script Info]\nTitle: New\n"));
    EXPECT_FALSE(written.contains('x' + QByteArray(10, 'x')));
    // Exactly two files remain, in.ass and out.ass, so nothing else is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no temporary left behind
}

} // namespace

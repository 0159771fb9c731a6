// kolvane-cli render, run as a separate process with its user folders in a
// temporary place.
#include "core/formats/ass/ass_generator.h"
#include "core/formats/ass/ass_parser.h"
#include "demo_document.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using kolvane::test::kDocument;

// Each test starts with the demo script written as demo.ass in its own temporary folder.
class RenderCommandTest : public ::testing::Test
{
protected:
    // The QFile closes, and so flushes, when SetUp returns, before any test reads the file.
    void SetUp() override
    {
        QFile doc(path(QStringLiteral("demo.ass")));
        ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
        doc.write(kDocument);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The defaults, exit code -1 and empty stderr, are what a run that times out returns.
    struct Run
    {
        int exitCode = -1;
        QString stdErr;
    };

    // Prepends the render subcommand to args; a crash still returns the collected stderr, but with
    // exit code -1.
    Run runCli(const QStringList &args) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KOLVANE_USER_DIR"), m_dir.filePath(QStringLiteral("user")));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(KOLVANE_BIN_DIR "/kolvane-cli"), QStringList{"render"} + args);
        if (!process.waitForFinished(60'000))
            return {};
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir m_dir;
};

// Counts pixels whose largest channel (premultiplied) differs by more than 4.
int differingPixels(const QImage &a, const QImage &b)
{
    // Both images are converted to premultiplied RGBA, so fully transparent pixels compare equal
    // whatever colour they hide. A pixel counts when its worst channel difference exceeds 4:
    // channel differences of 3, 5, 0 and 1 give a worst of 5, so that pixel is counted.
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int i = 0; i < x.width() * 4; i += 4) {
            int worst = 0;
            for (int c = 0; c < 4; ++c)
                worst = std::max(
                    worst, std::abs(x.constScanLine(row)[i + c] - y.constScanLine(row)[i + c]));
            count += worst > 4 ? 1 : 0;
        }
    }
    return count;
}

// 1.5 s lies inside the line's 1 s to 3.5 s span.
TEST_F(RenderCommandTest, WritesTheExpectedFrame)
{
    const QString out = path(QStringLiteral("frame.png"));
    const Run run = runCli(
        {path(QStringLiteral("demo.ass")), "--time", "1.5", "--size", "640x360", "-o", out});
    ASSERT_EQ(run.exitCode, 0) << run.stdErr.toStdString();
    const QImage frame(out);
    ASSERT_EQ(frame.size(), QSize(640, 360));
    // The line is bottom-centred (alignment 2), so the top-left corner is always empty.
    EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0) << "transparent where nothing is drawn";

    const QString goldenPath
        = QStringLiteral(KOLVANE_SOURCE_DIR "/tests/cli/golden/render_demo.png");
    // Setting KOLVANE_UPDATE_GOLDEN replaces the stored image with this frame and skips the
    // comparison.
    if (qEnvironmentVariableIsSet("KOLVANE_UPDATE_GOLDEN")) {
        ASSERT_TRUE(frame.save(goldenPath));
        GTEST_SKIP() << "golden image written";
    }
    const QImage expected(goldenPath);
    ASSERT_EQ(expected.size(), frame.size());
    // Up to 40 pixels may differ by more than 4 in some channel.
    EXPECT_LE(differingPixels(frame, expected), 40);

    // The same instant as an ASS time, and the default storage made explicit.
    const QString again = path(QStringLiteral("again.png"));
    ASSERT_EQ(runCli({path(QStringLiteral("demo.ass")),
                      "--time",
                      "0:00:01.50",
                      "--size",
                      "640x360",
                      "--storage",
                      "1920x1080",
                      "-o",
                      again})
                  .exitCode,
              0);
    // Zero tolerance: the second spelling of the same time must give an identical frame.
    EXPECT_EQ(differingPixels(QImage(again), frame), 0);
}

TEST_F(RenderCommandTest, EmptyTimeGivesATransparentFrame)
{
    const QString out = path(QStringLiteral("empty.png"));
    // 5 s is past the line's end at 3.5 s.
    ASSERT_EQ(
        runCli({path(QStringLiteral("demo.ass")), "--time", "5", "--size", "320x180", "-o", out})
            .exitCode,
        0);
    QImage blank(320, 180, QImage::Format_RGBA8888_Premultiplied);
    blank.fill(Qt::transparent);
    EXPECT_EQ(differingPixels(QImage(out), blank), 0);
}

TEST_F(RenderCommandTest, RefusesBadInputWithOneClearLine)
{
    QFile junk(path(QStringLiteral("junk.ass")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Exactly 20 bytes: two control bytes, the text, then 0xFF 0xFE, with the length given so the
    // parser sees every byte.
    junk.write(QByteArray("\x01\x02 not a subtitle \xff\xfe", 20));
    junk.close();

    struct Row
    {
        QStringList args;
        int exitCode;
        const char *message;
    };
    const QString demo = path(QStringLiteral("demo.ass"));
    const QString out = path(QStringLiteral("x.png"));
    // Exit code 1 marks input that cannot be read or parsed, and 2 marks bad arguments; leaving
    // out -o gets the usage line.
    const Row rows[] = {
        {{path(QStringLiteral("missing.ass")), "--time", "1", "--size", "64x64", "-o", out},
         1,
         "cannot read"},
        {{demo, "--time", "1", "--size", "64y64", "-o", out}, 2, "bad size \"64y64\""},
        {{demo, "--time", "1", "--size", "0x64", "-o", out}, 2, "bad size"},
        {{demo, "--time", "1", "--size", "64x64", "--storage", "big", "-o", out}, 2, "bad size"},
        {{demo, "--time", "soon", "--size", "64x64", "-o", out}, 2, "bad time"},
        {{demo, "--time", "1", "--size", "64x64"}, 2, "usage:"},
        {{path(QStringLiteral("junk.ass")), "--time", "1", "--size", "64x64", "-o", out},
         1,
         "not an ASS script"},
    };
    for (const Row &row : rows) {
        const Run run = runCli(row.args);
        EXPECT_EQ(run.exitCode, row.exitCode) << row.args.join(' ').toStdString();
        EXPECT_TRUE(run.stdErr.startsWith(QStringLiteral("kolvane-cli render: ")));
        EXPECT_TRUE(run.stdErr.contains(QLatin1String(row.message))) << run.stdErr.toStdString();
        // A single newline means the whole error is one line.
        EXPECT_EQ(run.stdErr.count(QLatin1Char('\n')), 1) << run.stdErr.toStdString();
    }
    // Every row shares x.png as its output, so none of the failures may have created it.
    EXPECT_FALSE(QFile::exists(out)) << "no output written on failure";
}

// A sign belongs to the hours alone, for the renderer as for the reader:
// "-0:00:01.50" is 1.5 s and "-1:00:00.00" an hour before zero. The model,
// the written file and the frames of both texts must agree.
TEST_F(RenderCommandTest, SignedTimesMeanWhatTheRendererShows)
{
    using namespace kolvane;
    struct Row
    {
        const char *start;
        qint64 modelMs;
        const char *writtenStart;
        bool drawnAt1s;
    };
    // "-0:00:01.50" keeps +1.5 s, because the sign negates zero hours, and is written back
    // unsigned; since it starts after 1 s, nothing is drawn at 1.0. "-1:00:00.00" is −3,600,000 ms
    // and is expected back as 0:00:00.00, so the line is already visible at 1 s.
    const Row rows[] = {
        {"-0:00:01.50", 1500, "0:00:01.50", false},
        {"-1:00:00.00", -3'600'000, "0:00:00.00", true},
    };
    for (const Row &row : rows) {
        QByteArray source(kDocument);
        // Replaces both the start and the end, so every row's line ends at 3 s.
        source.replace("0:00:01.00,0:00:03.50", QByteArray(row.start) + ",0:00:03.00");
        const AssDocument document = AssParser::parse(QString::fromUtf8(source));
        ASSERT_EQ(document.events().size(), 1);
        EXPECT_EQ(document.events()[0].start().count(), row.modelMs) << row.start;
        const QString written = AssGenerator::generate(document);
        EXPECT_TRUE(written.contains(
            QStringLiteral("Dialogue: 0,%1,0:00:03.00,").arg(QLatin1String(row.writtenStart))))
            << written.toStdString();

        // The hand-written source and the regenerated text must each render the same way.
        for (const QByteArray &text : {source, written.toUtf8()}) {
            QFile file(path(QStringLiteral("signed.ass")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
            file.close();
            for (const auto &[time, drawn] :
                 {std::pair{"1.0", row.drawnAt1s}, std::pair{"2.0", true}}) {
                const QString out = path(QStringLiteral("signed.png"));
                const Run run
                    = runCli({file.fileName(), "--time", time, "--size", "320x180", "-o", out});
                ASSERT_EQ(run.exitCode, 0) << run.stdErr.toStdString();
                QImage blank(320, 180, QImage::Format_RGBA8888_Premultiplied);
                blank.fill(Qt::transparent);
                EXPECT_EQ(differingPixels(QImage(out), blank) > 0, drawn)
                    << "at " << time << " s of\n"
                    << text.toStdString();
            }
        }
    }
}

} // namespace

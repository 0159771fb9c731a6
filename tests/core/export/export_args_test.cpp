// The export's argument lists, escaping, progress arithmetic and names.
#include "core/export/ffmpeg_export_service.h"
#include "core/export/hard_burn_plan.h"
#include "core/storage/preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

TEST(ExportArgs, StandardMp4RunsTheSeventeenArgumentCommand)
{
    const QStringList args = FfmpegExportService::buildFfmpegArgs(
        "/t/subs.ass", {ExportContainer::mp4, ExportPreset::standard}, "/o/out.mp4", "/v/in.mkv");
    EXPECT_EQ(args,
              (QStringList{"-y", "-i", "/v/in.mkv", "-vf", "ass='/t/subs.ass'", "-c:v", "libx264",
                           "-crf", "20", "-preset", "medium", "-c:a", "copy", "-movflags",
                           "+faststart", "/o/out.mp4"}));
    // Seventeen words with the program's name.
    EXPECT_EQ(args.size() + 1, 17);
}

TEST(ExportArgs, PresetsAndContainersPickCrfPresetAndFaststart)
{
    struct Row
    {
        ExportOptions options;
        QString crf, preset;
        bool movflags;
    };
    const Row rows[] = {
        {{ExportContainer::mkv, ExportPreset::fast}, "23", "veryfast", false},
        {{ExportContainer::mov, ExportPreset::quality}, "17", "slow", true},
        {{ExportContainer::mkv, ExportPreset::quality}, "17", "slow", false},
    };
    for (const Row &row : rows) {
        const QStringList args
            = FfmpegExportService::buildFfmpegArgs("a.ass", row.options, "out", "in");
        EXPECT_EQ(args.at(args.indexOf("-crf") + 1), row.crf);
        EXPECT_EQ(args.at(args.indexOf("-preset") + 1), row.preset);
        EXPECT_EQ(args.contains("-movflags"), row.movflags);
        EXPECT_EQ(args.size(), row.movflags ? 16 : 14);
        if (row.movflags) {
            EXPECT_EQ(args.at(args.size() - 3), "-movflags");
        }
        EXPECT_EQ(args.last(), "out");
    }
}

TEST(ExportArgs, EscapingKeepsTheFilterArgumentOneQuotedValue)
{
    const std::pair<QString, QString> rows[] = {
        {"/plain/a.ass", "/plain/a.ass"},
        {"C:\\t\\a.ass", "C\\:\\\\t\\\\a.ass"},
        // Escaped for the option parser, then the quoted span is broken around it.
        {"/it's/a.ass", "/it\\'\\''s/a.ass"},
        {"/a:b'c\\d=e/f.ass", "/a\\:b\\'\\''c\\\\d\\=e/f.ass"},
        {"/x [1], y;z/é.ass", "/x [1], y;z/é.ass"},
    };
    for (const auto &[path, escaped] : rows)
        EXPECT_EQ(FfmpegExportService::escapeAss(path), escaped) << path.toStdString();
}

TEST(ExportArgs, ProgressRatioNeedsATotalAndStaysWithinZeroAndOne)
{
    EXPECT_EQ(FfmpegExportService::progressRatio(500ms, std::nullopt), 0.0);
    EXPECT_EQ(FfmpegExportService::progressRatio(500ms, 0ms), 0.0);
    EXPECT_DOUBLE_EQ(FfmpegExportService::progressRatio(500ms, 2000ms), 0.25);
    EXPECT_EQ(FfmpegExportService::progressRatio(2500ms, 2000ms), 1.0);
    EXPECT_EQ(FfmpegExportService::progressRatio(-5ms, 2000ms), 0.0);
}

TEST(ExportArgs, LogTailKeepsTheLastTwelveLinesWithoutTrailingSpace)
{
    QStringList lines;
    for (int i = 1; i <= 20; ++i)
        lines << QStringLiteral("line %1").arg(i);
    const QString tail = FfmpegExportService::logTail(lines.join('\n') + "\n\n  ");
    EXPECT_EQ(tail.split('\n'), lines.mid(8));
    EXPECT_EQ(FfmpegExportService::logTail("one\ntwo\n"), "one\ntwo");
    EXPECT_EQ(FfmpegExportService::logTail(""), "");
}

TEST(ExportNames, SuggestionsAndChosenPathsGetTheContainersExtension)
{
    EXPECT_EQ(suggestedExportName("/v/holiday.mkv", ExportContainer::mp4), "holiday.mp4");
    EXPECT_EQ(suggestedExportName("/v/   .mkv", ExportContainer::mov), "kolvane_hardburn.mov");
    EXPECT_EQ(suggestedExportName("/v/a.b.mp4", ExportContainer::mkv), "a.b.mkv");
    EXPECT_EQ(withContainerExtension("/o/clip", ExportContainer::mkv), "/o/clip.mkv");
    EXPECT_EQ(withContainerExtension("/o/clip.mp4", ExportContainer::mkv), "/o/clip.mp4");
}

TEST(ExportPlan, PreferencesRememberTheChoiceAndIgnoreUnknownNames)
{
    QTemporaryDir dir;
    const auto prefs = Preferences::openFile(dir.filePath("settings.ini"));
    EXPECT_EQ(ExportPrefs::load(prefs.get()), ExportOptions{});
    const ExportOptions chosen{ExportContainer::mkv, ExportPreset::quality};
    ExportPrefs::save(prefs.get(), chosen);
    EXPECT_EQ(ExportPrefs::load(prefs.get()), chosen);
    prefs->setText("hardburn.preset", "ultra");
    prefs->setText("hardburn.format", "MOV");
    EXPECT_EQ(ExportPrefs::load(prefs.get()), ExportOptions{});
    EXPECT_EQ(ExportPrefs::load(nullptr), ExportOptions{});
}

TEST(ExportPlan, SameFileComparesCanonicalPaths)
{
    QTemporaryDir dir;
    const QString video = dir.filePath("clip.mp4");
    QFile(video).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir("sub");
    QFile::link(video, dir.filePath("link.mp4"));
    EXPECT_TRUE(isSameFile(video, dir.filePath("sub/../clip.mp4")));
    EXPECT_TRUE(isSameFile(video, dir.filePath("link.mp4")));
    EXPECT_FALSE(isSameFile(video, dir.filePath("clip2.mp4")));
    EXPECT_FALSE(isSameFile(video, dir.filePath("sub/clip.mp4")));
}

TEST(ExportPlan, TemporaryFilesShareTheStampAndGoQuietly)
{
    QTemporaryDir dir;
    const HardBurnTempFiles files
        = HardBurnTempFiles::in(dir.path(), 1765000000123, ExportContainer::mov);
    EXPECT_EQ(files.assPath, dir.filePath("kolvane_burn_1765000000123.ass"));
    EXPECT_EQ(files.videoPath, dir.filePath("kolvane_hardburn_1765000000123.mov"));
    QFile(files.assPath).open(QIODevice::WriteOnly);
    files.remove(); // the video was never written
    EXPECT_FALSE(QFile::exists(files.assPath));
}

TEST(ExportPlan, ProgressLabelShowsRatioAndSpeedWithOneDecimal)
{
    EXPECT_EQ(progressLabel({0.425, 1.26}), "42.5%  1.3x");
    EXPECT_EQ(progressLabel({0.0, std::nullopt}), "0.0%");
    EXPECT_EQ(progressLabel({1.0, std::nullopt}), "100.0%");
}

TEST(ExportPlan, ExceptionTextNamesCodeMessageAndDetails)
{
    EXPECT_EQ((ExportException{ExportErrorCode::codecError, "FFmpeg failed", "tail"}).toString(),
              "ExportException(ExportErrorCode.codecError): FFmpeg failed - tail");
    EXPECT_EQ((ExportException{ExportErrorCode::cancelled, "Export cancelled"}).toString(),
              "ExportException(ExportErrorCode.cancelled): Export cancelled");
    EXPECT_STREQ(exportErrorKey(ExportErrorCode::codecError), "exportErrFfmpeg");
    EXPECT_STREQ(exportErrorKey(ExportErrorCode::unknown), "exportFailedTitle");
}

} // namespace
} // namespace kolvane

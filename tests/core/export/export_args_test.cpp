// The export's argument lists, escaping, progress arithmetic, names and the
// room a burn needs.
#include "core/export/export_names.h"
#include "core/export/ffmpeg_export_service.h"
#include "core/export/hard_burn_plan.h"
#include "core/export/video_delivery.h"
#include "core/storage/preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

// The whole argument list is compared in order, so moving any option breaks this test. The escaped
// subtitle path sits in single quotes inside the ass filter. The video is re-encoded with libx264
// at the standard CRF 20 and preset medium, and the audio is copied. The muxer name comes just
// before the output path.
TEST(ExportArgs, StandardMp4NamesItsMuxerBeforeTheOutput)
{
    // The output is a hidden temporary name, so the muxer cannot come from it.
    const QStringList args = FfmpegExportService::buildFfmpegArgs(
        "/t/subs.ass", {ExportContainer::mp4, ExportPreset::standard}, "/o/.out.part", "/v/in.mkv");
    // Counting the entries gives 18: the two "-movflags" entries are present because the container
    // is mp4.
    EXPECT_EQ(args,
              (QStringList{"-y",
                           "-i",
                           "/v/in.mkv",
                           "-vf",
                           "ass='/t/subs.ass'",
                           "-c:v",
                           "libx264",
                           "-crf",
                           "20",
                           "-preset",
                           "medium",
                           "-c:a",
                           "copy",
                           "-movflags",
                           "+faststart",
                           "-f",
                           "mp4",
                           "/o/.out.part"}));
}

TEST(ExportArgs, PresetsAndContainersPickCrfPresetAndFaststart)
{
    // Each row holds one container and preset pair and the values that pair must produce.
    struct Row
    {
        ExportOptions options;
        QString crf, preset, muxer;
        bool movflags;
    };
    // From these rows, fast maps to CRF 23 with veryfast and quality maps to CRF 17 with slow.
    // Only mov, among these rows, adds faststart. Matroska's muxer name is "matroska", not its
    // extension.
    const Row rows[] = {
        {{ExportContainer::mkv, ExportPreset::fast}, "23", "veryfast", "matroska", false},
        {{ExportContainer::mov, ExportPreset::quality}, "17", "slow", "mov", true},
        {{ExportContainer::mkv, ExportPreset::quality}, "17", "slow", "matroska", false},
    };
    for (const Row &row : rows) {
        const QStringList args
            = FfmpegExportService::buildFfmpegArgs("a.ass", row.options, "out", "in");
        EXPECT_EQ(args.at(args.indexOf("-crf") + 1), row.crf);
        EXPECT_EQ(args.at(args.indexOf("-preset") + 1), row.preset);
        EXPECT_EQ(args.contains("-movflags"), row.movflags);
        // With faststart the list has 18 entries, as in the standard mp4 case, and without it 16,
        // because the "-movflags" pair is the only difference.
        EXPECT_EQ(args.size(), row.movflags ? 18 : 16);
        if (row.movflags) {
            // In an 18-entry list, index 13 is "-movflags". It is followed by "+faststart", "-f",
            // the muxer and the output, so faststart sits right before the muxer pair.
            EXPECT_EQ(args.at(args.size() - 5), "-movflags");
        }
        EXPECT_EQ(args.mid(args.size() - 3), (QStringList{"-f", row.muxer, "out"}));
    }
}

TEST(ExportArgs, EscapingKeepsTheFilterArgumentOneQuotedValue)
{
    // Colons become "\:", backslashes are doubled and "=" becomes "\=". Spaces, brackets, commas,
    // semicolons and non-ASCII characters pass through unchanged.
    const std::pair<QString, QString> rows[] = {
        {"/plain/a.ass", "/plain/a.ass"},
        {"C:\\t\\a.ass", "C\\:\\\\t\\\\a.ass"},
        // Escaped for the option parser, then the quoted span is broken around it.
        {"/it's/a.ass", "/it\\'\\''s/a.ass"},
        {"/a:b'c\\d=e/f.ass", "/a\\:b\\'\\''c\\\\d\\=e/f.ass"},
        {"/x [1], y;z/é.ass", "/x [1], y;z/é.ass"},
    };
    // On failure the input path is printed, so a failing row can be identified.
    for (const auto &[path, escaped] : rows)
        EXPECT_EQ(FfmpegExportService::escapeAss(path), escaped) << path.toStdString();
}

TEST(ExportArgs, ProgressRatioNeedsATotalAndStaysWithinZeroAndOne)
{
    // Without a total, or with a zero total, the ratio is 0 rather than a division by zero.
    EXPECT_EQ(FfmpegExportService::progressRatio(500ms, std::nullopt), 0.0);
    EXPECT_EQ(FfmpegExportService::progressRatio(500ms, 0ms), 0.0);
    // 500 ms of 2000 ms gives 0.25. 2500 ms would give 1.25, which is clamped to 1.0, and a
    // negative position is clamped to 0.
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
    // Fewer than twelve lines come back whole, minus the trailing newline, and empty input stays
    // empty.
    EXPECT_EQ(FfmpegExportService::logTail("one\ntwo\n"), "one\ntwo");
    EXPECT_EQ(FfmpegExportService::logTail(""), "");
}

TEST(ExportArgs, WriteFailuresAreToldFromOtherFailuresByTheLog)
{
    // The disk-side messages count as write failures: file too large, no space, quota exceeded and
    // read-only file system. Bad input data, a permission error on the input file and an empty log
    // do not.
    const std::pair<const char *, bool> rows[] = {
        // FFmpeg 5 under a file size limit: it still exits with 0.
        {"Error writing trailer of /o/.a.part: File too large\n"
         "Error closing file /o/.a.part: File too large",
         true},
        {"[out#0/mp4 @ 0x1] Error muxing a packet\n[out#0/mp4 @ 0x1] Error writing trailer: "
         "No space left on device",
         true},
        {"av_interleaved_write_frame(): Disk quota exceeded", true},
        {"/o/.a.part: Read-only file system", true},
        {"/v/in.mp4: Invalid data found when processing input", false},
        {"Error opening input file /v/in.mp4.\n/v/in.mp4: Permission denied", false},
        {"", false},
    };
    for (const auto &[log, write] : rows)
        EXPECT_EQ(FfmpegExportService::isWriteFailure(QString::fromUtf8(log)), write) << log;
}

TEST(ExportNames, AChosenNameEndsInTheContainersExtension)
{
    // Judging by these rows, a video extension is replaced whatever its case (.MOV and .avi). An
    // extension that already matches is kept as typed (CLIP.MKV). An unrelated one like .txt is
    // kept and the container's extension is appended. A trailing dot is filled in, and a dot in a
    // folder name is not treated as an extension.
    const struct
    {
        const char *chosen;
        ExportContainer container;
        const char *expected;
    } rows[] = {
        {"/o/clip", ExportContainer::mkv, "/o/clip.mkv"},
        {"/o/Trip.final", ExportContainer::mp4, "/o/Trip.final.mp4"},
        {"/o/clip.mp4", ExportContainer::mkv, "/o/clip.mkv"},
        {"/o/clip.MOV", ExportContainer::mp4, "/o/clip.mp4"},
        {"/o/old.avi", ExportContainer::mov, "/o/old.mov"},
        {"/o/clip.mp4", ExportContainer::mp4, "/o/clip.mp4"},
        {"/o/CLIP.MKV", ExportContainer::mkv, "/o/CLIP.MKV"},
        {"/o/notes.txt", ExportContainer::mp4, "/o/notes.txt.mp4"},
        {"/o/clip.", ExportContainer::mov, "/o/clip.mov"},
        {"/o/my.folder/clip", ExportContainer::mp4, "/o/my.folder/clip.mp4"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(withContainerExtension(row.chosen, row.container), row.expected) << row.chosen;
}

TEST(ExportNames, TheSuggestionIsBesideTheVideoUnderAFreeName)
{
    QStringList taken;
    // The existence check is injected so taken names can be simulated without touching the disk.
    const auto exists = [&](const QString &path) {
        return taken.contains(path);
    };
    // The suggestion is the video's base name, then the tag in parentheses, then the container's
    // extension, in the video's folder.
    EXPECT_EQ(suggestedExportPath("/v/clip.mp4", ExportContainer::mp4, "subtitled", exists),
              "/v/clip (subtitled).mp4");
    taken = {"/v/clip (subtitled).mp4", "/v/clip (subtitled 2).mp4"};
    // With the bare name and "subtitled 2" both taken, the numbering moves on to 3.
    EXPECT_EQ(suggestedExportPath("/v/clip.mp4", ExportContainer::mp4, "subtitled", exists),
              "/v/clip (subtitled 3).mp4");
    // Only a file of the same container is in the way.
    EXPECT_EQ(suggestedExportPath("/v/clip.mp4", ExportContainer::mkv, "subtitled", exists),
              "/v/clip (subtitled).mkv");
    // Only the last extension is stripped, so "a.b.mkv" keeps "a.b".
    EXPECT_EQ(suggestedExportPath("/v/a.b.mkv", ExportContainer::mov, "untertitelt", exists),
              "/v/a.b (untertitelt).mov");
    // A base name made only of spaces falls back to "kolvane_hardburn".
    EXPECT_EQ(suggestedExportPath("/v/   .mkv", ExportContainer::mp4, "subtitled", exists),
              "/v/kolvane_hardburn (subtitled).mp4");

    // Without a stand-in, the folder itself.
    QTemporaryDir dir;
    const QString video = dir.filePath("clip.mp4");
    // Without a callback the real file system is checked, here inside an empty temporary folder.
    EXPECT_EQ(suggestedExportPath(video, ExportContainer::mp4, "subtitled"),
              dir.filePath("clip (subtitled).mp4"));
    // Creating the file, even empty, makes the bare name taken, so the second suggestion is
    // numbered 2.
    QFile(dir.filePath("clip (subtitled).mp4")).open(QIODevice::WriteOnly);
    EXPECT_EQ(suggestedExportPath(video, ExportContainer::mp4, "subtitled"),
              dir.filePath("clip (subtitled 2).mp4"));
}

TEST(ExportSpace, ABurnIsRefusedOnlyWhenTheFolderHasTooLittleRoom)
{
    const qint64 mib = 1024 * 1024;
    // Ten minutes at the standard preset: 8 Mbit/s is 600 MB, plus 5 % and 32 MiB.
    const qint64 tenMinutes = 600'000'000 + 30'000'000 + 32 * mib;
    EXPECT_EQ(estimatedBurnBytes(ExportPreset::standard, 600'000ms), tenMinutes);
    EXPECT_LT(estimatedBurnBytes(ExportPreset::fast, 600'000ms), tenMinutes);
    EXPECT_GT(estimatedBurnBytes(ExportPreset::quality, 600'000ms), tenMinutes);
    // With no known duration, only the fixed 32 MiB margin is required.
    EXPECT_EQ(estimatedBurnBytes(ExportPreset::quality, std::nullopt), 32 * mib);

    // Exactly enough room passes, and one byte less yields a shortfall carrying both the needed
    // and the available figures. An unknown free space is never refused. With an unknown duration,
    // 10 MiB falls short of the 32 MiB margin while 40 MiB passes.
    const struct
    {
        std::optional<Milliseconds> duration;
        std::optional<qint64> available;
        std::optional<SpaceShortfall> expected;
    } rows[] = {
        {600'000ms, tenMinutes, std::nullopt},
        {600'000ms, tenMinutes - 1, SpaceShortfall{tenMinutes, tenMinutes - 1}},
        {600'000ms, 0, SpaceShortfall{tenMinutes, 0}},
        {600'000ms, std::nullopt, std::nullopt}, // unknown: the encode will tell
        {std::nullopt, 10 * mib, SpaceShortfall{32 * mib, 10 * mib}},
        {std::nullopt, 40 * mib, std::nullopt},
    };
    for (const auto &row : rows)
        EXPECT_EQ(spaceShortfall(ExportPreset::standard, row.duration, row.available),
                  row.expected);
}

TEST(ExportPlan, PreferencesRememberTheChoiceAndIgnoreUnknownNames)
{
    QTemporaryDir dir;
    const auto prefs = Preferences::openFile(dir.filePath("settings.ini"));
    // An empty settings file loads the default options.
    EXPECT_EQ(ExportPrefs::load(prefs.get()), ExportOptions{});
    const ExportOptions chosen{ExportContainer::mkv, ExportPreset::quality};
    ExportPrefs::save(prefs.get(), chosen);
    EXPECT_EQ(ExportPrefs::load(prefs.get()), chosen);
    // Unrecognised stored text, including the upper-case "MOV", loads as the defaults rather than
    // as a partial or invalid choice.
    prefs->setText("hardburn.preset", "ultra");
    prefs->setText("hardburn.format", "MOV");
    EXPECT_EQ(ExportPrefs::load(prefs.get()), ExportOptions{});
    // A null preferences pointer also yields the defaults.
    EXPECT_EQ(ExportPrefs::load(nullptr), ExportOptions{});
}

TEST(ExportPlan, SameFileComparesCanonicalPaths)
{
    QTemporaryDir dir;
    const QString video = dir.filePath("clip.mp4");
    QFile(video).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir("sub");
    // The symlink and the ".." path both resolve to the same file as the original.
    QFile::link(video, dir.filePath("link.mp4"));
    EXPECT_TRUE(isSameFile(video, dir.filePath("sub/../clip.mp4")));
    EXPECT_TRUE(isSameFile(video, dir.filePath("link.mp4")));
    // Neither clip2.mp4 nor sub/clip.mp4 exists, and a path that does not exist is never the same
    // file.
    EXPECT_FALSE(isSameFile(video, dir.filePath("clip2.mp4")));
    EXPECT_FALSE(isSameFile(video, dir.filePath("sub/clip.mp4")));
}

TEST(ExportPlan, ProgressLabelShowsRatioAndSpeedWithOneDecimal)
{
    // The ratio times 100 is shown with one decimal and a percent sign, then two spaces and the
    // speed rounded to one decimal (1.26 becomes 1.3x). The speed part is dropped when the speed
    // is unknown.
    EXPECT_EQ(progressLabel({0.425, 1.26}), "42.5%  1.3x");
    EXPECT_EQ(progressLabel({0.0, std::nullopt}), "0.0%");
    EXPECT_EQ(progressLabel({1.0, std::nullopt}), "100.0%");
}

TEST(ExportPlan, ExceptionTextNamesCodeMessageAndDetails)
{
    // The details follow " - " only when they are given. Without them the text ends after the
    // message.
    EXPECT_EQ((ExportException{ExportErrorCode::codecError, "FFmpeg failed", "tail"}).toString(),
              "ExportException(ExportErrorCode.codecError): FFmpeg failed - tail");
    EXPECT_EQ((ExportException{ExportErrorCode::cancelled, "Export cancelled"}).toString(),
              "ExportException(ExportErrorCode.cancelled): Export cancelled");
    EXPECT_STREQ(exportErrorKey(ExportErrorCode::codecError), "exportErrFfmpeg");
    // The unknown code falls back to the generic failure title key.
    EXPECT_STREQ(exportErrorKey(ExportErrorCode::unknown), "exportFailedTitle");
    EXPECT_STREQ(exportErrorKey(ExportErrorCode::noSpace), "exportErrNoSpace");
    EXPECT_STREQ(exportErrorKey(ExportErrorCode::writeError), "exportErrWrite");
    EXPECT_STREQ(exportErrorKey(ExportErrorCode::notDelivered), "exportErrNotDelivered");
    EXPECT_EQ(exportErrorCodeText(ExportErrorCode::notDelivered), "ExportErrorCode.notDelivered");
}

} // namespace
} // namespace kolvane

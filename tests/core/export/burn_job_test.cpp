// One burn from a document to its destination, with real FFmpeg runs: the
// destination is replaced only by a finished video, whatever else happens.
#include "export_fixture.h"

#include "core/export/burn_job.h"
#include "core/formats/ass/ass_parser.h"

#include <QMutex>
#include <QSemaphore>
#include <QTimer>

namespace kolvane {
namespace {

using namespace test;

// Holds what runToEnd saw: every progress event, then either the delivered path or the failure.
struct JobOutcome
{
    QList<FfmpegProgress> events;
    std::optional<QString> delivered;
    std::optional<ExportException> error;
};

// `onTurn` runs at each turn of the event loop while the job runs.
JobOutcome runToEnd(BurnJob &job,
                    const std::function<void(const FfmpegProgress &)> &onEvent = {},
                    const std::function<void()> &onTurn = {})
{
    JobOutcome outcome;
    // Either ending signal sets this, and the wait below ends once it is true.
    bool closed = false;
    // Events are recorded before onEvent runs, so an event whose callback cancels the job is still
    // counted.
    QObject::connect(&job, &BurnJob::progress, [&](const FfmpegProgress &event) {
        outcome.events.append(event);
        if (onEvent)
            onEvent(event);
    });
    QObject::connect(&job, &BurnJob::finished, [&](const QString &path) {
        outcome.delivered = path;
        closed = true;
    });
    QObject::connect(&job, &BurnJob::failed, [&](const ExportException &error) {
        outcome.error = error;
        closed = true;
    });
    job.start();
    // Turns the event loop until the job ends or the 120000 limit passes, so the job's queued work
    // and signals run on this thread.
    waitFor(
        [&] {
            if (onTurn)
                onTurn();
            return closed;
        },
        120000);
    return outcome;
}

// Gives the failure's text for assertion messages, so a failed delivery shows why.
std::string describe(const JobOutcome &outcome)
{
    return outcome.error ? outcome.error->toString().toStdString() : std::string("no failure");
}

// A file that is missing or can't be opened reads as an empty array.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A probe that tells where it ran and can be held until released.
struct WatchedProbe
{
    // The returned probe logs its thread and video under the mutex and releases started so a test
    // knows probing began. When hold is set it blocks for up to 60 s on proceed before it measures
    // the real clip; a timeout is ignored and probing goes on.
    FfmpegExportService::Probe probe()
    {
        return [this](const QString &video) {
            {
                const QMutexLocker lock(&mutex);
                threads.append(QThread::currentThread());
                videos.append(video);
            }
            started.release();
            if (hold)
                proceed.tryAcquire(1, 60000);
            return FfmpegRunner::probeDuration(video);
        };
    }
    // Copies under the lock, since the probe appends from whichever thread runs it.
    [[nodiscard]] QList<QThread *> threadsSoFar()
    {
        const QMutexLocker lock(&mutex);
        return threads;
    }

    bool hold = false;
    QSemaphore started;
    QSemaphore proceed;
    QMutex mutex;
    QList<QThread *> threads;
    QStringList videos;
};

class BurnJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(path("out")));
        ASSERT_TRUE(QDir().mkpath(path("tmp")));
        ASSERT_TRUE(makeClip(path("clip.mp4")));
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Everything in a folder, hidden files too.
    QStringList filesIn(const QString &folder) const
    {
        // Hidden files and folders count too, so a leftover hidden partial file fails the
        // emptiness checks.
        return QDir(path(folder))
            .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Builds a job for the fixture's document, with mkv and the fast preset by default and
    // clip.mp4 when no video is given. Its temporary files go to the tmp folder, so tests can
    // check that the folder ends empty.
    std::unique_ptr<BurnJob> job(const QString &destination,
                                 ExportOptions options = {ExportContainer::mkv, ExportPreset::fast},
                                 const QString &video = {})
    {
        auto made = std::make_unique<BurnJob>(
            m_service,
            BurnRequest{
                m_document, video.isEmpty() ? path("clip.mp4") : video, options, destination, {}});
        made->setTempFolder(path("tmp"));
        return made;
    }

    QTemporaryDir m_dir;
    // The request of every job shares this one parsed document.
    std::shared_ptr<const AssDocument> m_document
        = std::make_shared<const AssDocument>(AssParser::parse(QString::fromUtf8(kRedBoxAss)));
    FfmpegRunner m_runner;
    // m_runner is declared before this member, so it is built before the service that takes it.
    FfmpegExportService m_service{m_runner};
};

TEST_F(BurnJobTest, AFinishedBurnReplacesTheDestinationAndLeavesNothingElse)
{
    const QString destination = path("out/final.mkv");
    ASSERT_TRUE(writeFile(destination, "the user's old file"));
    const std::unique_ptr<BurnJob> burn = job(destination);
    QString partial;
    QByteArray destinationWhileEncoding;
    // Encoding is under way by the first progress event, so that event alone notes the partial
    // path and what the destination holds at that moment.
    const JobOutcome outcome = runToEnd(*burn, [&](const FfmpegProgress &) {
        if (partial.isEmpty()) {
            partial = burn->partialPath();
            destinationWhileEncoding = contents(destination);
        }
    });
    ASSERT_EQ(outcome.delivered, destination) << describe(outcome);
    // Encoded beside the destination under a hidden name, the old file
    // untouched until the end.
    EXPECT_EQ(QFileInfo(partial).absolutePath(), path("out"));
    EXPECT_TRUE(QFileInfo(partial).fileName().startsWith(".final.mkv.kolvane-"));
    EXPECT_TRUE(partial.endsWith(".part"));
    EXPECT_EQ(destinationWhileEncoding, "the user's old file");

    EXPECT_TRUE(decodesCleanly(destination));
    EXPECT_TRUE(isRed(pixel(frameAt(destination, 1.0), 80, 50)));
    EXPECT_EQ(filesIn("out"), QStringList{"final.mkv"});
    EXPECT_TRUE(filesIn("tmp").isEmpty()) << filesIn("tmp").join(", ").toStdString();
}

TEST_F(BurnJobTest, TooLittleRoomIsRefusedBeforeAnythingIsWritten)
{
    const QString destination = path("out/final.mp4");
    ASSERT_TRUE(writeFile(destination, "old"));
    const std::unique_ptr<BurnJob> burn = job(destination, {});
    QString askedFolder;
    // Reports only 1000 bytes free and records which folder was asked; that must be the
    // destination's folder, not the temporary one.
    burn->setFreeSpace([&](const QString &folder) {
        askedFolder = folder;
        return std::optional<qint64>(1000);
    });
    const JobOutcome outcome = runToEnd(*burn);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, ExportErrorCode::noSpace);
    EXPECT_EQ(outcome.error->where, path("out"));
    EXPECT_EQ(askedFolder, path("out"));
    // The empty options are measured with the standard preset's estimate for the clip's probed
    // length.
    EXPECT_EQ(
        outcome.error->bytesNeeded,
        estimatedBurnBytes(ExportPreset::standard, FfmpegRunner::probeDuration(path("clip.mp4"))));
    EXPECT_EQ(outcome.error->bytesFree, 1000);
    // No progress and no running FFmpeg: the refusal came before encoding started.
    EXPECT_TRUE(outcome.events.isEmpty());
    EXPECT_FALSE(m_runner.isRunning());
    EXPECT_EQ(contents(destination), "old");
    EXPECT_EQ(filesIn("out"), QStringList{"final.mp4"});
    EXPECT_TRUE(filesIn("tmp").isEmpty());
}

TEST_F(BurnJobTest, CancelKeepsTheDestinationAndRemovesTheTemporaryFiles)
{
    // A longer clip, so the first progress event comes well before the encode ends.
    ASSERT_TRUE(makeClip(path("long.mp4"), 30));
    const QString destination = path("out/final.mp4");
    ASSERT_TRUE(writeFile(destination, "old"));
    const std::unique_ptr<BurnJob> burn
        = job(destination, {ExportContainer::mp4, ExportPreset::quality}, path("long.mp4"));
    bool cancelled = false;
    const JobOutcome outcome = runToEnd(*burn, [&](const FfmpegProgress &) {
        // std::exchange makes the cancel happen on the first event only.
        if (!std::exchange(cancelled, true))
            burn->cancel();
    });
    // Fails if the clip finished before any progress came, which would leave the cancel untested.
    ASSERT_TRUE(cancelled) << "no progress came before the end";
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, ExportErrorCode::cancelled);
    EXPECT_EQ(contents(destination), "old");
    EXPECT_EQ(filesIn("out"), QStringList{"final.mp4"});
    EXPECT_TRUE(filesIn("tmp").isEmpty());
}

TEST_F(BurnJobTest, AFinishedVideoThatCannotTakeTheDestinationsPlaceIsKept)
{
    // A folder of that name, with a file in it: no rename replaces it.
    const QString destination = path("out/taken.mkv");
    ASSERT_TRUE(QDir().mkpath(destination));
    ASSERT_TRUE(writeFile(destination + "/inside.txt", "x"));
    const std::unique_ptr<BurnJob> burn = job(destination);
    const JobOutcome outcome = runToEnd(*burn);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, ExportErrorCode::notDelivered);
    EXPECT_EQ(outcome.error->where, destination);
    // The finished video is left at its partial path and reported as keptAt, and it still decodes.
    EXPECT_EQ(outcome.error->keptAt, burn->partialPath());
    ASSERT_TRUE(outcome.error->details);
    EXPECT_FALSE(outcome.error->details->isEmpty());
    EXPECT_TRUE(decodesCleanly(outcome.error->keptAt));
    EXPECT_TRUE(QFileInfo(destination).isDir());
    EXPECT_TRUE(filesIn("tmp").isEmpty());
}

TEST_F(BurnJobTest, TheDeliveryRunsWhileTheEventLoopKeepsTurning)
{
    const QString destination = path("out/final.mkv");
    const std::unique_ptr<BurnJob> burn = job(destination);
    // The delivery waits for a timer of the event loop; run on the loop's
    // own thread it would wait in vain.
    QSemaphore loopTurned;
    QThread *deliveredOn = nullptr;
    bool sawTheLoopTurn = false;
    // Replaces the delivery step. It queues a call to the application's event loop and waits up to
    // 10 s for it to run, which can only happen if delivery runs off the loop's thread while
    // runToEnd keeps the loop turning.
    burn->setDeliver([&](const QString &finished, const QString &to) {
        deliveredOn = QThread::currentThread();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { loopTurned.release(); }, Qt::QueuedConnection);
        sawTheLoopTurn = loopTurned.tryAcquire(1, 10000);
        return deliverFinished(finished, to);
    });
    const JobOutcome outcome = runToEnd(*burn);
    ASSERT_EQ(outcome.delivered, destination) << describe(outcome);
    EXPECT_TRUE(sawTheLoopTurn);
    EXPECT_NE(deliveredOn, QThread::currentThread());
    EXPECT_TRUE(decodesCleanly(destination));
}

TEST_F(BurnJobTest, TheVideoIsProbedOffTheEventLoopsThread)
{
    WatchedProbe probe;
    m_service.setProbe(probe.probe());
    const QString destination = path("out/final.mkv");
    const std::unique_ptr<BurnJob> burn = job(destination);
    const JobOutcome outcome = runToEnd(*burn);
    ASSERT_EQ(outcome.delivered, destination) << describe(outcome);
    // The room needed and the progress both come from the length.
    const QList<QThread *> threads = probe.threadsSoFar();
    ASSERT_FALSE(threads.isEmpty());
    // Every probe ran on a thread other than the test's, which runs the event loop.
    for (QThread *thread : threads)
        EXPECT_NE(thread, QThread::currentThread());
    for (const QString &video : probe.videos)
        EXPECT_EQ(video, path("clip.mp4"));
}

TEST_F(BurnJobTest, ACancelWhileTheVideoIsProbedEndsTheBurnBeforeFfmpegRuns)
{
    WatchedProbe probe;
    probe.hold = true;
    m_service.setProbe(probe.probe());
    const QString destination = path("out/final.mkv");
    ASSERT_TRUE(writeFile(destination, "old"));

    // Cancelled by the job, while the job probes.
    const std::unique_ptr<BurnJob> burn = job(destination);
    bool jobProbing = false;
    // Once the probe signals it started, the job is cancelled and only then is the probe let go,
    // so the cancel lands while probing is blocked.
    const JobOutcome outcome = runToEnd(*burn, {}, [&] {
        if (!jobProbing && probe.started.tryAcquire()) {
            jobProbing = true;
            burn->cancel();
            probe.proceed.release();
        }
    });
    ASSERT_TRUE(jobProbing);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, ExportErrorCode::cancelled);
    // No progress events: FFmpeg never started encoding.
    EXPECT_TRUE(outcome.events.isEmpty());

    // Cancelled at the service, while the export it was asked for probes.
    ASSERT_TRUE(writeFile(path("tmp/subs.ass"), kRedBoxAss));
    ExportStream *stream = m_service.exportStream(
        path("tmp/subs.ass"), {}, {}, path("out/direct.mp4"), path("clip.mp4"));
    bool serviceProbing = false;
    ASSERT_TRUE(
        waitFor([&] { return serviceProbing || (serviceProbing = probe.started.tryAcquire()); }));
    m_service.cancel();
    probe.proceed.release();
    // test::runToEnd is the fixture's counterpart for an ExportStream, not the BurnJob runToEnd
    // above.
    const ExportOutcome direct = test::runToEnd(stream);
    ASSERT_TRUE(direct.error);
    EXPECT_EQ(direct.error->code, ExportErrorCode::cancelled);

    // After both cancels no FFmpeg runs, the old destination is intact and the direct export left
    // no file in out.
    EXPECT_FALSE(m_runner.isRunning());
    EXPECT_EQ(contents(destination), "old");
    EXPECT_EQ(filesIn("out"), QStringList{"final.mkv"});
}

} // namespace
} // namespace kolvane

namespace kolvane {
namespace {

// A clip of `minutes` made by copying a short one over and over: quick to
// make, and long enough that copying it takes a moment.
bool makeLongCopy(const QString &path, const QString &segment, int minutes)
{
    // makeClip(segment, 2) makes the short piece. -stream_loop repeats it that many extra times,
    // so it appears minutes * 30 times in all, 600 for 20, and -c copy joins the copies without
    // re-encoding.
    return makeClip(segment, 2)
           && runTool("ffmpeg",
                      {"-y",
                       "-stream_loop",
                       QString::number(minutes * 30 - 1),
                       "-i",
                       segment,
                       "-c",
                       "copy",
                       path})
                  .has_value();
}

TEST_F(BurnJobTest, ATrackExportCancelledWhileCopyingLeavesNothing)
{
    ASSERT_TRUE(makeLongCopy(path("long.mkv"), path("segment.mkv"), 20));
    const QString destination = path("out/final.mkv");
    ASSERT_TRUE(writeFile(destination, "old"));
    // With the track method the export copies the video, so a cancel at the first progress event
    // stops it mid-copy.
    const std::unique_ptr<BurnJob> copy
        = job(destination,
              {ExportContainer::mkv, ExportPreset::fast, ExportMethod::track},
              path("long.mkv"));
    bool cancelled = false;
    const JobOutcome outcome = runToEnd(*copy, [&](const FfmpegProgress &) {
        if (!std::exchange(cancelled, true))
            copy->cancel();
    });
    ASSERT_TRUE(cancelled) << "no progress came before the end";
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, ExportErrorCode::cancelled);
    EXPECT_EQ(contents(destination), "old");
    EXPECT_EQ(filesIn("out"), QStringList{"final.mkv"});
    EXPECT_TRUE(filesIn("tmp").isEmpty());
}

TEST_F(BurnJobTest, ATrackExportStopsWhenItsFontsCannotBeListed)
{
    const QString destination = path("out/final.mkv");
    BurnRequest request{m_document,
                        path("clip.mp4"),
                        {ExportContainer::mkv, ExportPreset::fast, ExportMethod::track},
                        destination,
                        {}};
    // The font scan here fails. It answers through a zero-delay timer on the receiver, so done
    // comes from the event loop after scanFonts returns, with no font list and a reason.
    request.scanFonts = [](const QString &, QObject *receiver, auto done) {
        QTimer::singleShot(0, receiver, [done] { done({std::nullopt, "no fonts today"}); });
    };
    BurnJob copy(m_service, request);
    copy.setTempFolder(path("tmp"));
    const JobOutcome outcome = runToEnd(copy);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->details, QString("no fonts today"));
    // Nothing was written in out or tmp, and the destination did not exist beforehand.
    EXPECT_TRUE(filesIn("out").isEmpty());
    EXPECT_TRUE(filesIn("tmp").isEmpty());
}

} // namespace
} // namespace kolvane

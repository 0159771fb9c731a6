#include "core/storage/backup_service.h"

#include "core/ass/subtitle_file.h"
#include "core/formats/ass/ass_generator.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(logBackup, "kolvane.backup")

namespace kolvane {

namespace {

// The stored document is read as if it were a file of this name.
const QString kBackupFileName = QStringLiteral("autosave.ass");

} // namespace

BackupService::BackupService(std::shared_ptr<BoxDatabase> boxes, Timers &timers, QObject *parent)
    : QObject(parent)
    , m_boxes(std::move(boxes))
    , m_timers(timers)
    , m_writer(std::make_unique<BackgroundPool>(QStringLiteral("autosave-writer")))
{}

BackupService::~BackupService()
{
    // The writes asked for so far are finished first: quitting loses none.
    m_writer->waitForDone();
}

void BackupService::waitForWrites()
{
    m_writer->waitForDone();
    m_writer->deliverQueued();
}

void BackupService::writeFailed(const std::shared_ptr<const AssDocument> &document)
{
    // Forget it, so that the next save of the same state tries again.
    if (m_lastDocument == document)
        m_lastDocument.reset();
}

bool BackupService::init()
{
    if (m_box)
        return true;
    QString movedAside;
    m_box = m_boxes->open(kBoxName, &movedAside);
    if (!movedAside.isEmpty()) {
        // The damaged file stays on disk under its new name; a user can still recover it.
        qCWarning(logBackup).noquote()
            << "backup box unreadable, recreating:" << m_boxes->pathOf(kBoxName) << "(kept as"
            << movedAside + ")";
    }
    if (m_box)
        return true;
    if (!m_heldBack) {
        m_heldBack = true;
        m_retryTimer = m_timers.periodic(kRetryPeriod, [this] { retryHeldBox(); });
    }
    return false;
}

void BackupService::retryHeldBox()
{
    auto timer = std::move(m_retryTimer); // released after this tick, not during it
    if (init())
        handOverHeldBox();
    if (m_heldBack)
        m_retryTimer = std::move(timer);
}

bool BackupService::handOverHeldBox()
{
    if (!std::exchange(m_heldBack, false))
        return false;
    m_retryTimer.reset();
    // A journal alone (a program killed before its first save) is work too.
    const bool holdsWork = !m_box->get(kJournalKey).value_or(QString()).trimmed().isEmpty()
                           || !m_box->get(kDocumentKey).value_or(QString()).trimmed().isEmpty();
    if (!holdsWork)
        return false;
    qCInfo(logBackup).noquote() << "backup box opened after all:" << m_box->filePath();
    emit heldBoxOpened();
    return true;
}

void BackupService::scheduleSave(std::shared_ptr<const AssDocument> document,
                                 std::optional<QString> videoPath)
{
    m_saveTimer = m_timers.singleShot(kSaveDelay, [this, document, videoPath] {
        auto timer = std::move(m_saveTimer); // released after the save, not during it
        saveNow(document, videoPath);
    });
    journal(std::move(document), std::move(videoPath));
}

void BackupService::journal(std::shared_ptr<const AssDocument> document,
                            std::optional<QString> videoPath)
{
    // A held box that opens now is handed back before anything is written to it.
    if (!document || !init() || handOverHeldBox())
        return;
    {
        // A journal write already waiting takes this newer state instead.
        const QMutexLocker lock(&m_journalMutex);
        ++m_journaled;
        const bool queued = m_journalNext.has_value();
        m_journalNext = Pending{std::move(document), std::move(videoPath)};
        if (queued)
            return;
    }
    m_writer->start([this, box = m_box] {
        std::optional<Pending> next;
        {
            const QMutexLocker lock(&m_journalMutex);
            next = std::exchange(m_journalNext, std::nullopt);
        }
        if (next
            && !box->putAll({{kJournalKey, AssGenerator::generate(*next->document)},
                             {kJournalVideoPathKey, next->videoPath.value_or(QString())}}))
            qCWarning(logBackup).noquote() << "backup save failed: the journal write to"
                                           << box->filePath() << "did not complete";
    });
}

void BackupService::flush(std::shared_ptr<const AssDocument> document,
                          std::optional<QString> videoPath)
{
    m_saveTimer.reset();
    saveNow(std::move(document), std::move(videoPath));
}

void BackupService::saveNow(std::shared_ptr<const AssDocument> document,
                            std::optional<QString> videoPath)
{
    if (!document)
        return;
    if (document == m_lastDocument && videoPath == m_lastVideoPath)
        return;
    if (!init()) {
        qCWarning(logBackup).noquote() << "backup save failed: the backup box is not open";
        return;
    }
    if (handOverHeldBox())
        return;
    m_lastDocument = document;
    m_lastVideoPath = videoPath;
    quint64 journaled = 0;
    {
        const QMutexLocker lock(&m_journalMutex);
        journaled = m_journaled;
    }
    const auto write = [this, box = m_box, document, videoPath, journaled] {
        QList<QPair<QString, QString>> entries{{kDocumentKey, AssGenerator::generate(*document)}};
        {
            // The journal goes once nothing newer than this save is in it.
            const QMutexLocker lock(&m_journalMutex);
            if (m_journaled == journaled)
                entries.append({{kJournalKey, QString()}, {kJournalVideoPathKey, QString()}});
        }
        if (videoPath)
            entries.append({kVideoPathKey, *videoPath});
        const bool ok = box->putAll(entries);
        if (!ok) {
            qCWarning(logBackup).noquote()
                << "backup save failed: the write to" << box->filePath() << "did not complete";
        }
        return ok;
    };
    m_writer->run(write, this, [this, document](bool ok) {
        if (ok)
            emit saved();
        else
            writeFailed(document);
    });
}

std::optional<AssDocument> BackupService::restore() const
{
    m_writer->waitForDone();
    if (!m_box)
        return std::nullopt;
    std::optional<QString> text = m_box->get(kJournalKey);
    if (!text || text->isEmpty())
        text = m_box->get(kDocumentKey);
    if (!text)
        return std::nullopt;
    // Through the same reader as an opened file, so the autosave accepts
    // exactly what opening would.
    return readSubtitleBytes(text->toUtf8(), kBackupFileName).document;
}

std::optional<QString> BackupService::restoreVideoPath() const
{
    m_writer->waitForDone();
    if (!m_box)
        return std::nullopt;
    // The journal's path, when a journal with one is waiting; else the saved one.
    std::optional<QString> path = m_box->get(kJournalKey).value_or(QString()).isEmpty()
                                      ? std::nullopt
                                      : m_box->get(kJournalVideoPathKey);
    if (!path || path->isEmpty())
        path = m_box->get(kVideoPathKey);
    if (path && path->isEmpty())
        return std::nullopt;
    return path;
}

} // namespace kolvane

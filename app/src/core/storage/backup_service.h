#pragma once

#include "core/ass/ass_model.h"
#include "core/background/background_pool.h"
#include "core/storage/box_database.h"
#include "core/timing/timers.h"

#include <QMutex>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace kolvane {

// Keeps the work in progress in the "kolvane_backup" box so that the next
// start brings it back. Saves are debounced; an unchanged document (the same
// object) with the same video path is not written again. Generating and
// writing a large document takes tens of milliseconds, so it happens on one
// background writer: the UI thread only hands over the immutable document.
// Writes run in the order they were asked for, so the last one wins.
// Until the debounced save is written, every change is also kept at once as
// a journal entry (the newest one only, by the same writer), so a killed or
// crashed program loses no edit; a completed save clears it.
// A box that does not open may hold work that was never restored: nothing is
// written to it until it has opened and been handed back for restoring.
class BackupService : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSaveDelay{800};
    // How often a box that did not open is tried again.
    static constexpr std::chrono::milliseconds kRetryPeriod{5000};
    static inline const QString kBoxName = QStringLiteral("kolvane_backup");
    static inline const QString kDocumentKey = QStringLiteral("document_ass");
    static inline const QString kVideoPathKey = QStringLiteral("video_path");
    static inline const QString kJournalKey = QStringLiteral("journal_document_ass");
    static inline const QString kJournalVideoPathKey = QStringLiteral("journal_video_path");

    BackupService(std::shared_ptr<BoxDatabase> boxes, Timers &timers, QObject *parent = nullptr);
    ~BackupService() override;

    // Opens the box once; a damaged box file is kept aside and a new one made.
    // False when no box could be opened: the box is then held back, tried
    // again every kRetryPeriod and at each save, and never written before
    // heldBoxOpened() has let its document be restored.
    bool init();
    [[nodiscard]] bool isHeldBack() const { return m_heldBack; }

    void scheduleSave(std::shared_ptr<const AssDocument> document,
                      std::optional<QString> videoPath);
    void saveNow(std::shared_ptr<const AssDocument> document, std::optional<QString> videoPath);
    // Blocks until every write asked for so far is done and has been reported.
    void waitForWrites();
    // Writes at once, dropping any pending save.
    void flush(std::shared_ptr<const AssDocument> document, std::optional<QString> videoPath);

    // The stored document, or nothing when there is none or it is not ASS.
    // Both readers wait for pending writes first.
    [[nodiscard]] std::optional<AssDocument> restore() const;
    [[nodiscard]] std::optional<QString> restoreVideoPath() const;

signals:
    // After each completed write.
    void saved();
    // A held-back box opened and holds a document: restore it now. The save
    // that found it open was dropped; the listener saves what it then shows.
    void heldBoxOpened();

private:
    struct Pending
    {
        std::shared_ptr<const AssDocument> document;
        std::optional<QString> videoPath;
    };

    void writeFailed(const std::shared_ptr<const AssDocument> &document);
    void journal(std::shared_ptr<const AssDocument> document, std::optional<QString> videoPath);
    void retryHeldBox();
    // True when a held-back box opened and was handed over instead of written.
    bool handOverHeldBox();

    std::shared_ptr<BoxDatabase> m_boxes;
    Timers &m_timers;
    std::shared_ptr<Box> m_box;
    std::unique_ptr<TimerHandle> m_saveTimer;
    std::unique_ptr<TimerHandle> m_retryTimer;
    bool m_heldBack = false;
    std::shared_ptr<const AssDocument> m_lastDocument;
    std::optional<QString> m_lastVideoPath;
    // The newest change not yet in the journal; shared with the writer.
    QMutex m_journalMutex;
    std::optional<Pending> m_journalNext;
    quint64 m_journaled = 0; // changes handed to the journal so far
    // One thread: writes stay in order. Last, so it is gone, and its writes
    // done, before anything they touch.
    std::unique_ptr<BackgroundPool> m_writer;
};

} // namespace kolvane

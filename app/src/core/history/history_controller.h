#pragma once

#include "core/background/background_pool.h"
#include "core/history/history_entry.h"
#include "core/timing/timers.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace kolvane {

// Whole-document undo snapshots. Bursts of single-line edits collapse into
// one step after a 300 ms pause; a gesture transaction collapses everything
// between its begin and its commit into one step.
class HistoryController : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxEntries = 50;
    static constexpr std::chrono::milliseconds kDebounce{300};

    explicit HistoryController(Timers &timers, QObject *parent = nullptr);
    ~HistoryController() override;

    [[nodiscard]] const HistoryState &state() const { return m_state; }
    [[nodiscard]] bool isTransactionOpen() const { return m_anchor.has_value(); }
    [[nodiscard]] bool hasPending() const { return m_pending.has_value(); }

    void push(HistoryEntry entry, bool debounce = false);
    void pushInitial(const AssDocument &document, std::optional<QString> videoPath);
    HistoryEntry beginTransaction();
    void commitTransaction(HistoryEntry entry);
    void flush();
    // The entry to show, or nothing when there is nothing to undo ("no undo").
    [[nodiscard]] std::optional<HistoryEntry> undo();
    // The entry to show, or nothing when there is nothing to redo ("no redo").
    // Both commit a waiting debounced entry first.
    [[nodiscard]] std::optional<HistoryEntry> redo();

signals:
    void changed();

private:
    void commitEntry(HistoryEntry entry);
    void dropPending();
    void publish(HistoryState state);

    Timers &m_timers;
    HistoryState m_state;
    std::optional<HistoryEntry> m_pending;
    std::unique_ptr<TimerHandle> m_debounce;
    std::optional<HistoryEntry> m_anchor;
    // Frees large replaced documents off the UI thread; its tasks own what they free.
    BackgroundPool m_release{QStringLiteral("history-release"), 1, QThread::LowestPriority};
};

} // namespace kolvane

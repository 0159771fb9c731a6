#include "core/history/history_controller.h"

#include "core/history/background_release.h"

namespace kolvane {

HistoryEntry
HistoryEntry::of(const AssDocument &document, std::optional<QString> videoPath, QString label)
{
    return {std::make_shared<const AssDocument>(document.deepClone()),
            std::move(videoPath),
            std::move(label)};
}

HistoryController::HistoryController(Timers &timers, QObject *parent)
    : QObject(parent)
    , m_timers(timers)
{
    m_state.present = HistoryEntry::of(AssDocument::empty(), std::nullopt, QStringLiteral("init"));
}

HistoryController::~HistoryController() = default;

void HistoryController::publish(HistoryState state)
{
    m_state = std::move(state);
    emit changed();
}

void HistoryController::commitEntry(HistoryEntry entry)
{
    HistoryState next;
    next.past = m_state.past;
    next.past.append(m_state.present);
    if (next.past.size() > kMaxEntries)
        next.past.removeFirst();
    next.present = std::move(entry);
    publish(std::move(next));
}

void HistoryController::dropPending()
{
    m_debounce.reset();
    m_pending.reset();
}

void HistoryController::push(HistoryEntry entry, bool debounce)
{
    if (!debounce) {
        // A waiting edit is older than this one: left waiting, it would land
        // on top and make the present an earlier state than the one shown.
        flush();
        commitEntry(std::move(entry));
        return;
    }
    if (std::optional<HistoryEntry> replaced = std::exchange(m_pending, std::move(entry)))
        releaseInBackground(m_release, std::move(replaced->document));
    m_debounce = m_timers.singleShot(kDebounce, [this] { flush(); });
}

void HistoryController::pushInitial(const AssDocument &document, std::optional<QString> videoPath)
{
    dropPending();
    HistoryState next;
    next.present = HistoryEntry::of(document, std::move(videoPath), QStringLiteral("init"));
    publish(std::move(next));
}

HistoryEntry HistoryController::beginTransaction()
{
    m_anchor = m_state.present;
    return *m_anchor;
}

void HistoryController::commitTransaction(HistoryEntry entry)
{
    dropPending();
    m_anchor.reset();
    commitEntry(std::move(entry));
}

void HistoryController::flush()
{
    // The handle may be the one running this callback: release it last.
    auto timer = std::move(m_debounce);
    if (!m_pending)
        return;
    HistoryEntry entry = std::move(*m_pending);
    m_pending.reset();
    commitEntry(std::move(entry));
}

std::optional<HistoryEntry> HistoryController::undo()
{
    flush();
    if (m_state.past.isEmpty())
        return std::nullopt;
    HistoryState next;
    next.past = m_state.past;
    HistoryEntry shown = next.past.takeLast();
    next.future = m_state.future;
    next.future.prepend(m_state.present);
    if (next.future.size() > kMaxEntries)
        next.future.removeLast();
    next.present = shown;
    publish(std::move(next));
    return shown;
}

std::optional<HistoryEntry> HistoryController::redo()
{
    // A waiting edit is already on screen: it is a new change, which ends the
    // redo chain. Left waiting, it would land on top of the redone entry.
    flush();
    if (m_state.future.isEmpty())
        return std::nullopt;
    HistoryState next;
    next.future = m_state.future;
    HistoryEntry shown = next.future.takeFirst();
    next.past = m_state.past;
    next.past.append(m_state.present);
    if (next.past.size() > kMaxEntries)
        next.past.removeFirst();
    next.present = shown;
    publish(std::move(next));
    return shown;
}

} // namespace kolvane

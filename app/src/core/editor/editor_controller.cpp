/*
 * Keeps the editor's state and publishes each change. publish fills in the status text and the
 * modified flag, compares the new state with the last one and emits only the signals for what
 * differs. commit regenerates the transitions an edit touched, publishes the result, then records
 * the undo step and schedules the autosave. The constructor shows the demo document at once; a
 * queued task then records its first undo entry and tries to restore the backup. Undo and redo
 * first close an open gesture, then show a deep clone of the history entry and keep only the
 * selected ids that still exist; file commands go to EditorFileCommands.
 */
#include "core/editor/editor_controller.h"

#include "core/editor/demo_document.h"
#include "core/editor/editor_file_commands.h"
#include "core/editor/id_lookup.h"
#include "core/editor/localized_editor_texts.h"

#include "core/history/history_controller.h"
#include "core/storage/backup_service.h"
#include "core/timing/timers.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QRegularExpression>

#include <exception>

Q_LOGGING_CATEGORY(logEditor, "kolvane.editor")

namespace kolvane {

// Timers and history are dereferenced while the members are built, so both service pointers must
// be non-null. The clock's callbacks capture this and read the playhead from m_state.
EditorController::EditorController(EditorServices services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_timers(*m_services.timers)
    , m_history(*m_services.history)
    , m_texts(m_services.texts)
    , m_files(std::make_unique<EditorFileCommands>(*this, m_services))
    , m_clock(
          m_timers,
          [this] { return m_state.playhead; },
          [this](PlaybackClock::Position position) { onClockTick(position); })
{
    // Without given texts the controller owns an English table; m_texts then points into
    // m_ownTexts.
    if (!m_texts) {
        m_ownTexts = std::make_unique<LocalizedEditorTexts>(englishAppLocalizations());
        m_texts = m_ownTexts.get();
    }
    // The demo is set directly, not published, and the save point marks it with no history
    // document, so it starts unmodified.
    m_state.document
        = std::make_shared<const AssDocument>(kolvane::demoDocument(*m_texts, uiLanguage()));
    m_savePoint.mark(m_state.document, nullptr);
    if (m_services.backup) {
        // A box that did not open at start is restored when it does; what is
        // on screen then is saved, restored or not.
        connect(m_services.backup, &BackupService::heldBoxOpened, this, [this] {
            restoreBackup();
            scheduleBackup();
        });
    }
    // Queued so the first undo entry and the restore run from the event loop, after construction
    // has returned.
    QMetaObject::invokeMethod(
        this, [this] { runStartupTasks(); }, Qt::QueuedConnection);
}

EditorController::~EditorController() = default;

// Splits the locale name at "_" or "-": "zh_Hant_TW" gives "zh-Hant", "es_419" gives "es", and an
// empty name gives an empty string.
QString EditorController::uiLanguage() const
{
    static const QRegularExpression separators(QStringLiteral("[_-]"));
    const QStringList parts = m_texts->localeName().split(separators);
    if (parts.contains(QStringLiteral("Hant")))
        return parts.first() + QStringLiteral("-Hant");
    return parts.first();
}

AssDocument EditorController::demoDocument(const EditorTexts &texts, const QString &language)
{
    return kolvane::demoDocument(texts, language);
}

void EditorController::publish(EditorState state)
{
    // A StatusText with no ready message is rendered now in the current language; a message
    // already set is kept.
    if (state.status && !state.statusMessage)
        state.statusMessage = state.status->in(*m_texts);
    state.modified = m_savePoint.isModified(state.document);
    const EditorChanges what = changesBetween(m_state, state);
    m_state = std::move(state);
    // playheadChanged goes first, and changed is emitted only when something besides the playhead
    // differs.
    if (what.testFlag(EditorChange::playhead))
        emit playheadChanged(m_state.playhead);
    // Playback moves the playhead every display frame: that alone wakes only
    // the panes that draw it.
    if (what & ~EditorChanges(EditorChange::playhead))
        emit changed(what);
}

void EditorController::commit(EditResult edit)
{
    EditorStateChanges changes;
    // The previous document is passed along so that refreshTransitions can compare it with the
    // edit.
    changes.document = std::make_shared<const AssDocument>(edits::refreshTransitions(
        edit.document, edit.changedEvents, edit.changedStyles, m_state.document.get()));
    changes.selectedIds = std::move(edit.selectedIds);
    changes.status = std::move(edit.status);
    // An edit without a status clears the old one rather than leaving it on screen.
    changes.clearStatus = !changes.status;
    publish(m_state.copyWith(changes));
    // History is recorded after publish because it reads m_state.document, which must already be
    // the new one.
    recordHistory(edit.label, edit.debounce);
    scheduleBackup();
}

bool EditorController::apply(std::optional<EditResult> edit)
{
    if (!edit)
        return false;
    commit(std::move(*edit));
    return true;
}

void EditorController::recordHistory(const QString &label, bool debounce)
{
    // While a gesture is open nothing is pushed; commitTransaction records the whole gesture at
    // its end.
    if (m_history.isTransactionOpen())
        return;
    try {
        m_history.push(HistoryEntry::of(*m_state.document, m_state.videoPath, label), debounce);
    } catch (const std::exception &e) {
        qCWarning(logEditor).noquote() << "history push failed:" << e.what();
    }
}

void EditorController::scheduleBackup()
{
    if (m_services.backup)
        m_services.backup->scheduleSave(m_state.document, m_state.videoPath);
}

void EditorController::flushBackup()
{
    if (m_services.backup)
        m_services.backup->flush(m_state.document, m_state.videoPath);
}

void EditorController::runStartupTasks()
{
    // The demo's own entry first, so that a restored document replaces it.
    m_history.pushInitial(*m_state.document, std::nullopt);
    // The save point is tied to the entry the history now holds, so that undoing back to it counts
    // as unmodified.
    m_savePoint.mark(m_state.document, m_history.state().present.document);
    restoreBackup();
}

void EditorController::restoreBackup()
{
    BackupService *backup = m_services.backup;
    if (!backup)
        return;
    try {
        // When the box does not open, only a status is shown; the heldBoxOpened connection in the
        // constructor retries later.
        if (!backup->init()) {
            // The service keeps it untouched and hands it back once it opens.
            qCWarning(logEditor).noquote() << "backup restore failed: the box did not open";
            setStatus(StatusText::text("backupNotOpened"));
            return;
        }
        std::optional<AssDocument> document = backup->restore();
        if (!document)
            return;
        // Restored late, after changes of the user's own: those stay one undo away.
        const bool keepHistory = m_history.state().canUndo();
        EditorStateChanges changes;
        changes.document = std::make_shared<const AssDocument>(std::move(*document));
        changes.videoPath = backup->restoreVideoPath();
        changes.selectedIds = QStringList{};
        changes.status = StatusText::text("backupRestored");
        publish(m_state.copyWith(changes));
        scheduleBackup();
        if (keepHistory)
            recordHistory(QStringLiteral("restore"), false);
        else
            m_history.pushInitial(*m_state.document, m_state.videoPath);
        // The restore message is passed as the leading message of the repair.
        repairAfterOpen(StatusText::text("backupRestored"));
    } catch (const std::exception &e) {
        qCWarning(logEditor).noquote() << "backup restore failed:" << e.what();
    }
}

void EditorController::beginGesture()
{
    m_history.beginTransaction();
}

void EditorController::endGesture(const QString &label)
{
    // Without an open transaction this does nothing, so ending a gesture twice is harmless.
    if (!m_history.isTransactionOpen())
        return;
    m_history.commitTransaction(HistoryEntry::of(*m_state.document, m_state.videoPath, label));
}

const EditorState &EditorController::setStatus(const StatusText &status)
{
    EditorStateChanges changes;
    if (status.isEmpty())
        changes.clearStatus = true;
    else
        changes.status = status;
    publish(m_state.copyWith(changes));
    return m_state;
}

const EditorState &EditorController::setStatus(const QString &text)
{
    return setStatus(text.isEmpty() ? StatusText() : StatusText::verbatim(text));
}

void EditorController::retranslateStatus()
{
    if (!m_state.status)
        return;
    // A message already in the current language publishes nothing.
    const QString text = m_state.status->in(*m_texts);
    if (text == m_state.statusMessage)
        return;
    // The whole state is copied with the message set, so publish keeps that message instead of
    // rendering it again.
    EditorState next = m_state;
    next.statusMessage = text;
    publish(std::move(next));
}

void EditorController::clearStatus()
{
    EditorStateChanges changes;
    changes.clearStatus = true;
    publish(m_state.copyWith(changes));
}

void EditorController::endOpenGesture()
{
    // Undo pressed mid-drag: what the drag did so far becomes its own step,
    // so the history's present matches the screen before it moves.
    endGesture(QStringLiteral("gesture"));
}

void EditorController::undo()
{
    endOpenGesture();
    if (std::optional<HistoryEntry> entry = m_history.undo()) {
        applyEntry(*entry, StatusText::text("undone"));
        // The autosave is scheduled only when there was an entry to move to.
        scheduleBackup();
    }
}

void EditorController::redo()
{
    endOpenGesture();
    if (std::optional<HistoryEntry> entry = m_history.redo()) {
        applyEntry(*entry, StatusText::text("redone"));
        scheduleBackup();
    }
}

void EditorController::applyEntry(const HistoryEntry &entry, const StatusText &status)
{
    // The screen works on a deep clone of the entry's document, not on the history's own.
    auto document = std::make_shared<const AssDocument>(entry.document->deepClone());
    QStringList kept;
    // Selected ids are kept in their old order when the new document still has them: with [a, c]
    // selected and a document holding a and b, [a] stays.
    if (!m_state.selectedIds.isEmpty()) {
        const IdLookup wanted(m_state.selectedIds);
        QSet<QString> present;
        for (const AssEvent &line : document->events()) {
            if (wanted.contains(line.id()))
                present.insert(line.id());
        }
        for (const QString &id : m_state.selectedIds) {
            if (present.contains(id))
                kept.append(id);
        }
    }
    EditorStateChanges changes;
    changes.document = std::move(document);
    changes.selectedIds = std::move(kept);
    changes.status = status;
    changes.videoPath = entry.videoPath;
    // The save point follows the entry before publish, because publish computes the modified flag
    // from it.
    m_savePoint.follow(entry.document, *changes.document);
    publish(m_state.copyWith(changes));
}

void EditorController::markSaved(const std::optional<QString> &documentPath)
{
    // Flushing first commits any debounced entry, so the history's present is the saved document.
    m_history.flush();
    m_savePoint.mark(m_state.document, m_history.state().present.document);
    EditorStateChanges changes;
    changes.documentPath = documentPath;
    publish(m_state.copyWith(changes));
}

void EditorController::repairAfterOpen(const std::optional<StatusText> &leadingMessage)
{
    m_files->repairAfterOpen(leadingMessage);
}

void EditorController::openDroppedFiles(const QStringList &paths)
{
    m_files->openDroppedFiles(paths);
}

void EditorController::importAss()
{
    m_files->importAss();
}

// Only whether the import returned a result is reported; the result itself is dropped.
bool EditorController::importSubtitleFile(const QString &path, QString *error)
{
    return m_files->importSubtitle(path, error).has_value();
}

void EditorController::loadDocument(const AssDocument &document)
{
    m_files->loadDocument(document);
}

bool EditorController::exportAss()
{
    // The open gesture is closed first, so that what is written matches a history step.
    endOpenGesture();
    return m_files->exportAss();
}

bool EditorController::save()
{
    endOpenGesture();
    return m_files->save();
}

bool EditorController::openRecentFile(const QString &path)
{
    return m_files->openRecent(path);
}

RecentFiles *EditorController::recentFiles() const
{
    // May be null; opened files are then not remembered.
    return m_services.recentFiles;
}

void EditorController::pickVideo()
{
    m_files->pickVideo();
}

void EditorController::setVideoPath(const QString &path)
{
    m_files->setVideoPath(path);
}

void EditorController::remuxVideoForPreview(const QString &path)
{
    m_files->remuxVideoForPreview(path);
}

std::optional<QString> EditorController::importFont()
{
    return m_files->importFont();
}

} // namespace kolvane

#pragma once

#include "core/ass/ass_model.h"
#include "core/ass/line_property.h"
#include "core/ass/transition_spec.h"
#include "core/checks/quality_rules.h"
#include "core/editor/editor_services.h"
#include "core/editor/editor_state.h"
#include "core/editor/edits/edit_result.h"
#include "core/editor/edits/keyboard_timing.h"
#include "core/editor/edits/line_edits.h"
#include "core/editor/edits/transition_edits.h"
#include "core/editor/line_stop.h"
#include "core/editor/playback_clock.h"
#include "core/editor/save_point.h"
#include "core/find/find_replace.h"
#include "core/history/history_entry.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

namespace kolvane {

class BackupService;
class EditorFileCommands;
class HistoryController;
class RecentFiles;
class Timers;

// What the editor works with. Timers and history are required; everything
// else may be left out: no autosave, English texts, dialogs that cancel, no
// font import, no remux, no font aliases.
struct EditorServices
{
    Timers *timers = nullptr;
    HistoryController *history = nullptr;
    BackupService *backup = nullptr;
    const EditorTexts *texts = nullptr;
    FileDialogs *dialogs = nullptr;
    FontImporter *fontImporter = nullptr;
    PlaybackRemuxer *remuxer = nullptr;
    FontAliasSource *fontAliases = nullptr;
    VideoTrackOffer *videoTracks = nullptr;
    QString tempFolder{}; // empty: the system's temporary folder
    RecentFiles *recentFiles = nullptr; // none: opened files are not remembered
};

// The editor's state holder and the one place that publishes a new state.
// Every command runs on the UI thread, publishes at most a few new states and
// never throws; ids that match no line and empty selections make a command do
// nothing. The document edits themselves are the functions in edits/; the
// files are EditorFileCommands', the play timer the PlaybackClock's.
class EditorController : public QObject
{
    Q_OBJECT
public:
    static constexpr AssTime kMinLineLength = edits::kMinLineLength;
    static constexpr AssTime kPlayTick = PlaybackClock::kTick;
    static constexpr Microseconds kPlayLimit = PlaybackClock::kLimit;
    static constexpr double kMinZoom = 0.01;
    static constexpr double kMaxZoom = 400.0;

    // Publishes the demo document at once; the first undo entry and the
    // restore of the autosave follow from the event loop.
    explicit EditorController(EditorServices services, QObject *parent = nullptr);
    ~EditorController() override;

    [[nodiscard]] const EditorState &state() const { return m_state; }
    // "zh-Hant" for the Traditional Chinese table, else the language: "es_419" gives "es".
    [[nodiscard]] QString uiLanguage() const;
    [[nodiscard]] const EditorTexts &texts() const { return *m_texts; }
    [[nodiscard]] Timers &timers() const { return m_timers; }

    // See edits::splitPoint and the free demoDocument.
    [[nodiscard]] static std::optional<AssTime> splitPoint(const AssEvent &line,
                                                           Microseconds playhead);
    [[nodiscard]] static AssDocument demoDocument(const EditorTexts &texts,
                                                  const QString &language);

    // Selection.
    void select(const QString &id, bool toggle = false);
    void addToSelection(const QString &id);
    void selectAll();
    const EditorState &clearSelection();
    void setTimelineMultiSelect(bool on);
    void tapTimelineBlock(const QString &id);
    void longPressTimelineBlock(const QString &id);

    // Document edits.
    void addSubtitle();
    void duplicateSelected();
    bool splitSelectedAtPlayhead();
    void deleteSelected();
    void shiftSelected(Microseconds delta);
    void shiftEvent(const QString &id, Microseconds delta);
    bool setSelectedEdgeToPlayhead(SubtitleEdge edge);
    void updateEvent(const QString &id, const AssEvent &event);
    void updateEvents(const QHash<QString, AssEvent> &events, const QString &label);
    void reorderEvents(int oldIndex, int newIndex);
    void clearAll();
    // Timing fixes of the quality checks on the selected lines, or on every
    // line when none is selected; each is one undo step. False (and a status
    // saying so) when no line needed it.
    bool extendSelectedForReadingSpeed(const QualityRules &rules);
    bool enforceMinimumGapOnSelected(AssTime minGap);
    bool closeSmallGapsOfSelected(AssTime below, AssTime minGap);
    // Keyboard timing; each works while playing. The playhead goes to the
    // start of the line chosen.
    bool selectAdjacentLine(edits::LineStep step);
    void addLineAtPlayhead();
    // Plays the selected line from its start and stops at its end.
    void playSelectedLine();
    // Find and replace, each one undo step; false when nothing was replaced.
    bool replaceFound(const TextMatcher &matcher, const find::FindHit &hit);
    bool replaceAllFound(const TextMatcher &matcher);

    // Playback and view.
    void setPlayhead(Microseconds position);
    void togglePlay();
    // Stops playback if it runs: a video that could not be opened has no
    // clock to play by.
    void pause();
    // Losing the video clock mid-play hands playback to the editor's own timer.
    void setVideoClock(bool active);
    void setVideoDuration(std::optional<Microseconds> duration);
    // The playing video's position: the playhead runs on its own between
    // reports and follows one that is more than a frame away.
    void reportVideoPosition(Microseconds position);
    // 0 when unknown.
    void setVideoFrameRate(double fps);
    [[nodiscard]] double videoFrameRate() const { return m_clock.frameRate(); }
    // J and L: play that way, faster with each further press; K is pause().
    void playBackward();
    void playForward();
    // Moves the playhead by whole video frames, or seconds, while paused.
    void stepFrames(int frames);
    void stepSeconds(int seconds);
    const EditorState &setZoom(double pxPerSecond);

    // Gestures: everything between begin and end becomes one undo step.
    void beginGesture();
    void endGesture(const QString &label);

    // An empty message clears the status. A plain text stays as it is; a
    // StatusText follows the language (see retranslateStatus).
    const EditorState &setStatus(const StatusText &status);
    const EditorState &setStatus(const QString &text);
    void clearStatus();
    // Shows the status message again in the texts' current language.
    void retranslateStatus();

    // Both first end an open gesture and commit a waiting edit, so that they
    // act on what is on screen.
    void undo();
    void redo();

    // Files.
    void openDroppedFiles(const QStringList &paths);
    void importAss();
    // False (with the reason in `error`) when the file cannot be read or is
    // not a subtitle file; the editor is then unchanged.
    bool importSubtitleFile(const QString &path, QString *error = nullptr);
    void loadDocument(const AssDocument &document);
    // Asks for a name and writes the document there as ASS ("save as"); the
    // file is then the one `save` writes to.
    bool exportAss();
    // Writes back to `state().documentPath` (see InPlaceWriter); without
    // one it asks for a name as exportAss does. A failed write leaves the
    // file as it was and says why in the status.
    bool save();
    // Opens a file of the recent list; one that is gone is said in the status.
    bool openRecentFile(const QString &path);
    [[nodiscard]] RecentFiles *recentFiles() const;
    void pickVideo();
    void setVideoPath(const QString &path);
    void remuxVideoForPreview(const QString &path);
    // Asks for a font file and imports it: the font's name, or nothing when
    // the user cancelled or the file is no usable font (said in the status).
    std::optional<QString> importFont();
    // The file commands beyond the ones above: export in another format, the
    // opened file and its encoding, reopen in another encoding.
    [[nodiscard]] EditorFileCommands &files() const { return *m_files; }

    // Styles. A name or font name that cannot be written into a Style line
    // (see fitsStyleName) is refused: nothing changes.
    void updateStyle(const QString &name, const AssStyle &style);
    void setStyleOfSelected(const QString &name);
    void setLinePropertyOfSelected(LineProperty property, const LineValue &value);
    // Applied in the given order to every selected line.
    void setLinePropertiesOfSelected(const LineValues &values, const QString &label);
    void setTransitionOfSelected(const TransitionChanges &changes);
    // Replaces the [Script Info] section as one undo step (spelling settings).
    void updateScriptInfo(const AssScriptInfo &info, const QString &label);

    // Converts leftovers of older versions; one undo step when anything changed.
    void repairAfterOpen(const std::optional<StatusText> &leadingMessage = std::nullopt);

    // Writes the autosave now (the application is paused, hidden or inactive).
    void flushBackup();

signals:
    // Emitted once per new state that differs from the last in more than the
    // playhead, saying what differs; `what` holds the playhead flag when it
    // moved too. Watchers return at once unless `what` holds a kind they show.
    void changed(kolvane::EditorChanges what);
    // The playhead moved: once per display frame during playback. The only signal
    // of a playhead-only change (comes before `changed` when both are sent),
    // so its watchers do playhead work only: nothing over the whole document.
    void playheadChanged(kolvane::Microseconds position);

private:
    friend class EditorFileCommands; // commits what it opens

    void publish(EditorState state);
    // Regenerates the transitions the edit touched, publishes the new
    // document, records the undo step and schedules the autosave.
    void commit(EditResult edit);
    // Commits `edit` if there is one; says whether there was.
    bool apply(std::optional<EditResult> edit);
    // Commits the edit, or shows why it was refused; says whether it committed.
    bool commitOrRefuse(edits::TimingEdit edit);
    void recordHistory(const QString &label, bool debounce);
    void scheduleBackup();
    void applyEntry(const HistoryEntry &entry, const StatusText &status);
    // What is on screen is what the file at `documentPath` holds now.
    void markSaved(const std::optional<QString> &documentPath);
    void endOpenGesture();
    void runStartupTasks();
    void restoreBackup();
    [[nodiscard]] bool hasLine(const QString &id) const;
    void onClockTick(PlaybackClock::Position position);
    void playAtSpeed(double speed);
    // Playing one line: a move that reaches its end stops there.
    void stopAtLineEnd(EditorStateChanges &changes);

    EditorServices m_services;
    Timers &m_timers;
    HistoryController &m_history;
    std::unique_ptr<EditorTexts> m_ownTexts;
    const EditorTexts *m_texts;
    EditorState m_state;
    SavePoint m_savePoint;
    std::unique_ptr<EditorFileCommands> m_files;
    PlaybackClock m_clock;
    LineStop m_lineStop;
};

} // namespace kolvane

/*
 * Assembles the editor screen from an app bar, the body of panes wrapped in a file drop zone, and
 * the message bars, in that order top to bottom. It routes the app bar's requests to dialogs and
 * maps each EditorCommand to an intent for the key handler. The window title follows the opened
 * video and the modified flag. The screen lays itself out again on resize, on show and on each tab
 * change. It flushes the editor's backup whenever the program stops being active or quits. After
 * its first painted frame it sets the title, emits firstFrameShown and offers the welcome dialog.
 */
#include "features/editor_screen/editor_screen.h"

#include "common/layout/responsive.h"
#include "common/widgets/language_dialog.h"
#include "common/widgets/message_bar_host.h"
#include "core/checks/quality_checks.h"
#include "core/editor/editor_controller.h"
#include "core/editor_screen/playback_keys.h"
#include "core/editor/editor_file_commands.h"
#include "core/editor_screen/playhead_value.h"
#include "core/find/find_session.h"
#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/licenses/license_registry.h"
#include "core/media/waveform_source.h"
#include "core/storage/user_folders.h"
#include "core/window/window_title.h"
#include "features/about/about_dialog.h"
#include "features/edit_dialog/subtitle_edit_dialog.h"
#include "features/editor_screen/editor_app_bar.h"
#include "features/editor_screen/editor_body.h"
#include "features/editor_screen/editor_dialogs.h"
#include "features/editor_screen/editor_key_handler.h"
#include "features/editor_screen/editor_panes.h"
#include "features/editor_screen/file_drop_zone.h"
#include "features/editor_screen/status_line.h"
#include "features/timeline/timeline_pane.h"
#include "features/timeline/timeline_widget.h"
#include "features/preferences/preferences_dialog.h"
#include "features/preferences/quality_rules_page.h"
#include "features/spelling/check_spelling_dialog.h"
#include "features/spelling/spelling_language_dialog.h"
#include "features/encoding/reopen_encoding_dialog.h"
#include "features/subtitle_list/row_missing_glyphs.h"
#include "features/subtitle_list/row_spelling_count.h"
#include "features/find/find_dialog.h"
#include "features/subtitle_list/subtitle_list_model.h"
#include "features/subtitle_list/subtitle_list_widget.h"

#include <QGuiApplication>
#include <QTimer>
#include <QVBoxLayout>

namespace kolvane {

namespace {

void showProblemMarks(TimelineWidget &timeline, const QualityChecks &checks)
{
    // The test reads the checks through a reference at each call, so the checks must outlive the
    // timeline.
    timeline.setProblemTest(
        [&checks](const QString &id) { return checks.index().lineHasProblems(id); });
    // Queued: after the timeline has placed the blocks of the new document.
    QObject::connect(&checks, &QualityChecks::rowsChanged, &timeline,
                     &TimelineWidget::problemsChanged, Qt::QueuedConnection);
    // Both a change to some rows and a full recompute make the timeline redraw its marks.
    QObject::connect(&checks, &QualityChecks::allChanged, &timeline,
                     &TimelineWidget::problemsChanged, Qt::QueuedConnection);
}

} // namespace

EditorScreen::EditorScreen(EditorScreenServices services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    // The first read of the editor creates it and queues its start-up tasks.
    , m_playhead(new PlayheadValue(services.editor.state().playhead, this))
{
    setObjectName(QStringLiteral("editorScreen"));
    // The screen takes the focus at start so that the shortcuts work at once.
    setFocusPolicy(Qt::StrongFocus);
    // Remembered so that followEditor retitles only when the video path really changes.
    m_videoPath = m_services.editor.state().videoPath;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_appBar = new EditorAppBar(m_services.editor, m_services.history, m_services.l10n);
    column->addWidget(m_appBar);
    // Before the panes: the list reports through the message bars.
    m_messages = new MessageBarHost(m_services.timers, m_services.l10n);
    // Creates m_checks, m_statusLine, m_list, m_body and m_dropZone; the connections below use
    // them, so it has to run first.
    buildBody();
    // Stretch 1 gives the drop zone, and the body inside it, all height left after the app bar and
    // the message bars.
    column->addWidget(m_dropZone, 1);
    auto *messages = new QVBoxLayout;
    messages->setContentsMargins(12, 0, 12, 12);
    messages->addWidget(m_messages);
    column->addLayout(messages);

    connect(m_appBar, &EditorAppBar::exportVideoRequested, this, &EditorScreen::exportHardBurn);
    connect(m_appBar, &EditorAppBar::languageRequested, this, &EditorScreen::chooseLanguage);
    connect(m_appBar, &EditorAppBar::clearRequested, this, &EditorScreen::confirmClear);
    connect(m_appBar, &EditorAppBar::checkSpellingRequested, this, &EditorScreen::checkSpelling);
    connect(m_appBar,
            &EditorAppBar::spellingLanguageRequested,
            this,
            &EditorScreen::chooseSpellingLanguage);
    connect(m_appBar, &EditorAppBar::aboutRequested, this, [this] {
        // A static empty registry stands in when no licenses are given, so the reference passed on
        // always refers to a live object.
        static const LicenseRegistry none;
        showAboutDialog(this, m_services.licenses ? *m_services.licenses : none, m_services.l10n);
    });
    connect(m_appBar, &EditorAppBar::preferencesRequested, this, [this] {
        PreferencesDialog dialog(m_services.l10n, this);
        dialog.addPage(m_services.l10n.text("qualityRules"),
                       new QualityRulesPage(*m_checks, m_services.l10n));
        // exec() blocks until the dialog closes; the dialog lives on the stack and goes away when
        // the lambda returns.
        dialog.exec();
    });
    connect(m_appBar, &EditorAppBar::reopenEncodingRequested, this, &EditorScreen::reopenEncoding);
    connect(m_statusLine, &StatusLine::actionRequested, this, [this](const QByteArray &key) {
        // Other status-line actions are not handled here.
        if (key == kReopenWithEncodingAction)
            reopenEncoding();
    });
    connect(&m_services.editor,
            &EditorController::playheadChanged,
            m_playhead,
            &PlayheadValue::setValue);
    connect(&m_services.editor, &EditorController::changed, this, &EditorScreen::followEditor);
    // Tabs chosen on the rail or bottom bar go through setCurrentTab, which skips the relayout
    // when the tab is already current.
    connect(m_body, &EditorBody::tabChosen, this, [this](EditorTab tab) { setCurrentTab(tab); });
    // The handler's QObject parent is this screen, so it is deleted with the screen.
    new EditorKeyHandler(this, [this](EditorCommand c) { return intentFor(c); });

    // Nothing typed is lost when the program is put away or ends.
    connect(
        qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            // Any state other than active, such as inactive, hidden or suspended, writes the
            // backup.
            if (state != Qt::ApplicationActive)
                flushBackup();
        });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &EditorScreen::flushBackup);
    // Lays out once at once, so the body shows the right layout before the first resize or show
    // arrives.
    relayout();
    setFocus();
}

EditorScreen::~EditorScreen() = default;

void EditorScreen::buildBody()
{
    EditorController &editor = m_services.editor;
    EditorPanes panes;
    CurrentLocalizations &l10n = m_services.l10n;
    // Before the panes, so that it has measured an edit when they ask.
    m_checks = new QualityChecks(editor, &m_services.preferences, this);
    // Each pane gets the same editor and localizations; the preview also reads the preferences.
    panes.preview = makePreviewPane(editor, m_services.engine, &m_services.preferences, l10n);
    panes.playbackBar = makePlaybackBar(editor, l10n);
    panes.previewTab = makePreviewTab(editor, l10n);
    const EditDialogServices dialogs{.editor = editor,
                                     .hideTags = m_services.hideTags,
                                     .l10n = l10n,
                                     .engine = &m_services.engine,
                                     .timers = &m_services.timers,
                                     .pickFont = m_services.pickFont,
                                     .fonts = m_services.fonts,
                                     .checks = m_checks,
                                     .spelling = m_services.spelling};
    // One waveform for both layouts' timelines.
    auto *waveform = new WaveformSource(editor,
                                        &m_services.preferences,
                                        UserFolders::cache() + QStringLiteral("/waveforms"),
                                        this);
    // The wide timeline gets an empty showStyle, since the style editor is always visible there.
    panes.wideTimeline = makeTimelinePane(editor, l10n, *m_messages, dialogs, {}, waveform);
    panes.narrowTimeline = makeTimelinePane(
        editor, l10n, *m_messages, dialogs, [this] { showStyle(); }, waveform);
    panes.styleEditor
        = makeStyleEditor(editor, *m_messages, l10n, m_services.pickFont, m_services.fonts);
    // Kept in a member as well, because the constructor connects to its actionRequested.
    m_statusLine = new StatusLine(editor, l10n);
    panes.statusLine = m_statusLine;
    panes.list = makeListPane(editor, l10n, *m_messages, dialogs);
    // Each cast guards against the list factory returning another widget type; glyph and spelling
    // watching also need their services.
    if (auto *list = qobject_cast<SubtitleListWidget *>(panes.list); list && m_services.fonts)
        watchMissingGlyphs(*list, *m_services.fonts);
    // May be null; findSession checks it before marking matches.
    m_list = qobject_cast<SubtitleListWidget *>(panes.list);
    if (auto *list = qobject_cast<SubtitleListWidget *>(panes.list); list && m_services.spelling)
        watchSpellingCounts(*list, *m_services.spelling);
    if (auto *list = qobject_cast<SubtitleListWidget *>(panes.list))
        list->setQualityChecks(m_checks);
    // Both timelines get the same problem marks, since either may be shown.
    for (QWidget *pane : {panes.wideTimeline, panes.narrowTimeline}) {
        if (auto *timeline = qobject_cast<TimelinePane *>(pane))
            showProblemMarks(*timeline->timeline(), *m_checks);
    }
    // Made without a parent; it is handed to the drop zone, and only the drop zone is added to the
    // column.
    m_body = new EditorBody(panes, l10n, nullptr, &m_services.preferences);
    m_dropZone = new FileDropZone(
        m_body, [&editor](const QStringList &paths) { editor.openDroppedFiles(paths); }, l10n);
}

MessageBars &EditorScreen::messageBars() const
{
    return *m_messages;
}

void EditorScreen::setExportHardBurn(std::function<void()> exportHardBurn)
{
    m_exportHardBurn = std::move(exportHardBurn);
    // An empty function marks video export unavailable on the app bar, and a non-empty one marks
    // it available.
    m_appBar->setExportVideoAvailable(static_cast<bool>(m_exportHardBurn));
}

void EditorScreen::exportHardBurn()
{
    // Does nothing while no export function is set.
    if (m_exportHardBurn)
        m_exportHardBurn();
}

void EditorScreen::setCurrentTab(EditorTab tab)
{
    // Same tab: returns without relayout.
    if (tab == m_currentTab)
        return;
    m_currentTab = tab;
    relayout();
}

void EditorScreen::relayout()
{
    // The layout is worked out from the window size on every call, and the app bar and the body
    // both follow it.
    m_layout = EditorLayout::forSize(Responsive::windowSize(this));
    m_appBar->setCompact(m_layout.compactAppBar);
    m_body->apply(m_layout, m_currentTab);
}

void EditorScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void EditorScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    relayout();
}

void EditorScreen::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // m_painted makes the first-frame work run only once, however often the screen repaints.
    if (m_painted)
        return;
    m_painted = true;
    // Queued: runs once this frame has gone to the display.
    QTimer::singleShot(0, this, &EditorScreen::afterFirstFrame);
}

void EditorScreen::afterFirstFrame()
{
    setTitle();
    emit firstFrameShown();
    // The returned dialog is not kept: it deletes itself on close, and nullptr means it was
    // already seen or the screen is hidden.
    maybeShowOnboarding(this, m_services.preferences, m_services.l10n);
}

void EditorScreen::followEditor(EditorChanges what)
{
    // File changes may flip the modified flag, so the flag is read again and the title rebuilt.
    if (what & EditorChange::file) {
        m_modified = m_services.editor.state().modified;
        setTitle();
    }
    // Only video changes can matter below; anything else has been handled.
    if (!(what & EditorChange::video))
        return;
    const EditorState &state = m_services.editor.state();
    // The duration changes the video too, but not the title.
    if (state.videoPath != m_videoPath) {
        m_videoPath = state.videoPath;
        setTitle();
    }
}

void EditorScreen::setTitle()
{
    // The title comes from the video path and is marked when the document is modified.
    m_services.windowTitle.set(markModified(windowTitleFor(m_videoPath), m_modified));
}

void EditorScreen::deleteSelected()
{
    // With nothing selected the editor's deleteSelected is not called at all.
    if (!m_services.editor.state().selectedIds.isEmpty())
        m_services.editor.deleteSelected();
}

void EditorScreen::confirmClear()
{
    // clearAll runs only when Delete is pressed; the dialog deletes itself afterward.
    openClearConfirmation(this, m_services.l10n, [this] { m_services.editor.clearAll(); });
}

void EditorScreen::chooseLanguage()
{
    LocaleController &locale = m_services.locale;
    // An empty optional means the picker was cancelled, and then the locale stays as it was.
    if (const auto chosen = pickLanguage(this, m_services.l10n.state(), locale.state()))
        locale.set(*chosen);
}

void EditorScreen::reopenEncoding()
{
    EditorFileCommands &files = m_services.editor.files();
    // No opened file means there is nothing to reopen.
    if (!files.openedFile())
        return;
    // Copied, so the path and encoding stay fixed while the dialog is open.
    const OpenedFile opened = *files.openedFile();
    if (const std::optional<QString> chosen
        = ReopenEncodingDialog::ask(this, opened.path, opened.encoding, m_services.l10n.state()))
        files.reopenWithEncoding(*chosen);
}

void EditorScreen::flushBackup()
{
    m_services.editor.flushBackup();
}

EditorIntent EditorScreen::intentFor(EditorCommand command)
{
    EditorController &editor = m_services.editor;
    // Each intent holds a lambda that captures the editor by reference or this screen; it runs
    // later, when the key handler invokes it. The seven playback commands go to playbackIntent,
    // and any other command falls through to timingOrFindIntent.
    switch (command) {
    case EditorCommand::togglePlay:
        return {[&editor] {
            editor.togglePlay();
        }};
    case EditorCommand::undo:
        return {[&editor] {
            editor.undo();
        }};
    case EditorCommand::redo:
        return {[&editor] {
            editor.redo();
        }};
    case EditorCommand::deleteSelected:
        return {[this] {
            deleteSelected();
        }};
    case EditorCommand::selectAll:
        return {[&editor] {
            editor.selectAll();
        }};
    case EditorCommand::addSubtitle:
        return {[&editor] {
            editor.addSubtitle();
        }};
    case EditorCommand::pickVideo:
        return {[&editor] {
            editor.pickVideo();
        }};
    case EditorCommand::exportAss:
        return {[&editor] {
            editor.exportAss();
        }};
    case EditorCommand::frameBack:
    case EditorCommand::frameForward:
    case EditorCommand::secondBack:
    case EditorCommand::secondForward:
    case EditorCommand::playBackward:
    case EditorCommand::pausePlayback:
    case EditorCommand::playForward:
        return playbackIntent(editor, command);
    case EditorCommand::save:
        return {[&editor] {
            editor.save();
        }};
    case EditorCommand::nextProblem:
        return {[this] {
            m_checks->goToProblem(true);
        }};
    case EditorCommand::previousProblem:
        return {[this] {
            m_checks->goToProblem(false);
        }};
    case EditorCommand::checkSpelling:
        return {[this] {
            checkSpelling();
        }};
    default:
        return timingOrFindIntent(command);
    }
    return {};
}

void EditorScreen::checkSpelling()
{
    // Without a spelling service the command does nothing, and so does chooseSpellingLanguage
    // below.
    if (m_services.spelling)
        showCheckSpellingDialog(this, {m_services.editor, *m_services.spelling, m_services.l10n});
}

void EditorScreen::chooseSpellingLanguage()
{
    if (m_services.spelling)
        showSpellingLanguageDialog(this, *m_services.spelling, m_services.l10n.state());
}

EditorIntent EditorScreen::timingOrFindIntent(EditorCommand command)
{
    EditorController &editor = m_services.editor;
    // Commands not listed in either switch get an empty intent here.
    switch (command) {
    case EditorCommand::setStartToPlayhead:
        return {[&editor] {
            editor.setSelectedEdgeToPlayhead(SubtitleEdge::start);
        }};
    case EditorCommand::setEndToPlayhead:
        return {[&editor] {
            editor.setSelectedEdgeToPlayhead(SubtitleEdge::end);
        }};
    case EditorCommand::playSelectedLine:
        return {[&editor] {
            editor.playSelectedLine();
        }};
    case EditorCommand::previousLine:
        return {[&editor] {
            editor.selectAdjacentLine(edits::LineStep::previous);
        }};
    case EditorCommand::nextLine:
        return {[&editor] {
            editor.selectAdjacentLine(edits::LineStep::next);
        }};
    case EditorCommand::addLineAtPlayhead:
        return {[&editor] {
            editor.addLineAtPlayhead();
        }};
    case EditorCommand::splitAtPlayhead:
        return {[&editor] {
            editor.splitSelectedAtPlayhead();
        }};
    case EditorCommand::find:
        return {[this] {
            showFind(false);
        }};
    case EditorCommand::replace:
        return {[this] {
            showFind(true);
        }};
    case EditorCommand::findNext:
        return {[this] {
            findSession().findNext();
        }};
    case EditorCommand::findPrevious:
        return {[this] {
            findSession().findPrevious();
        }};
    default:
        return {};
    }
}

FindSession &EditorScreen::findSession()
{
    // Made on first use and kept for the screen's lifetime, so find state carries over between
    // uses.
    if (!m_findSession) {
        m_findSession = new FindSession(m_services.editor, this);
        // The list marks the matching lines while the dialog is open.
        connect(m_findSession, &FindSession::resultsChanged, this, [this] {
            if (m_list)
                m_list->model()->setFindMatches(
                    m_findSession->isActive() ? m_findSession->matchedLines() : QSet<QString>{});
        });
    }
    return *m_findSession;
}

void EditorScreen::showFind(bool replace)
{
    // The dialog is built once and reused; present chooses find or replace each time it is shown.
    if (!m_findDialog)
        m_findDialog = new FindDialog(findSession(), m_services.l10n, this);
    m_findDialog->present(replace);
}

} // namespace kolvane

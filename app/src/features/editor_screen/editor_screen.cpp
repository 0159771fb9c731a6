#include "features/editor_screen/editor_screen.h"

#include "common/layout/responsive.h"
#include "common/widgets/language_dialog.h"
#include "common/widgets/message_bar_host.h"
#include "core/editor/editor_controller.h"
#include "core/editor/editor_file_commands.h"
#include "core/editor_screen/playhead_value.h"
#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/licenses/license_registry.h"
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
#include "features/encoding/reopen_encoding_dialog.h"
#include "features/subtitle_list/row_missing_glyphs.h"
#include "features/subtitle_list/subtitle_list_widget.h"

#include <QGuiApplication>
#include <QTimer>
#include <QVBoxLayout>

namespace kolvane {

EditorScreen::EditorScreen(EditorScreenServices services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    // The first read of the editor creates it and queues its start-up tasks.
    , m_playhead(new PlayheadValue(services.editor.state().playhead, this))
{
    setObjectName(QStringLiteral("editorScreen"));
    // The screen takes the focus at start so that the shortcuts work at once.
    setFocusPolicy(Qt::StrongFocus);
    m_videoPath = m_services.editor.state().videoPath;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_appBar = new EditorAppBar(m_services.editor, m_services.history, m_services.l10n);
    column->addWidget(m_appBar);
    // Before the panes: the list reports through the message bars.
    m_messages = new MessageBarHost(m_services.timers, m_services.l10n);
    buildBody();
    column->addWidget(m_dropZone, 1);
    auto *messages = new QVBoxLayout;
    messages->setContentsMargins(12, 0, 12, 12);
    messages->addWidget(m_messages);
    column->addLayout(messages);

    connect(m_appBar, &EditorAppBar::exportVideoRequested, this, &EditorScreen::exportHardBurn);
    connect(m_appBar, &EditorAppBar::languageRequested, this, &EditorScreen::chooseLanguage);
    connect(m_appBar, &EditorAppBar::clearRequested, this, &EditorScreen::confirmClear);
    connect(m_appBar, &EditorAppBar::aboutRequested, this, [this] {
        static const LicenseRegistry none;
        showAboutDialog(this, m_services.licenses ? *m_services.licenses : none, m_services.l10n);
    });
    connect(m_appBar, &EditorAppBar::reopenEncodingRequested, this, &EditorScreen::reopenEncoding);
    connect(m_statusLine, &StatusLine::actionRequested, this, [this](const QByteArray &key) {
        if (key == kReopenWithEncodingAction)
            reopenEncoding();
    });
    connect(&m_services.editor,
            &EditorController::playheadChanged,
            m_playhead,
            &PlayheadValue::setValue);
    connect(&m_services.editor, &EditorController::changed, this, &EditorScreen::followEditor);
    connect(m_body, &EditorBody::tabChosen, this, [this](EditorTab tab) { setCurrentTab(tab); });
    new EditorKeyHandler(this, [this](EditorCommand c) { return intentFor(c); });

    // Nothing typed is lost when the program is put away or ends.
    connect(
        qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                flushBackup();
        });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &EditorScreen::flushBackup);
    relayout();
    setFocus();
}

EditorScreen::~EditorScreen() = default;

void EditorScreen::buildBody()
{
    EditorController &editor = m_services.editor;
    EditorPanes panes;
    CurrentLocalizations &l10n = m_services.l10n;
    panes.preview = makePreviewPane(editor, m_services.engine, &m_services.preferences, l10n);
    panes.playbackBar = makePlaybackBar(editor, l10n);
    panes.previewTab = makePreviewTab(editor, l10n);
    const EditDialogServices dialogs{.editor = editor,
                                     .hideTags = m_services.hideTags,
                                     .l10n = l10n,
                                     .engine = &m_services.engine,
                                     .timers = &m_services.timers,
                                     .pickFont = m_services.pickFont,
                                     .fonts = m_services.fonts};
    panes.wideTimeline = makeTimelinePane(editor, l10n, *m_messages, dialogs, {});
    panes.narrowTimeline
        = makeTimelinePane(editor, l10n, *m_messages, dialogs, [this] { showStyle(); });
    panes.styleEditor
        = makeStyleEditor(editor, *m_messages, l10n, m_services.pickFont, m_services.fonts);
    m_statusLine = new StatusLine(editor, l10n);
    panes.statusLine = m_statusLine;
    panes.list = makeListPane(editor, l10n, *m_messages, dialogs);
    if (auto *list = qobject_cast<SubtitleListWidget *>(panes.list); list && m_services.fonts)
        watchMissingGlyphs(*list, *m_services.fonts);
    m_body = new EditorBody(panes, l10n);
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
    m_appBar->setExportVideoAvailable(static_cast<bool>(m_exportHardBurn));
}

void EditorScreen::exportHardBurn()
{
    if (m_exportHardBurn)
        m_exportHardBurn();
}

void EditorScreen::setCurrentTab(EditorTab tab)
{
    if (tab == m_currentTab)
        return;
    m_currentTab = tab;
    relayout();
}

void EditorScreen::relayout()
{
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
    maybeShowOnboarding(this, m_services.preferences, m_services.l10n);
}

void EditorScreen::followEditor(EditorChanges what)
{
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
    m_services.windowTitle.set(windowTitleFor(m_videoPath));
}

void EditorScreen::deleteSelected()
{
    if (!m_services.editor.state().selectedIds.isEmpty())
        m_services.editor.deleteSelected();
}

void EditorScreen::confirmClear()
{
    openClearConfirmation(this, m_services.l10n, [this] { m_services.editor.clearAll(); });
}

void EditorScreen::chooseLanguage()
{
    LocaleController &locale = m_services.locale;
    if (const auto chosen = pickLanguage(this, m_services.l10n.state(), locale.state()))
        locale.set(*chosen);
}

void EditorScreen::reopenEncoding()
{
    EditorFileCommands &files = m_services.editor.files();
    if (!files.openedFile())
        return;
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
    }
    return {};
}

} // namespace kolvane

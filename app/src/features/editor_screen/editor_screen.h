#pragma once

#include "common/layout/editor_layout.h"
#include "core/editor/editor_state.h"
#include "core/editor_screen/editor_shortcuts.h"

#include "common/widgets/font_choice.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace kolvane {

class CurrentLocalizations;
class EditorAppBar;
class EditorBody;
class EditorController;
class FileDropZone;
class FindDialog;
class FindSession;
class SubtitleListWidget;
class FontsController;
class HideTagsController;
class HistoryController;
class LicenseRegistry;
class LocaleController;
class MessageBarHost;
class MessageBars;
class PlayheadValue;
class QualityChecks;
class Preferences;
class StatusLine;
class Timers;
class SpellingService;
class SubtitleEngine;
class WindowTitle;

// What the editor screen works with; it sees nothing else of the program.
struct EditorScreenServices
{
    EditorController &editor;
    HistoryController &history;
    LocaleController &locale;
    CurrentLocalizations &l10n;
    Preferences &preferences;
    WindowTitle &windowTitle;
    Timers &timers;
    SubtitleEngine &engine;
    HideTagsController &hideTags;
    FontsController *fonts = nullptr;          // none: no missing-glyph warnings
    const LicenseRegistry *licenses = nullptr; // none: the about box lists no licences
    ShowFontPicker pickFont{};                 // none: a list of the shipped families
    SpellingService *spelling = nullptr;       // none: no spell checking
};

// The program's one screen: app bar, the working panes in the layout the
// window size asks for, the status line and message bars, the keyboard
// shortcuts and file drops. Screen-only state (the chosen tab, dialogs,
// message bars) lives here, not in the editor.
class EditorScreen : public QWidget
{
    Q_OBJECT
public:
    explicit EditorScreen(EditorScreenServices services, QWidget *parent = nullptr);
    ~EditorScreen() override;

    // The export flow; while there is none its buttons are hidden.
    void setExportHardBurn(std::function<void()> exportHardBurn);
    void exportHardBurn();

    [[nodiscard]] EditorTab currentTab() const { return m_currentTab; }
    void setCurrentTab(EditorTab tab);
    // Brings the style editor forward (the narrow timeline's style button).
    void showStyle() { setCurrentTab(EditorTab::style); }
    [[nodiscard]] const EditorLayout &layoutShown() const { return m_layout; }

    // Deletes the selected lines; with none selected nothing happens.
    void deleteSelected();
    void confirmClear();
    // The "Check spelling" dialog (F7) and the document's spelling language.
    void checkSpelling();
    void chooseSpellingLanguage();
    void chooseLanguage();
    // Asks for an encoding and reads the opened file again in it.
    void reopenEncoding();
    void flushBackup();

    // The editor's playhead, for watchers outside the panes (which follow the
    // editor's playheadChanged themselves).
    [[nodiscard]] PlayheadValue &playhead() const { return *m_playhead; }
    [[nodiscard]] MessageBars &messageBars() const;
    [[nodiscard]] MessageBarHost *messageBarHost() const { return m_messages; }
    [[nodiscard]] EditorAppBar *appBar() const { return m_appBar; }
    [[nodiscard]] EditorBody *body() const { return m_body; }
    [[nodiscard]] FileDropZone *dropZone() const { return m_dropZone; }
    [[nodiscard]] StatusLine *statusLine() const { return m_statusLine; }
    [[nodiscard]] QualityChecks *qualityChecks() const { return m_checks; }
    // Made at the first Ctrl+F or Ctrl+H.
    [[nodiscard]] FindDialog *findDialog() const { return m_findDialog; }
    void showFind(bool replace);

signals:
    // After the screen's first frame is on the display.
    void firstFrameShown();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildBody();
    void relayout();
    void afterFirstFrame();
    void followEditor(EditorChanges what);
    void setTitle();
    [[nodiscard]] EditorIntent intentFor(EditorCommand command);
    [[nodiscard]] EditorIntent timingOrFindIntent(EditorCommand command);
    [[nodiscard]] FindSession &findSession();

    EditorScreenServices m_services;
    EditorTab m_currentTab = EditorTab::preview;
    EditorLayout m_layout;
    PlayheadValue *m_playhead;
    EditorAppBar *m_appBar = nullptr;
    EditorBody *m_body = nullptr;
    FileDropZone *m_dropZone = nullptr;
    StatusLine *m_statusLine = nullptr;
    MessageBarHost *m_messages = nullptr;
    std::function<void()> m_exportHardBurn;
    std::optional<QString> m_videoPath;
    bool m_modified = false;
    bool m_painted = false;
    QualityChecks *m_checks = nullptr;
    SubtitleListWidget *m_list = nullptr;
    FindSession *m_findSession = nullptr; // made at the first find
    FindDialog *m_findDialog = nullptr;
};

} // namespace kolvane

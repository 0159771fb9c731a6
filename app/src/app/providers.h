#pragma once

#include "app/lazy.h"
#include "common/theme/ui_script_fonts.h"
#include "core/container/container_import.h"
#include "core/edit_dialog/hide_tags_controller.h"
#include "core/editor/editor_controller.h"
#include "core/editor/localized_editor_texts.h"
#include "core/export/ffmpeg_export_service.h"
#include "core/export/ffmpeg_runner.h"
#include "core/fonts/fonts_controller.h"
#include "core/history/history_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/licenses/license_registry.h"
#include "core/preview/preview_providers.h"
#include "core/spelling/spelling_service.h"
#include "core/storage/backup_service.h"
#include "core/storage/box_database.h"
#include "core/storage/preferences.h"
#include "core/storage/recent_files.h"
#include "core/timing/timers.h"
#include "core/window/method_channel.h"
#include "core/window/window_title.h"
#include "features/fonts/font_sample_source.h"
#include "renderer/kvl_font_native.h"
#include "renderer/subtitle_engine.h"

#include <memory>

namespace kolvane {

// The shared instances of the program. Created once by the entry point and
// passed by reference; every service is made on first use and lives for the
// whole run. Nothing here is a global.
class Providers
{
public:
    struct Setup
    {
        std::shared_ptr<BoxDatabase> boxes;
        MethodChannels *channels = nullptr;
        // Factory for the preferences store; the default opens the user's.
        std::function<std::unique_ptr<Preferences>()> preferences;
        // The system's preferred UI languages; the default asks the platform.
        CurrentLocalizations::SystemLocales systemLocales;
        // The editor's file dialogs; none: every dialog counts as cancelled.
        std::unique_ptr<FileDialogs> fileDialogs{};
    };

    explicit Providers(Setup setup);
    ~Providers();
    Providers(const Providers &) = delete;
    Providers &operator=(const Providers &) = delete;

    BoxDatabase &boxDatabase() { return *m_boxes; }
    MethodChannels &channels() { return *m_channels; }
    Preferences &preferences() { return m_preferences.get(); }
    WindowTitle &windowTitle() { return m_windowTitle.get(); }
    LicenseRegistry &licenses() { return m_licenses; }
    // The UI language the user chose (none: follow the system).
    LocaleController &localeController() { return m_localeController.get(); }
    // The text table in force; read texts with appLocalizations().text(key).
    CurrentLocalizations &appLocalizations() { return m_appLocalizations.get(); }
    // Timers of the UI thread, shared by the debounces and the play timer.
    Timers &timers() { return m_timers; }
    HistoryController &historyController() { return m_history.get(); }
    BackupService &backupService() { return m_backup.get(); }
    // Created on first read; its start-up tasks (restore, first undo entry)
    // are queued then.
    EditorController &editorController() { return m_editor.get(); }
    HideTagsController &hideTags() { return m_hideTags.get(); }
    // Burn-in exports and playback copies; one FFmpeg command at a time.
    FfmpegExportService &videoExportService() { return m_videoExport.get(); }
    SubtitleEngine &subtitleEngine() { return m_subtitleEngine.get(); }
    FontLibrary &fontLibrary() { return m_fontLibrary.get(); }
    // Its first scans are queued when it is created.
    FontsController &fontsController() { return m_fonts.get(); }
    FontSampleSource &fontSamples() { return m_fontSamples.get(); }
    // The pool the font scans run on, for other owners of a scan.
    BackgroundPool &fontScanPool() { return m_fontScans; }
    // Opens the subtitle tracks and fonts of videos the editor opens.
    ContainerImport &containerImport() { return m_containerImport.get(); }
    // The font configuration the preview renders with; fed from the fonts scan.
    PreviewConfProvider &previewConf() { return m_previewConf; }
    // The faces that draw the interface languages' scripts.
    UiScriptFonts &uiScriptFonts() { return m_uiScriptFonts; }
    // Checks the editor's document in the background (its own pool).
    SpellingService &spelling() { return m_spelling.get(); }

private:
    std::shared_ptr<BoxDatabase> m_boxes;
    MethodChannels *m_channels;
    Lazy<Preferences> m_preferences;
    Lazy<WindowTitle> m_windowTitle;
    Lazy<RecentFiles> m_recentFiles;
    LicenseRegistry m_licenses;
    // Declared in dependency order: the table holder refers to the controller.
    Lazy<LocaleController> m_localeController;
    Lazy<CurrentLocalizations> m_appLocalizations;
    QtTimers m_timers;
    Lazy<HistoryController> m_history;
    Lazy<BackupService> m_backup;
    std::unique_ptr<LocalizedEditorTexts> m_editorTexts;
    std::unique_ptr<FileDialogs> m_fileDialogs;
    Lazy<FfmpegRunner> m_ffmpeg;
    Lazy<FfmpegExportService> m_videoExport;
    Lazy<EditorController> m_editor;
    Lazy<HideTagsController> m_hideTags;
    Lazy<SubtitleEngine> m_subtitleEngine;
    KvlFontNative m_fontNative;
    Lazy<FontLibrary> m_fontLibrary;
    // The scans of the fonts controller; destroyed after it, waiting for a
    // scan still running (its answer, with no one to take it, is dropped).
    BackgroundPool m_fontScans{QStringLiteral("font-scan"), 2};
    Lazy<FontsController> m_fonts;
    Lazy<FontSampleSource> m_fontSamples;
    std::unique_ptr<TrackChooser> m_trackChooser;
    Lazy<ContainerImport> m_containerImport;
    PreviewConfProvider m_previewConf;
    UiScriptFonts m_uiScriptFonts;
    // After the editor it follows, so it goes first; waits for its checks.
    Lazy<SpellingService> m_spelling;
};

} // namespace kolvane

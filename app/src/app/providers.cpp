/*
 * Stores a factory for each shared service and builds nothing in the constructor. Each Lazy makes
 * its instance when an accessor first asks for it. The factories reach their own dependencies
 * through those accessors, so dependencies are made first. Two factories also fill plain members:
 * the editor's makes m_editorTexts and the container import's makes m_trackChooser.
 */
#include "app/providers.h"

#include "features/container/track_chooser_dialog.h"
#include "features/fonts/font_file_dialog.h"

namespace kolvane {

Providers::Providers(Setup setup)
    : m_boxes(std::move(setup.boxes))
    , m_channels(setup.channels)
    , m_preferences(setup.preferences ? std::move(setup.preferences)
                                      : [] { return Preferences::openDefault(); })
    , m_windowTitle([this] { return std::make_unique<WindowTitle>(*m_channels); })
    , m_recentFiles([this] { return std::make_unique<RecentFiles>(preferences()); })
    , m_localeController([this] { return std::make_unique<LocaleController>(preferences()); })
    , m_appLocalizations([this, systemLocales = std::move(setup.systemLocales)] {
        return std::make_unique<CurrentLocalizations>(localeController(), systemLocales);
    })
    , m_history([this] { return std::make_unique<HistoryController>(m_timers); })
    , m_backup([this] { return std::make_unique<BackupService>(m_boxes, m_timers); })
    , m_fileDialogs(std::move(setup.fileDialogs))
    , m_ffmpeg([] { return std::make_unique<FfmpegRunner>(); })
    , m_videoExport([this] { return std::make_unique<FfmpegExportService>(m_ffmpeg.get()); })
    , m_editor([this] {
        // The editor texts get a function that asks appLocalizations() for its state, not a copy
        // of that state. The holder is made here, just before the controller that points to it.
        m_editorTexts
            = std::make_unique<LocalizedEditorTexts>([this] { return appLocalizations().state(); });
        EditorServices services;
        services.timers = &m_timers;
        // Each pointer below comes from an accessor. The first use of the editor therefore also
        // makes the history, backup, fonts, recent files and container import services.
        services.history = &historyController();
        services.backup = &backupService();
        services.texts = m_editorTexts.get();
        services.dialogs = m_fileDialogs.get();
        services.fontImporter = &fontsController();
        services.fontAliases = &fontsController();
        services.remuxer = &videoExportService();
        services.recentFiles = &m_recentFiles.get();
        services.videoTracks = &containerImport();
        return std::make_unique<EditorController>(std::move(services));
    })
    , m_hideTags([this] { return std::make_unique<HideTagsController>(&preferences()); })
    , m_subtitleEngine([] { return std::make_unique<SubtitleEngine>(); })
    , m_fontLibrary([this] {
        auto store = std::make_unique<BoxFontStore>(
            m_boxes, [this](const QString &path) { return fontLibrary().familyOf(path); });
        auto library = std::make_unique<FontLibrary>(std::move(store),
                                                     m_fontNative,
                                                     &FontPaths::platformDefault,
                                                     FontConfigWriter::currentPlatform());
        library->setPicker(&pickFontFile);
        return library;
    })
    , m_fonts([this] {
        // The controller scans on m_fontScans, which is declared before m_fonts and so is
        // destroyed after it.
        return std::make_unique<FontsController>(fontLibrary(), fontScanner(m_fontScans));
    })
    , m_fontSamples([this] {
        return std::make_unique<FontSampleSource>(subtitleEngine(), fontsController());
    })
    , m_containerImport([this] {
        m_trackChooser = std::make_unique<QtTrackChooser>(appLocalizations());
        auto import = std::make_unique<ContainerImport>(&fontsController());
        import->setChooser(m_trackChooser.get());
        return import;
    })
    , m_spelling([this] {
        return std::make_unique<SpellingService>(editorController(),
                                                 SpellingService::userFolders());
    })
{}

// Members are destroyed in reverse declaration order: m_spelling first, m_boxes last.
Providers::~Providers() = default;

} // namespace kolvane

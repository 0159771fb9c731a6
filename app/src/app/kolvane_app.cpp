/*
 * Builds the root widget, which holds the editor screen in a layout without margins. The
 * constructor applies the UI language once and again on each change signal of the localizations.
 * The screen's hard-burn export is wired to a flow owned by the screen, and the screen's first
 * frame is passed on as the root's own signal.
 */
#include "app/kolvane_app.h"

#include "app/providers.h"
#include "common/theme/ui_script_fonts.h"
#include "common/widgets/guarded.h"
#include "core/edit_dialog/hide_tags_controller.h"
#include "core/fonts/bundled_fonts.h"
#include "features/editor_screen/editor_screen.h"
#include "features/export/hard_burn_flow.h"
#include "features/fonts/font_picker.h"

#include <QApplication>
#include <QLocale>
#include <QVBoxLayout>

namespace kolvane {

KolvaneApp::KolvaneApp(Providers &providers, QWidget *parent)
    : QWidget(parent)
    , m_providers(providers)
{
    setObjectName(QStringLiteral("kolvaneApp"));
    // Before any widget exists, so that the first texts are already right.
    applyLocale();
    connect(&m_providers.appLocalizations(),
            &CurrentLocalizations::changed,
            this,
            &KolvaneApp::applyLocale);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // m_screen is set inside buildHome(), so screen() stays null if that build never reaches the
    // EditorScreen constructor.
    layout->addWidget(buildGuarded("home screen", [this] { return buildHome(); }));
}

EditorScreenServices editorScreenServices(Providers &p)
{
    return {p.editorController(),
            p.historyController(),
            p.localeController(),
            p.appLocalizations(),
            p.preferences(),
            p.windowTitle(),
            p.timers(),
            p.subtitleEngine(),
            p.hideTags(),
            &p.fontsController(),
            &p.licenses(),
            blockingFontPicker(
                {p.fontsController(), p.fontSamples(), p.appLocalizations(), p.timers()}),
            &p.spelling()};
}

QWidget *KolvaneApp::buildHome()
{
    m_screen = new EditorScreen(editorScreenServices(m_providers));
    connect(m_screen, &EditorScreen::firstFrameShown, this, &KolvaneApp::firstFrameShown);
    // The flow is parented to the screen, so it is deleted with it. The export lambda below holds
    // only the raw pointer.
    auto *hardBurn = new HardBurnFlow({m_providers.editorController(),
                                       m_providers.videoExportService(),
                                       m_providers.preferences(),
                                       m_screen->messageBars(),
                                       m_providers.appLocalizations()},
                                      m_screen,
                                      m_screen);
    hardBurn->setScanFonts(fontScanner(m_providers.fontScanPool()));
    m_screen->setExportHardBurn([hardBurn] { hardBurn->run(); });
    return m_screen;
}

void KolvaneApp::applyLocale()
{
    const AppLocalizations &l10n = m_providers.appLocalizations().state();
    // The state is read once, so texts, layout direction and script fonts all follow the same
    // locale name.
    m_translators.install(l10n);
    // Set explicitly: Qt would otherwise reset the direction on every language change.
    qApp->setLayoutDirection(QLocale(l10n.localeName()).textDirection());
    // Loads the faces for the new language's script from the shipped font folder, after the
    // direction is set.
    m_providers.uiScriptFonts().loadFor(*qApp, BundledFontsLocator::resolve(), l10n.localeName());
}

} // namespace kolvane

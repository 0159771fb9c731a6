/*
 * Chooses the Han fallback from the document's language and the UI locale, and pushes the matching
 * preview configuration to the target. When the fonts' revision or scan stage changes, it resends
 * unconditionally. Changes to the document or the locale resend only when the picked fallback
 * differs from the one sent last. The constructor sends once straight away.
 */
#include "core/fonts/preview_font_choice.h"

#include "core/editor/editor_controller.h"
#include "core/fonts/fonts_controller.h"
#include "core/l10n/current_localizations.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(logBundledFonts)

namespace kolvane {

PreviewFontChoice::PreviewFontChoice(FontsController &fonts,
                                     EditorController &editor,
                                     CurrentLocalizations &l10n,
                                     PreviewConfProvider &target,
                                     QObject *parent)
    : QObject(parent)
    , m_fonts(fonts)
    , m_editor(editor)
    , m_l10n(l10n)
    , m_target(target)
{
    // Always resends: the fallback may be the same, but the configuration it selects has changed.
    connect(&fonts, &FontsController::confRevisionChanged, this, [this] { send(pick()); });
    connect(&editor, &EditorController::changed, this, [this](EditorChanges what) {
        // Other editor changes, such as edits in the same document, leave the language alone and
        // are ignored.
        if (what & EditorChange::document)
            followLanguage();
    });
    connect(&l10n, &CurrentLocalizations::changed, this, &PreviewFontChoice::followLanguage);
    send(pick());
}

HanFallback PreviewFontChoice::pick() const
{
    const QString language = m_editor.state().document->info().language;
    return HanFallback::of(language, m_l10n.state().localeName());
}

void PreviewFontChoice::followLanguage()
{
    const HanFallback fallback = pick();
    if (m_sent != fallback)
        send(fallback);
}

void PreviewFontChoice::send(HanFallback fallback)
{
    // Recorded before sending, so a send whose configuration could not be written still counts.
    // followLanguage will not retry until the fallback moves.
    m_sent = fallback;
    if (std::optional<PreviewConf> next = m_fonts.state().previewConf(fallback)) {
        m_target.setValue(std::move(next));
        return;
    }
    // The first scan has not published its files yet: the shipped and
    // imported fonts meanwhile, from the same files.
    QString error;
    if (const std::optional<FontConfigFiles> files = m_fonts.library().confFiles(&error))
        m_target.setValue(PreviewConf{files->local(fallback), -1});
    else
        qCWarning(logBundledFonts).noquote() << "font configuration failed:" << error;
}

} // namespace kolvane

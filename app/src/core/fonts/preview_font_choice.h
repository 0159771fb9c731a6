#pragma once

#include "core/fonts/font_config.h"
#include "core/preview/preview_providers.h"

#include <QObject>

#include <optional>

namespace kolvane {

class CurrentLocalizations;
class EditorController;
class FontsController;

// Gives the preview the font configuration that the export and the
// missing-glyph warnings use too: the fonts' current one (local until the
// system fonts are scanned, then full) with the Han fallback that
// writeRenderFontConf picks from the same inputs, the document's language and
// the UI locale name. Picks again when the fonts change, when a document in
// another language is opened and when the UI language changes.
class PreviewFontChoice : public QObject
{
    Q_OBJECT
public:
    // Sends a configuration at once when one can be written.
    PreviewFontChoice(FontsController &fonts,
                      EditorController &editor,
                      CurrentLocalizations &l10n,
                      PreviewConfProvider &target,
                      QObject *parent = nullptr);

    // The fallback of the configuration sent last.
    [[nodiscard]] std::optional<HanFallback> fallback() const { return m_sent; }

private:
    [[nodiscard]] HanFallback pick() const;
    // The document or the UI language changed: sends only when the fallback moved.
    void followLanguage();
    void send(HanFallback fallback);

    FontsController &m_fonts;
    EditorController &m_editor;
    CurrentLocalizations &m_l10n;
    PreviewConfProvider &m_target;
    std::optional<HanFallback> m_sent;
};

} // namespace kolvane

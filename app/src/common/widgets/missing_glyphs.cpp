/*
 * Shows a warning icon and a text listing characters the fonts cannot draw. setCharacters stores
 * the list, hides the widget when the list is empty and otherwise writes an elided localized
 * message. watch() links the widget to a FontsController and a text source, and refresh()
 * recomputes the list from the controller's glyph coverage. A language change reruns setCharacters
 * with the stored list, so the message follows the language.
 */
#include "common/widgets/missing_glyphs.h"

#include "common/theme/app_theme.h"
#include "common/theme/icons.h"
#include "core/fonts/fonts_controller.h"
#include "core/l10n/current_localizations.h"

#include <QHBoxLayout>
#include <QLabel>

namespace kolvane {

MissingGlyphs::MissingGlyphs(CurrentLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , m_l10n(l10n)
    , m_icon(new QLabel)
    , m_text(new QLabel)
{
    setObjectName(QStringLiteral("missing-glyphs"));
    // The dark theme's error colour is used for both the icon and the text.
    const QColor warning = AppTheme::dark().error;
    m_icon->setPixmap(appIcon(QStringLiteral("warning"), warning).pixmap(16, 16));
    m_icon->setAlignment(Qt::AlignTop);
    m_text->setWordWrap(true);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, warning);
    m_text->setPalette(palette);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_icon);
    layout->addWidget(m_text, 1);
    hide();
    connect(&l10n, &CurrentLocalizations::changed, this, [this] { setCharacters(m_characters); });
}

QString MissingGlyphs::text() const
{
    return m_l10n.text("missingGlyphs", m_characters.join(QLatin1Char(' ')));
}

void MissingGlyphs::setCharacters(const QStringList &characters)
{
    m_characters = characters;
    setVisible(!characters.isEmpty());
    if (characters.isEmpty())
        return;
    // At most two lines: long lists are cut with an ellipsis.
    const QFontMetrics fm(m_text->font());
    // Room is two label widths less four average characters: for a 300 px label with 7 px
    // characters, that is 600 - 28 = 572 px.
    const int room = std::max(1, m_text->width()) * 2 - fm.averageCharWidth() * 4;
    // A label not laid out yet counts as 1 px wide, so room comes out negative and 200 px is used
    // instead.
    m_text->setText(fm.elidedText(text(), Qt::ElideRight, std::max(room, 200)));
    // The screen reader gets the full message, not the elided one.
    m_text->setAccessibleName(text());
}

void MissingGlyphs::watch(FontsController &fonts, std::function<QString()> text)
{
    // Connections from the previous controller to this widget are cut, so watching again does not
    // stack refresh calls.
    if (m_fonts)
        disconnect(m_fonts, nullptr, this, nullptr);
    m_fonts = &fonts;
    m_source = std::move(text);
    connect(&fonts, &FontsController::changed, this, &MissingGlyphs::refresh);
    refresh();
}

void MissingGlyphs::refresh()
{
    // Before watch() there is nothing to check; with no glyph coverage yet, the list is cleared.
    if (!m_fonts || !m_source)
        return;
    const std::optional<GlyphCoverage> &glyphs = m_fonts->state().glyphs;
    setCharacters(glyphs ? glyphs->missingIn(m_source()) : QStringList());
}

} // namespace kolvane

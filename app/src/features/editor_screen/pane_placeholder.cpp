/*
 * Builds a card frame that expands to fill its place and shows an EmptyState with the given icon
 * and a title, with no message. On each language change the title and the frame's accessible name
 * are both set again from titleKey.
 */
#include "features/editor_screen/pane_placeholder.h"

#include "common/theme/icons.h"
#include "common/widgets/empty_state.h"
#include "common/widgets/retranslate.h"
#include "core/l10n/current_localizations.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kolvane {

PanePlaceholder::PanePlaceholder(const QString &icon,
                                 const char *titleKey,
                                 const CurrentLocalizations &l10n,
                                 QWidget *parent)
    : QFrame(parent)
{
    setProperty("card", true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *state = new EmptyState(appIcon(icon), {}, {});
    state->messageLabel()->hide();
    // titleKey is kept as a raw pointer in this lambda, so it must outlive the placeholder (a
    // string literal does).
    retranslateOnLanguageChange(this, [this, state, titleKey, &l10n] {
        state->setTexts(l10n.text(titleKey), {});
        setAccessibleName(l10n.text(titleKey));
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(state);
}

} // namespace kolvane

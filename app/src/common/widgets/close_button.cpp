/*
 * Builds an auto-raised tool button with the "close" icon, whose tooltip and accessible name are
 * refreshed on language change; the returned button has no parent, so the caller must place it.
 */
#include "common/widgets/close_button.h"

#include "common/theme/icons.h"
#include "common/widgets/retranslate.h"
#include "core/l10n/current_localizations.h"

#include <QToolButton>

namespace kolvane {

QToolButton *makeCloseButton(const char *objectName, const CurrentLocalizations &l10n)
{
    auto *close = new QToolButton;
    close->setObjectName(QString::fromLatin1(objectName));
    close->setIcon(appIcon(QStringLiteral("close")));
    close->setAutoRaise(true);
    // The lambda holds l10n by reference, so the localizations object must outlive the button.
    retranslateOnLanguageChange(close, [close, &l10n] {
        close->setToolTip(l10n.text("close"));
        close->setAccessibleName(l10n.text("close"));
    });
    return close;
}

} // namespace kolvane

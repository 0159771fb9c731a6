#include "common/widgets/close_button.h"

#include "common/theme/icons.h"
#include "common/widgets/retranslate.h"

#include <QToolButton>

namespace kolvane {

QToolButton *makeCloseButton(const char *objectName)
{
    auto *close = new QToolButton;
    close->setObjectName(QString::fromLatin1(objectName));
    close->setIcon(appIcon(QStringLiteral("close")));
    close->setAutoRaise(true);
    retranslateOnLanguageChange(close, [close] {
        close->setToolTip(qtTrId("close"));
        close->setAccessibleName(qtTrId("close"));
    });
    return close;
}

} // namespace kolvane

/*
 * Creates a parentless label whose font is 1.4 times the label's default point size, for the
 * caller to place at the top of a dialog.
 */
#include "common/widgets/dialog_title.h"

#include <QLabel>

namespace kolvane {

QLabel *dialogTitle(const QString &text)
{
    auto *title = new QLabel(text);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    title->setFont(font);
    return title;
}

} // namespace kolvane

/*
 * Lists the font families named in the bundled font manifest and lets the user pick one of them in
 * a list dialog. shippedFontPicker wraps both into a ShowFontPicker callback that loads the
 * manifest again on every call, so each pick sees the families as they are at that moment.
 */
#include "features/style_editor/font_choice.h"

#include "core/fonts/bundled_fonts.h"

#include <QInputDialog>

namespace kolvane {

QStringList shippedFontFamilies()
{
    QStringList families;
    const BundledFontManifest::Result loaded
        = BundledFontManifest::load(BundledFontsLocator::resolve());
    if (loaded.manifest) {
        for (const BundledFontFamily &family : loaded.manifest->families)
            families.append(family.family);
    }
    return families;
}

std::optional<QString>
pickFontFromList(QWidget *parent, const QStringList &families, const QString &current)
{
    // With no families, for example when the manifest did not load, no dialog opens and the caller
    // gets nothing.
    if (families.isEmpty())
        return std::nullopt;
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("font-list-dialog"));
    dialog.setWindowTitle(qtTrId("pickFont"));
    dialog.setLabelText(qtTrId("pickFont"));
    dialog.setComboBoxItems(families);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    if (families.contains(current))
        dialog.setTextValue(current);
    dialog.setOkButtonText(qtTrId("select"));
    dialog.setCancelButtonText(qtTrId("cancel"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

ShowFontPicker shippedFontPicker()
{
    return [](QWidget *parent, const QString &current) {
        return pickFontFromList(parent, shippedFontFamilies(), current);
    };
}

} // namespace kolvane

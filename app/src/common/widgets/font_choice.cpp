/*
 * Supplies font pickers. shippedFontFamilies reads the family names from the bundled font
 * manifest, and pickFontFromList shows a list of names in a modal list dialog. shippedFontPicker
 * joins the two into a ShowFontPicker callback that reads the manifest and the current
 * localizations again each time it opens.
 */
#include "common/widgets/font_choice.h"

#include "core/fonts/bundled_fonts.h"
#include "core/l10n/current_localizations.h"

#include <QInputDialog>

namespace kolvane {

QStringList shippedFontFamilies()
{
    QStringList families;
    const BundledFontManifest::Result loaded
        = BundledFontManifest::load(BundledFontsLocator::resolve());
    // A manifest that fails to load gives an empty list, and pickFontFromList then returns no
    // choice without showing a dialog.
    if (loaded.manifest) {
        for (const BundledFontFamily &family : loaded.manifest->families)
            families.append(family.family);
    }
    return families;
}

std::optional<QString> pickFontFromList(QWidget *parent,
                                        const AppLocalizations &l10n,
                                        const QStringList &families,
                                        const QString &current)
{
    if (families.isEmpty())
        return std::nullopt;
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("font-list-dialog"));
    dialog.setWindowTitle(l10n.text("pickFont"));
    dialog.setLabelText(l10n.text("pickFont"));
    dialog.setComboBoxItems(families);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    // A current family that is not in the list is not preselected, so the dialog starts at its own
    // default item.
    if (families.contains(current))
        dialog.setTextValue(current);
    dialog.setOkButtonText(l10n.text("select"));
    dialog.setCancelButtonText(l10n.text("cancel"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

ShowFontPicker shippedFontPicker(const CurrentLocalizations &l10n)
{
    // The lambda holds l10n by reference, so the CurrentLocalizations must outlive the returned
    // picker.
    return [&l10n](QWidget *parent, const QString &current) {
        return pickFontFromList(parent, l10n.state(), shippedFontFamilies(), current);
    };
}

} // namespace kolvane

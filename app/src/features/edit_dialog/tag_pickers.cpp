#include "features/edit_dialog/tag_pickers.h"

#include "core/fonts/bundled_fonts.h"

#include <QColorDialog>
#include <QInputDialog>

namespace kolvane {

namespace {
// A bright yellow: the usual first pick for highlighting a word.
constexpr quint32 kStartColour = 0xFFFFEB3B;
} // namespace

std::optional<ArgbColor> pickTagColour(QWidget *parent)
{
    const QColor colour = QColorDialog::getColor(QColor::fromRgba(kStartColour),
                                                 parent,
                                                 qtTrId("pickColor"),
                                                 QColorDialog::ShowAlphaChannel);
    if (!colour.isValid())
        return std::nullopt;
    return ArgbColor::fromArgb(colour.rgba());
}

std::optional<QString> pickTagFont(QWidget *parent, const QStringList &families)
{
    if (families.isEmpty())
        return std::nullopt;
    QInputDialog dialog(parent);
    dialog.setWindowTitle(qtTrId("pickFont"));
    dialog.setLabelText(qtTrId("pickFont"));
    dialog.setComboBoxItems(families);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setOkButtonText(qtTrId("select"));
    dialog.setCancelButtonText(qtTrId("cancel"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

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

} // namespace kolvane

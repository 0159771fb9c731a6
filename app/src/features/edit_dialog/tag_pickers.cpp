#include "features/edit_dialog/tag_pickers.h"

#include "core/fonts/bundled_fonts.h"

#include <QColorDialog>
#include <QInputDialog>

#include <iterator>

namespace kolvane {

namespace {
// A bright yellow: the usual first pick for highlighting a word.
constexpr quint32 kStartColour = 0xFFFFEB3B;
// Offered as one-click picks: the common highlight colours, white, black and
// the program's accent.
constexpr quint32 kSwatches[] = {0xFFF44336,
                                 0xFFFFEB3B,
                                 0xFF4CAF50,
                                 0xFF00BCD4,
                                 0xFF2196F3,
                                 0xFF9C27B0,
                                 0xFFFF9800,
                                 0xFFFFFFFF,
                                 0xFF000000,
                                 0xFF6C5CE7};
} // namespace

std::optional<ArgbColor> pickTagColour(QWidget *parent)
{
    // The custom colour grid fills column by column, two rows of eight; this
    // puts the swatches in reading order along the rows.
    for (int i = 0; i < int(std::size(kSwatches)); ++i)
        QColorDialog::setCustomColor((i % 8) * 2 + i / 8, QColor::fromRgba(kSwatches[i]));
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

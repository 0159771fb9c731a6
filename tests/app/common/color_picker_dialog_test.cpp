/*
 * Drives ColorPickerDialog as a user would and reads result(). Select gives the picker's colour at
 * that moment, Cancel gives std::nullopt, and a quick-pick swatch chooses at once. The hex field
 * shows the colour without its alpha, moves the picker when edited and follows the picker when it
 * moves. Each case builds a fresh dialog.
 */
#include "common/widgets/color_picker_dialog.h"
#include "common/widgets/swatch.h"
#include "core/l10n/app_localizations.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// Fully opaque start colour, with alpha byte 0xFF, shared by the cases; an untouched dialog must
// hand it back unchanged.
constexpr ArgbColor kStart = ArgbColor::fromArgb(0xFFFFEB3B);

TEST(ColorPickerDialog, SelectGivesTheLatestColourAndCancelNothing)
{
    {
        ColorPickerDialog dialog(englishAppLocalizations(), kStart);
        dialog.findChild<QPushButton *>("color-picker-select")->click();
        EXPECT_EQ(dialog.result(), kStart); // untouched: exactly the start
    }
    {
        ColorPickerDialog dialog(englishAppLocalizations(), kStart);
        // Shown first so the slider has a real size; the click lands at half its width and height.
        dialog.show();
        QWidget *opacity = dialog.picker()->opacitySlider();
        QTest::mouseClick(
            opacity, Qt::LeftButton, {}, QPoint(opacity->width() / 2, opacity->height() / 2));
        const ArgbColor moved = dialog.picker()->colour();
        // The middle of the slider maps to alpha 128 within 2, allowing for pixel rounding; the
        // colour channels keep their start values.
        EXPECT_NEAR(moved.a, 128, 2);
        EXPECT_EQ(moved.r, kStart.r);
        dialog.findChild<QPushButton *>("color-picker-select")->click();
        EXPECT_EQ(dialog.result(), moved);
    }
    {
        ColorPickerDialog dialog(englishAppLocalizations(), kStart);
        dialog.show();
        QWidget *area = dialog.picker()->area();
        // The bottom-right corner of the area gives black, with its alpha still 0xFF from kStart.
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(area->width() - 1, area->height() - 1));
        EXPECT_EQ(dialog.picker()->colour(), ArgbColor::fromArgb(0xFF000000));
        dialog.findChild<QPushButton *>("color-picker-cancel")->click();
        EXPECT_EQ(dialog.result(), std::nullopt);
    }
}

TEST(ColorPickerDialog, AQuickPickChoosesAtOnce)
{
    const QList<ArgbColor> picks{ArgbColor::fromArgb(0xFFF44336), ArgbColor::fromArgb(0xFF000000)};
    ColorPickerDialog dialog(englishAppLocalizations(), kStart, picks);
    // Swatch names count from zero, so color-pick-1 is the second entry; clicking it sets the
    // result without Select.
    dialog.findChild<Swatch *>("color-pick-1")->click();
    EXPECT_EQ(dialog.result(), picks[1]);
    EXPECT_EQ(dialog.result(), std::optional<ArgbColor>(ArgbColor::fromArgb(0xFF000000)));
}

} // namespace
} // namespace kolvane

namespace kolvane {
namespace {

TEST(ColorPickerDialog, AHexValueMovesThePickerAndFollowsIt)
{
    // Alpha 0x80 with kStart's colour channels; the hex field drops the alpha and shows only six
    // colour digits.
    ColorPickerDialog dialog(englishAppLocalizations(), ArgbColor::fromArgb(0x80FFEB3B));
    dialog.show();
    QLineEdit *hex = dialog.hexField();
    EXPECT_EQ(hex->text(), "#FFEB3B");
    EXPECT_EQ(hex->accessibleName(), "Hex");

    hex->setFocus();
    hex->selectAll();
    // Lowercase input is accepted and written back in upper case once editing finishes.
    QTest::keyClicks(hex, "#1e88e5");
    emit hex->editingFinished(); // as leaving the field or Enter does
    // The opacity stays; the picker shows the typed colour.
    EXPECT_EQ(dialog.picker()->colour(), ArgbColor::fromArgb(0x801E88E5));
    EXPECT_EQ(hex->text(), "#1E88E5");

    hex->setText("not a colour");
    emit hex->editingFinished();
    EXPECT_EQ(hex->text(), "#1E88E5"); // put back, nothing changed
    EXPECT_EQ(dialog.picker()->colour(), ArgbColor::fromArgb(0x801E88E5));

    QWidget *area = dialog.picker()->area();
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(area->width() - 1, area->height() - 1));
    EXPECT_EQ(hex->text(), "#000000");
    dialog.findChild<QPushButton *>("color-picker-select")->click();
    // The area click changed only the colour channels, so the 0x80 alpha set at the start is still
    // in the result.
    EXPECT_EQ(dialog.result(), ArgbColor::fromArgb(0x80000000));
}

} // namespace
} // namespace kolvane

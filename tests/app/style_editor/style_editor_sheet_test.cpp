/*
 * Tests drive the style pane against a live editor from the subtitle list fixture, checking that
 * its controls lock without a selection and that edits land either as override tags on the
 * selected lines or, with the apply-to-all switch on, in the Default style. The fixture installs
 * translators, starts three lines (one with a font size tag, one plain, one with a move tag) and
 * shows the sheet with a font picker that answers from pickedFont. Helpers find child widgets by
 * object name and count history steps, so each gesture can be checked to add exactly one undo step
 * or none.
 */
#include "../subtitle_list/subtitle_list_fixture.h"

#include "common/widgets/swatch.h"
#include "core/l10n/app_localizations.h"
#include "features/style_editor/alignment_field.h"
#include "features/style_editor/color_strip.h"
#include "features/style_editor/new_style_dialog.h"
#include "features/style_editor/preset_strip.h"
#include "features/style_editor/style_editor_sheet.h"
#include "features/style_editor/style_slider_row.h"
#include "features/style_editor/toggle_switch.h"
#include "features/style_editor/transition_section.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

namespace kolvane::testing {
namespace {

// The style pane in English on a real editor (beside the list pane), with a
// font picker the test answers.
class StyleEditorSheetTest : public SubtitleListTest
{
protected:
    // Translators are installed before the sheet is built, so the literal English texts checked
    // later match what the widgets show.
    void SetUp() override
    {
        SubtitleListTest::SetUp();
        translators.install(l10n->state());
        start({makeLine(0ms, 1000ms, "a", "{\\fs72}Big"),
               makeLine(1000ms, 2000ms, "b", "Two"),
               makeLine(2000ms, 3000ms, "c", "{\\move(0,0,5,5)}Moving")});
        // The picker ignores its arguments and returns whatever pickedFont holds at the moment it
        // is called, so a test sets pickedFont before calling openPicker.
        sheet = std::make_unique<StyleEditorSheet>(StyleEditorServices{
            .editor = *editor,
            .messages = messages,
            .l10n = *l10n,
            .pickFont = [this](QWidget *, const QString &) { return pickedFont; },
        });
        // The sheet must be shown, or isVisible on its hints would be false whatever the sheet
        // decides.
        sheet->resize(380, 900);
        sheet->show();
    }
    // A missing child records a failure that names the object, so the report says which widget was
    // not found.
    template<typename T> [[nodiscard]] T *part(const QString &name) const
    {
        T *found = sheet->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Rows are named by prefix: slider("fontSize") looks up "slider-row-fontSize".
    [[nodiscard]] StyleSliderRow *slider(const char *id) const
    {
        return part<StyleSliderRow>(QStringLiteral("slider-row-") + QLatin1String(id));
    }
    // Counts the entries in the history's past list; tests compare it before and after a gesture.
    [[nodiscard]] qsizetype undoSteps() const { return history.state().past.size(); }
    // Writes a changed copy of the Default style through the editor, so the sheet hears of it like
    // any other document change.
    void setStyle(const AssStyleChanges &changes)
    {
        editor->updateStyle("Default", doc().styles().find("Default")->copyWith(changes));
    }
    // With the switch on, edits go to the Default style instead of tags on the selected lines, as
    // the tests below show.
    void applyToAll(bool on) { part<ToggleSwitch>("apply-to-all")->setChecked(on); }

    TranslatorInstaller translators;
    std::optional<QString> pickedFont;
    std::unique_ptr<StyleEditorSheet> sheet;
};

// Without a selection the pane still shows values (the combo reads Default) but keeps every
// control disabled.
TEST_F(StyleEditorSheetTest, LockedUntilALineIsSelectedAndAgainWhenItGoes)
{
    const auto editable = [this] {
        return part<QSlider>("slider-fontSize")->isEnabled()
               && part<QLineEdit>("font-name-field")->isEnabled()
               && part<PresetChip>("preset-classic")->isEnabled()
               && part<QComboBox>("active-style")->isEnabled();
    };
    EXPECT_TRUE(part<QWidget>("style-locked-hint")->isVisible());
    EXPECT_FALSE(editable());
    EXPECT_EQ(part<QComboBox>("active-style")->currentText(), "Default") << "the values shown";
    editor->select("b");
    EXPECT_FALSE(part<QWidget>("style-locked-hint")->isVisible());
    EXPECT_TRUE(editable());
    EXPECT_EQ(part<QComboBox>("active-style")->currentText(), "Default");
    // After deletion the selection names a line that no longer exists, and the pane must lock
    // again as if nothing were selected.
    editor->deleteSelected(); // the selected id is stale now
    EXPECT_TRUE(part<QWidget>("style-locked-hint")->isVisible());
    EXPECT_FALSE(editable());
}

TEST_F(StyleEditorSheetTest, ADragOverTwoLinesIsOneUndoStep)
{
    editor->select("a");
    editor->addToSelection("b");
    QSlider *size = part<QSlider>("slider-fontSize");
    const qsizetype before = undoSteps();
    // Holding the slider down marks a drag, so the three values merge into one step; with the
    // mapping 12 + value / 10, the last tick 520 gives size 64.
    size->setSliderDown(true);
    for (int tick : {400, 500, 520})
        size->setValue(tick);
    size->setSliderDown(false);
    EXPECT_EQ(undoSteps(), before + 1);
    EXPECT_EQ(history.state().present.label, "style:fontSize");
    EXPECT_EQ(line("a").text(), "{\\fs64}Big");
    EXPECT_EQ(line("b").text(), "{\\fs64}Two");
}

// Line a's \fs72 tag gives 72.0; with apply-to-all the style's own size shows instead.
TEST_F(StyleEditorSheetTest, ValuesComeFromTheTagOrTheStyleAndTextsAreUnclamped)
{
    editor->select("a");
    EXPECT_EQ(slider("fontSize")->valueText(), "72.0");
    applyToAll(true);
    EXPECT_EQ(slider("fontSize")->valueText(), "48.0");
    // 150 is past the slider's range: the text shows the real value while the slider stops at its
    // maximum.
    setStyle({.fontSize = 150});
    EXPECT_EQ(slider("fontSize")->valueText(), "150.0");
    EXPECT_EQ(slider("fontSize")->slider()->value(), slider("fontSize")->slider()->maximum());
}

TEST_F(StyleEditorSheetTest, BoxHintsFollowTheStyleAndTheSwitch)
{
    editor->select("b");
    sheet->setTab(StyleEditorSheet::Tab::stroke);
    EXPECT_FALSE(part<QWidget>("stroke-box-hint")->isVisible());
    // Border style 3 is the box mode: the stroke hint appears and the outline slider and custom
    // stroke swatch turn off.
    setStyle({.borderStyle = 3});
    EXPECT_TRUE(part<QWidget>("stroke-box-hint")->isVisible());
    EXPECT_FALSE(part<ColorStrip>("color-strip-stroke")->customSwatch()->isEnabled());
    EXPECT_FALSE(part<QSlider>("slider-outline")->isEnabled());

    sheet->setTab(StyleEditorSheet::Tab::background);
    EXPECT_TRUE(part<QWidget>("background-box-hint")->isVisible());
    EXPECT_FALSE(part<ToggleSwitch>("background-box")->isEnabled());
    // With the switch on the hint goes, and the toggle writes border style 1, which also hides the
    // padding row.
    applyToAll(true);
    EXPECT_FALSE(part<QWidget>("background-box-hint")->isVisible());
    part<ToggleSwitch>("background-box")->click();
    EXPECT_EQ(doc().styles().find("Default")->borderStyle, 1);
    EXPECT_FALSE(part<QWidget>("slider-row-boxPadding")->isVisible());
}

TEST_F(StyleEditorSheetTest, MarginsApplyOnEnterAndKeepTheValueForLetters)
{
    editor->select("b");
    QLineEdit *left = part<QLineEdit>("margin-left");
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    left->setFocus();
    ASSERT_TRUE(left->hasFocus());
    left->setText("35");
    // Moving the playhead makes the pane rebuild; the focused field must keep what is being typed.
    editor->setPlayhead(100ms); // a rebuild while typing keeps the typed text
    EXPECT_EQ(left->text(), "35");
    QTest::keyClick(left, Qt::Key_Return);
    EXPECT_EQ(line("b").marginL(), 35);
    const qsizetype before = undoSteps();
    // Letters are refused: no undo step is added and the field goes back to the last value, 35.
    left->setText("abc");
    QTest::keyClick(left, Qt::Key_Return);
    EXPECT_EQ(undoSteps(), before);
    EXPECT_EQ(left->text(), "35");
}

TEST_F(StyleEditorSheetTest, PickingTheShownFontRecordsNothing)
{
    editor->select("b");
    const qsizetype before = undoSteps();
    // Arial is the font the field already shows, so picking it again records no step; Tinos
    // differs and becomes an \fn tag.
    pickedFont = "Arial";
    sheet->openPicker();
    EXPECT_EQ(undoSteps(), before);
    pickedFont = "Tinos";
    sheet->openPicker();
    EXPECT_EQ(line("b").text(), "{\\fnTinos}Two");
    EXPECT_EQ(part<QLineEdit>("font-name-field")->text(), "Tinos");
}

TEST_F(StyleEditorSheetTest, SwatchesMatchWithoutAlphaAndKeepIt)
{
    editor->select("b");
    applyToAll(true);
    // The style colour has alpha 0x80; swatch 0 still counts as selected because the match ignores
    // alpha, and clicking swatch 1 keeps that alpha, giving 0x80000000.
    setStyle({.primaryColour = ArgbColor::fromArgb(0x80FFFFFF)});
    auto *strip = part<ColorStrip>("color-strip-text");
    EXPECT_TRUE(strip->swatch(0)->selected());
    EXPECT_FALSE(strip->customSwatch()->selected());
    strip->swatch(1)->click();
    EXPECT_EQ(doc().styles().find("Default")->primaryColour, ArgbColor::fromArgb(0x80000000));

    setStyle({.primaryColour = ArgbColor::fromArgb(0xFF123456)});
    EXPECT_TRUE(strip->customSwatch()->selected());
    EXPECT_EQ(strip->customSwatch()->colour(), ArgbColor::fromArgb(0xFF123456));
    // A picker returning an empty optional stands for a cancelled dialog, which must leave the
    // colour alone.
    strip->setPicker([](QWidget *, ArgbColor) { return std::optional<ArgbColor>(); });
    strip->customSwatch()->click(); // cancelled
    EXPECT_EQ(doc().styles().find("Default")->primaryColour, ArgbColor::fromArgb(0xFF123456));
}

TEST_F(StyleEditorSheetTest, ABoxPresetIsRefusedForLines)
{
    // A box preset only fits a style: on selected lines the document stays unchanged and one
    // message bar explains why.
    editor->select("b");
    const auto before = editor->state().document;
    part<PresetChip>("preset-darkBox")->click();
    EXPECT_EQ(editor->state().document, before);
    ASSERT_EQ(messages.bars.size(), 1);
    EXPECT_EQ(messages.bars.first().text, qtTrId("backgroundBoxStyleOnly"));
    applyToAll(true);
    part<PresetChip>("preset-darkBox")->click();
    EXPECT_EQ(doc().styles().find("Default")->borderStyle, 3);
}

// Choosing cell 7 closes the menu and writes \an7 to the line; the diagram checks put cell 7's bar
// at top 3 and cell 3's bar right of cell 1's.
TEST_F(StyleEditorSheetTest, AlignmentMenuSetsThePosition)
{
    editor->select("b");
    auto *field = part<AlignmentField>("alignment-field");
    field->click();
    EXPECT_TRUE(field->menu()->isVisible());
    field->menu()->cell(7)->click();
    EXPECT_FALSE(field->menu()->isVisible());
    EXPECT_EQ(line("b").text(), "{\\an7}Two");
    EXPECT_TRUE(field->menu()->cell(7)->isChecked());
    EXPECT_EQ(AlignmentDiagram::barRect(7).top(), 3);
    EXPECT_GT(AlignmentDiagram::barRect(3).left(), AlignmentDiagram::barRect(1).left());
}

TEST_F(StyleEditorSheetTest, FormatTogglesFlipTheShownFlag)
{
    editor->select("b");
    auto *bold = part<QToolButton>("format-bold");
    // The second click removes the tag entirely rather than writing \b0.
    bold->click();
    EXPECT_EQ(line("b").text(), "{\\b1}Two");
    EXPECT_TRUE(bold->isChecked());
    bold->click();
    EXPECT_EQ(line("b").text(), "Two");
}

// Entries are matched by the id kept in the accessible description role (object name, "-item-",
// preset id) rather than by row; a missing id is reported as a failure.
class TransitionSectionTest : public StyleEditorSheetTest
{
protected:
    [[nodiscard]] TransitionSection &section() const { return *sheet->transitions(); }
    [[nodiscard]] static bool itemEnabled(QComboBox *box, TransitionPreset preset)
    {
        auto *model = qobject_cast<QStandardItemModel *>(box->model());
        const QString id = box->objectName() + "-item-" + transitionPresetId(preset);
        for (int row = 0; row < box->count(); ++row) {
            if (box->itemData(row, Qt::AccessibleDescriptionRole).toString() == id)
                return model->item(row)->isEnabled();
        }
        ADD_FAILURE() << "no entry " << id.toStdString();
        return false;
    }
};

// The two lines' entrances differ, so the combo shows no index and the mixed placeholder, while
// the shared duration 400 still shows.
TEST_F(TransitionSectionTest, MixedValuesShowAsMixedAndApplyKeepsThem)
{
    editor->updateEvent("a", line("a").copyWith({.text = "{kolvane:tr in=fade:400}One"}));
    editor->updateEvent("b", line("b").copyWith({.text = "{kolvane:tr in=zoom:400}Two"}));
    editor->select("a");
    editor->addToSelection("b");
    EXPECT_EQ(section().entrance()->currentIndex(), -1);
    EXPECT_EQ(section().entrance()->placeholderText(), qtTrId("transitionMixed"));
    EXPECT_EQ(section().entranceSlider()->value(), 400);
    EXPECT_EQ(section().exit()->count(), 10);

    // setCurrentIndex alone does not emit activated, which Qt only emits for a user's choice, so
    // the test emits it to stand for one.
    section().exit()->setCurrentIndex(1); // fade
    emit section().exit()->activated(1);
    part<QAbstractButton>("apply-transition")->click();
    // Apply adds the chosen exit to both lines and leaves each line's own entrance in place.
    EXPECT_TRUE(line("a").text().startsWith("{kolvane:tr in=fade:400 out=fade:400}"));
    EXPECT_TRUE(line("b").text().startsWith("{kolvane:tr in=zoom:400 out=fade:400}"));
}

TEST_F(TransitionSectionTest, SlidesAreLockedByAMoveAndTwoSlidesShowTheNote)
{
    // Line c carries a move tag, so slide entrances are disabled while zoom stays available.
    editor->select("c");
    EXPECT_FALSE(itemEnabled(section().entrance(), TransitionPreset::slideUp));
    EXPECT_TRUE(itemEnabled(section().entrance(), TransitionPreset::zoom));
    editor->select("b");
    EXPECT_TRUE(itemEnabled(section().exit(), TransitionPreset::slideLeft));
    // Two slides at once cannot both apply: the pending exit is forced to fade and the note shows.
    emit section().exit()->activated(4);     // slide left
    emit section().entrance()->activated(2); // slide up
    EXPECT_TRUE(part<QWidget>("transition-forced-fade")->isVisible());
    EXPECT_EQ(section().draft().pending().outPreset, TransitionPreset::fade);
    editor->select("a"); // another selection discards the pending choices
    EXPECT_FALSE(part<QWidget>("transition-forced-fade")->isVisible());
    EXPECT_EQ(section().draft().pending().inPreset, TransitionPreset::none);
}

// Playback, zoom and the status show nothing the pane shows, so they must not
// reach it: each refresh would also undo what the user is in the middle of
// in that section. The lines and the selection bring every section back.
TEST_F(TransitionSectionTest, OnlyLineAndSelectionChangesReachTheSections)
{
    // Each control's shown value is read, then changed behind the pane's back and checked to
    // differ; sliders change under a signal blocker so the change never reaches the document.
    editor->select("b");
    struct Control
    {
        const char *section;
        std::function<QString()> read;
        std::function<void()> disturb;
    };
    const Control controls[] = {
        {"target",
         [this] { return part<QComboBox>("active-style")->currentText(); },
         [this] {
             part<QComboBox>("active-style")->setCurrentIndex(-1);
         }},
        {"colour tabs",
         [this] { return QString::number(slider("fontSize")->slider()->value()); },
         [this] {
             const QSignalBlocker block(slider("fontSize")->slider());
             slider("fontSize")->slider()->setValue(3);
         }},
        {"line look",
         [this] { return part<QLineEdit>("margin-left")->text(); },
         [this] {
             part<QLineEdit>("margin-left")->setText("99");
         }},
        {"font",
         [this] { return part<QLineEdit>("font-name-field")->text(); },
         [this] {
             part<QLineEdit>("font-name-field")->setText("Stale");
         }},
        {"transitions",
         [this] { return QString::number(section().entranceSlider()->value()); },
         [this] {
             const QSignalBlocker block(section().entranceSlider());
             section().entranceSlider()->setValue(1500);
         }},
    };
    QStringList shown;
    QStringList disturbed;
    for (const Control &control : controls) {
        shown.append(control.read());
        control.disturb();
        disturbed.append(control.read());
        ASSERT_NE(disturbed.last(), shown.last()) << control.section;
    }
    // None of playback, zoom or status may refresh the pane, so every disturbed value must survive
    // them.
    editor->setPlayhead(1500ms);
    editor->togglePlay();
    editor->pause();
    editor->setZoom(200);
    editor->setStatus(QStringLiteral("Saved"));
    for (int i = 0; i < int(std::size(controls)); ++i)
        EXPECT_EQ(controls[i].read(), disturbed[i]) << controls[i].section;

    // A selection change rebuilds every section, bringing back the values first shown.
    editor->clearSelection();
    editor->select("b");
    for (int i = 0; i < int(std::size(controls)); ++i)
        EXPECT_EQ(controls[i].read(), shown[i]) << controls[i].section;
}

} // namespace
} // namespace kolvane::testing

namespace kolvane::testing {
namespace {

// Enter in the name field must not add the style: the button box makes Add
// the default button as soon as the dialog shows.
TEST_F(StyleEditorSheetTest, NewStyleDialogTakesNoEnterAndRefusesAComma)
{
    // Return and Enter in the name field must both leave the dialog open and unaccepted.
    NewStyleDialog dialog(*l10n, sheet.get());
    dialog.show();
    QLineEdit *name = dialog.field();
    auto *add = dialog.findChild<QPushButton *>("new-style-add");
    auto *error = dialog.findChild<QLabel *>("new-style-error");
    ASSERT_TRUE(add && error);
    name->setText("Signs");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(name, key);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }

    // Style and Dialogue lines split at commas: the name would shift their fields.
    QTest::keyClicks(name, ", top");
    // A comma disables Add and shows the error; removing it enables Add again and hides the error.
    EXPECT_FALSE(add->isEnabled());
    EXPECT_TRUE(error->isVisibleTo(&dialog));
    EXPECT_EQ(error->text(), "A style name cannot contain a comma");
    name->setText("Signs top");
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(error->isVisibleTo(&dialog));
    add->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace kolvane::testing

namespace kolvane::testing {
namespace {

TEST_F(StyleEditorSheetTest, ATypedValueIsOneStepAndMovesTheSlider)
{
    editor->select("b");
    QDoubleSpinBox *field = part<QDoubleSpinBox>("slider-value-fontSize");
    QSlider *size = part<QSlider>("slider-fontSize");
    const qsizetype before = undoSteps();
    field->setFocus();
    field->selectAll();
    // Typed keys alone change nothing; Return confirms the value, and the edit plus its one undo
    // step appear once the history's debounce time has passed.
    QTest::keyClicks(field, "150"); // beyond the slider's end
    EXPECT_EQ(line("b").text(), "Two") << "nothing until the value is confirmed";
    QTest::keyClick(field, Qt::Key_Return);
    timers.advance(HistoryController::kDebounce);
    EXPECT_EQ(line("b").text(), "{\\fs150}Two");
    EXPECT_EQ(undoSteps(), before + 1);
    // 150 is beyond the slider's range, so the slider sits at its maximum while the text keeps
    // 150.0.
    EXPECT_EQ(size->value(), size->maximum());
    EXPECT_EQ(slider("fontSize")->valueText(), "150.0");

    // The slider writes into the field.
    size->setValue(300); // 12 + 300 / 10
    EXPECT_DOUBLE_EQ(field->value(), 42.0);
    EXPECT_EQ(line("b").text(), "{\\fs42}Two");
}

} // namespace
} // namespace kolvane::testing

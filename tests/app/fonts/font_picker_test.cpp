/*
 * Tests the font picker dialog over the shipped fonts, an imported copy and a real subtitle
 * engine. The cases cover its sections as the local and full scans finish, search filtering,
 * deleting an imported font, choosing a family, the rendering of samples and the renewal of their
 * cache after an import. They also cover the missing-glyph warnings in the subtitle list and on
 * the reusable MissingGlyphs line. The fixture wires the fonts controller's configuration
 * revisions to the engine the way the preview does, and FontSampleSource draws each row's sample
 * with that engine. open() shows the picker and appends every chosen family to `chosen`.
 */
#include "fonts_fixture.h"

#include "common/theme/app_theme.h"
#include "common/widgets/missing_glyphs.h"
#include "features/fonts/font_picker.h"
#include "features/fonts/font_picker_model.h"
#include "features/fonts/font_row_delegate.h"
#include "features/subtitle_list/row_missing_glyphs.h"
#include "support/shown_text.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>

namespace kolvane::testing {
namespace {

using namespace std::chrono_literals;

// Every row's key in order, section headers and font rows alike, so a whole layout can be compared
// as one list.
QStringList keysOf(const FontPickerModel &model)
{
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys.append(model.index(row).data(FontPickerModel::KeyRole).toString());
    return keys;
}

// The picker over the shipped fonts and the real render engine.
class FontPickerTest : public SubtitleListTest
{
protected:
    void SetUp() override
    {
        SubtitleListTest::SetUp();
        fonts = std::make_unique<FontsFixture>(
            dir.filePath("fonts"), QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts"));
        samples = std::make_unique<FontSampleSource>(engine, *fonts->fonts);
        // The preview's part: the engine follows the fonts' configuration.
        QObject::connect(fonts->fonts.get(), &FontsController::confRevisionChanged, [this] {
            // On each configuration revision, the preview configuration for the Japanese fallback
            // goes to the engine, with that revision plus one.
            if (const auto conf = fonts->fonts->state().previewConf(HanFallback::ja))
                engine.setConf(conf->path, conf->revision + 1);
        });
    }
    void TearDown() override
    {
        // The picker is deleted first, then the sample source it was given, and the engine that
        // source draws with is disposed last, before the base fixture tears down.
        delete picker.data();
        samples.reset();
        engine.dispose();
        SubtitleListTest::TearDown();
    }
    // Shows the picker under the list widget with `current` as the marked family; `picker` is a
    // QPointer, so it reads null once the dialog is destroyed.
    FontPickerDialog *open(const QString &current = "Arimo")
    {
        FontPickerServices services{*fonts->fonts, *samples, *l10n, realTimers};
        picker = showFontPicker(list.get(), services, current, [this](const QString &family) {
            chosen.append(family);
        });
        return picker;
    }
    FontPickerModel &pickerModel() { return *picker->model(); }
    bool sampleShown(const QString &family)
    {
        // rowOf gives -1 for an absent key, which counts as no sample, as does an empty SampleRole
        // value.
        const int row = pickerModel().rowOf("font-row-" + family);
        return row >= 0 && !pickerModel().index(row).data(FontPickerModel::SampleRole).isNull();
    }
    QString importCopy(const char *shipped, const QString &name)
    {
        // Copies a shipped font into the temporary dir under a new name, so the import comes from
        // a file outside the shipped folder.
        const QString path = dir.filePath(name);
        QFile::copy(shippedFont(shipped), path);
        return path;
    }

    QtTimers realTimers;
    SubtitleEngine engine;
    std::unique_ptr<FontsFixture> fonts;
    std::unique_ptr<FontSampleSource> samples;
    QPointer<FontPickerDialog> picker;
    QStringList chosen;
};

TEST_F(FontPickerTest, SectionsFollowTheScansAndTheSearch)
{
    // With the full scan held, the System section can show only its scanning row.
    fonts->holdFullScan = true;
    ASSERT_TRUE(fonts->fonts->importFontFile(importCopy("Bangers-Regular.ttf", "Mine.ttf")));
    ASSERT_TRUE(fonts->waitForScans());
    open();
    // Local scan only: the System section waits with its scanning row.
    QStringList keys = keysOf(pickerModel());
    // Order: the imported section with Bangers, then the System section with its scanning row,
    // then the free section.
    EXPECT_EQ(keys.mid(0, 3),
              (QStringList{"font-section-imported", "font-row-Bangers", "font-section-system"}));
    EXPECT_EQ(keys[3], "font-system-scanning");
    EXPECT_EQ(keys[4], "font-section-free");
    EXPECT_TRUE(keys.contains("font-row-Noto Sans JP"));

    auto *search = picker->findChild<QLineEdit *>("font-search");
    // A query that matches nothing still keeps the System section and its scanning row, since the
    // system fonts are not known yet, and the list stays visible.
    search->setText("zzz no such font");
    EXPECT_EQ(keysOf(pickerModel()), (QStringList{"font-section-system", "font-system-scanning"}));
    EXPECT_TRUE(picker->list()->isVisibleTo(picker));

    // Once the full scan ends, the same query leaves no rows, and the no-match label is shown in
    // place of the list.
    fonts->releaseFullScan();
    ASSERT_TRUE(FontsFixture::waitFor([&] { return !fonts->fonts->state().scanning; }));
    EXPECT_TRUE(keysOf(pickerModel()).isEmpty());
    EXPECT_TRUE(picker->findChild<QLabel *>("font-no-match")->isVisibleTo(picker));

    // Case and surrounding spaces are ignored: " NOTO SANS " leaves the free section header plus
    // seven rows.
    search->setText(" NOTO SANS ");
    keys = keysOf(pickerModel());
    EXPECT_EQ(keys.first(), "font-section-free");
    EXPECT_EQ(keys.size(), 1 + 7);

    // The current family is marked; only imported rows can be deleted.
    search->clear();
    const int arimo = pickerModel().rowOf("font-row-Arimo");
    EXPECT_TRUE(pickerModel().index(arimo).data(FontPickerModel::CurrentRole).toBool());
    EXPECT_FALSE(pickerModel().index(arimo).data(FontPickerModel::DeletableRole).toBool());
    const int bangers = pickerModel().rowOf("font-row-Bangers");
    EXPECT_TRUE(pickerModel().index(bangers).data(FontPickerModel::DeletableRole).toBool());
    EXPECT_TRUE(pickerModel()
                    .index(pickerModel().rowOf("font-row-Noto Sans JP"))
                    .data(FontPickerModel::ScriptsRole)
                    .toStringList()
                    .contains("JA"));
}

TEST_F(FontPickerTest, ChoosingAndDeleting)
{
    ASSERT_TRUE(fonts->fonts->importFontFile(importCopy("Bangers-Regular.ttf", "Mine.ttf")));
    ASSERT_TRUE(fonts->waitForScans());
    open();
    picker->resize(560, 600);
    const QModelIndex bangers = pickerModel().index(pickerModel().rowOf("font-row-Bangers"));
    picker->list()->scrollTo(bangers);
    const QRect row = picker->list()->visualRect(bangers);

    // Confirming the question removes the font.
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_EQ(test::shown(box->text()), "Bangers will be deleted");
        box->findChild<QPushButton *>("font-delete-confirm")->click();
    });
    QTest::mouseClick(
        picker->list()->viewport(), Qt::LeftButton, {}, FontRowDelegate::deleteRect(row).center());
    // Deleting chooses no family; the imported list empties and the fonts' revision reaches 2.
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(fonts->fonts->state().imported.isEmpty());
    EXPECT_EQ(fonts->fonts->state().revision, 2);
    ASSERT_TRUE(FontsFixture::waitFor([&] { return !fonts->fonts->state().scanning; }));
    // Bangers also ships: it is now only a free font, which cannot be deleted.
    const QModelIndex shipped = pickerModel().index(pickerModel().rowOf("font-row-Bangers"));
    EXPECT_EQ(shipped.data(FontPickerModel::SectionRole).toString(), "free");
    EXPECT_FALSE(shipped.data(FontPickerModel::DeletableRole).toBool());

    // Tapping a row closes the picker with its family.
    const QModelIndex tinos = pickerModel().index(pickerModel().rowOf("font-row-Tinos"));
    picker->list()->scrollTo(tinos);
    QTest::mouseClick(
        picker->list()->viewport(), Qt::LeftButton, {}, picker->list()->visualRect(tinos).center());
    EXPECT_EQ(chosen, QStringList{"Tinos"});
}

TEST_F(FontPickerTest, SamplesRenderAndRenderAgainAfterAnImport)
{
    // When KOLVANE_PICKER_SHOT names a file, the dark theme is applied, the fonts of
    // KOLVANE_PICKER_SHOT_FONTS are imported and a grab of the picker is saved there; otherwise
    // these steps are skipped.
    const QByteArray shot = qgetenv("KOLVANE_PICKER_SHOT");
    if (!shot.isEmpty()) {
        AppTheme::apply(*qApp, AppTheme::dark()); // to look at it as users see it
        const QString extra = qEnvironmentVariable("KOLVANE_PICKER_SHOT_FONTS");
        for (const QString &file :
             extra.isEmpty() ? QStringList() : QDir(extra).entryList(QDir::Files))
            (void)fonts->fonts->importFontFile(QDir(extra).filePath(file));
    }
    ASSERT_TRUE(fonts->waitForScans());
    // Samples are drawn only once the engine reports ready.
    ASSERT_TRUE(FontsFixture::waitFor([&] { return engine.status() == EngineStatus::ready; }));
    open();
    picker->resize(560, 680);
    picker->show();
    ASSERT_TRUE(FontsFixture::waitFor([&] {
        return sampleShown("Arimo") && sampleShown("Noto Sans JP")
               && sampleShown("Noto Sans Arabic");
    }));
    // Keeps the current cache so the test can see that an import replaces it and disposes the old
    // one.
    const std::shared_ptr<FontSampleCache> before = samples->cache();
    EXPECT_TRUE(before->contains("Arimo"));
    if (!shot.isEmpty())
        picker->grab().save(QString::fromLocal8Bit(shot));

    ASSERT_TRUE(fonts->fonts->importFontFile(importCopy("LuckiestGuy-Regular.ttf", "Lucky.ttf")));
    // The import brings a new revision and with it a new cache; the old one is disposed.
    ASSERT_TRUE(FontsFixture::waitFor([&] { return samples->cache() != before; }));
    EXPECT_TRUE(before->isDisposed());
    // The visible rows are drawn anew into the new cache.
    ASSERT_TRUE(FontsFixture::waitFor([&] { return samples->cache()->contains("Arimo"); }));
    EXPECT_TRUE(sampleShown("Arimo"));
}

TEST_F(FontPickerTest, JapaneseLineIsFlaggedWhenOnlyLatinFontsAreConfigured)
{
    // A shipped-fonts folder holding nothing but Arimo.
    QDir().mkpath(dir.filePath("latin"));
    QFile::copy(shippedFont("Arimo-Regular.ttf"), dir.filePath("latin/Arimo-Regular.ttf"));
    // A second fixture whose shipped folder holds only Arimo; with its full scan held, no system
    // font can cover the kana.
    FontsFixture latin(dir.filePath("latin-fonts"), dir.filePath("latin"));
    latin.holdFullScan = true;
    start({makeLine(0ms, 1000ms, "j", QStringLiteral("{\\b1}こんにちは\\NHello")),
           makeLine(1000ms, 2000ms, "e", QStringLiteral("Hello"))});
    watchMissingGlyphs(*list, *latin.fonts);
    ASSERT_TRUE(latin.waitForScans());
    EXPECT_FALSE(latin.fonts->state().registry.includesSystem());
    // The five kana of line j are listed, while the bold tag and the Latin "Hello" add nothing;
    // line e has no missing text.
    EXPECT_EQ(test::shown(model().index(0).data(SubtitleListModel::MissingTextRole).toString()),
              QStringLiteral("Blank in preview and export: こ ん に ち は"));
    EXPECT_TRUE(model().index(1).data(SubtitleListModel::MissingTextRole).toString().isEmpty());

    // The reusable line for other screens.
    MissingGlyphs warning(*l10n);
    QString text = QStringLiteral("Привет");
    // watch takes a function that returns the text, and refresh reads it again after `text` has
    // changed.
    warning.watch(*latin.fonts, [&text] { return text; });
    EXPECT_TRUE(warning.characters().isEmpty()); // Arimo has Cyrillic
    text = QStringLiteral("日本");
    warning.refresh();
    EXPECT_EQ(warning.characters(), (QStringList{"日", "本"}));
    EXPECT_EQ(test::shown(warning.text()), QStringLiteral("Blank in preview and export: 日 本"));
    latin.releaseFullScan();
}

} // namespace
} // namespace kolvane::testing

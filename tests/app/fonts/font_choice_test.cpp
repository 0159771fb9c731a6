// The preview's font configuration and the missing-font mark, over the real
// editor, text tables, scans and renderer library: one choice of fonts for
// the preview, the export and the warnings.
#include "fonts_fixture.h"

#include "core/fonts/preview_font_choice.h"
#include "core/storage/user_folders.h"
#include "features/editor_screen/editor_panes.h"
#include "renderer/kvl_context.h"
#include "support/shown_text.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace kolvane::testing {
namespace {

// Takes the empty document's script info and styles, sets only `language` and leaves out all
// events; the tests load it to change the language that the Han fallback follows.
AssDocument documentInLanguage(const QString &language)
{
    const AssDocument empty = AssDocument::empty();
    AssScriptInfo info = empty.info().copy();
    info.language = language;
    return AssDocument(std::make_shared<const AssScriptInfo>(std::move(info)), empty.styles(), {});
}

// Adds a FontsFixture over the shipped fonts of the source tree, which writes its configuration in
// a "fonts" folder under the test's temporary dir.
class FontChoiceTest : public SubtitleListTest
{
protected:
    void SetUp() override
    {
        SubtitleListTest::SetUp();
        fonts = std::make_unique<FontsFixture>(
            dir.filePath("fonts"), QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts"));
    }
    // The configuration files the fixture's library has written; the optional is dereferenced, so
    // the library must already have produced them.
    [[nodiscard]] FontConfigFiles files() const { return *fonts->library->confFiles(); }
    // The characters the fonts of `conf` can draw, scanned anew.
    static QList<std::uint32_t> coverageOf(const QString &conf)
    {
        // A new context reads the configuration file itself, so the ranges reflect only the fonts
        // that file names; it is disposed before the ranges are returned.
        const std::unique_ptr<KvlContext> context = KvlContext::create(conf);
        const QList<std::uint32_t> ranges
            = context->familyCharset().value_or(QList<std::uint32_t>{});
        context->dispose();
        return ranges;
    }

    std::unique_ptr<FontsFixture> fonts;
};

TEST_F(FontChoiceTest, PreviewRendersWhatTheWarningsJudgeLocalThenFull)
{
    // The full system scan is held back, so the first wait below finishes only the local scan of
    // the shipped fonts.
    fonts->holdFullScan = true;
    PreviewConfProvider conf;
    const PreviewFontChoice choice(*fonts->fonts, *editor, *l10n, conf);
    // Before any scan: the shipped fonts at once.
    ASSERT_TRUE(conf.value());
    EXPECT_EQ(conf.value()->path, files().local(HanFallback::ja));

    ASSERT_TRUE(fonts->waitForScans());
    ASSERT_TRUE(fonts->fonts->state().glyphs);
    EXPECT_EQ(conf.value()->path, files().local(HanFallback::ja));
    // The coverage that the warnings use equals what the renderer finds through the chosen
    // configuration, so the preview and the warnings judge the same fonts.
    EXPECT_EQ(fonts->fonts->state().glyphs->ranges(), coverageOf(conf.value()->path));

    // Once released, the full scan switches the configuration to the full set, and the coverage
    // follows it.
    fonts->releaseFullScan();
    ASSERT_TRUE(fonts->waitForScans());
    EXPECT_EQ(conf.value()->path, files().full(HanFallback::ja));
    EXPECT_EQ(fonts->fonts->state().glyphs->ranges(), coverageOf(conf.value()->path));
}

TEST_F(FontChoiceTest, HanFallbackFollowsTheDocumentAndTheUiLanguage)
{
    editor->loadDocument(documentInLanguage(""));
    PreviewConfProvider conf;
    const PreviewFontChoice choice(*fonts->fonts, *editor, *l10n, conf);
    ASSERT_TRUE(fonts->waitForScans());
    // An empty document language with the starting UI locale gives the Japanese fallback.
    ASSERT_EQ(conf.value()->path, files().full(HanFallback::ja));
    QStringList sent;
    // Records the folder name of every configuration the provider sends, so each change can be
    // counted.
    QObject::connect(&conf, &PreviewConfProvider::changed, [&](const auto &value) {
        sent.append(QFileInfo(value->path).dir().dirName());
    });

    // writeRenderFontConf, which the export uses, gets the same two inputs;
    // it writes below its own folder here, so the fallbacks' folder names
    // are compared.
    const QByteArray previousUserDir = qgetenv(UserFolders::kOverrideVariable);
    // Points the user folder at the test directory so that writeRenderFontConf writes there; the
    // previous value is put back after the loop.
    qputenv(UserFolders::kOverrideVariable, dir.filePath("export-user").toUtf8());
    const auto exportFallback = [this] {
        QString error;
        const std::optional<QString> path = writeRenderFontConf(
            editor->state().document->info().language, l10n->state().localeName(), &error);
        EXPECT_TRUE(path) << error.toStdString();
        return path ? QFileInfo(*path).dir().dirName() : QString();
    };
    struct Step
    {
        std::function<void()> change;
        HanFallback::Value expected;
    };
    // The document's language wins when it names a script, and a bare "zh" or an empty language
    // depends on the UI: "zh" gives tw under a zh-Hant UI and zh under a zh or de UI, while an
    // empty language under de gives ja.
    const Step steps[] = {
        {[this] { locale->set(AppLocale::fromTag(u"zh-Hant")); }, HanFallback::tw},
        {[this] { editor->loadDocument(documentInLanguage("zh-Hans")); }, HanFallback::zh},
        {[this] { editor->loadDocument(documentInLanguage("ja")); }, HanFallback::ja},
        // A bare "zh" takes its script from the Traditional Chinese UI.
        {[this] { editor->loadDocument(documentInLanguage("zh")); }, HanFallback::tw},
        {[this] { locale->set(AppLocale::fromTag(u"zh")); }, HanFallback::zh},
        {[this] { locale->set(AppLocale::fromTag(u"de")); }, HanFallback::zh},
        {[this] { editor->loadDocument(documentInLanguage("")); }, HanFallback::ja},
    };
    for (const Step &step : steps) {
        step.change();
        const QString name = HanFallback(step.expected).name();
        EXPECT_EQ(conf.value()->path, files().full(step.expected)) << name.toStdString();
        EXPECT_EQ(exportFallback(), name);
    }
    qputenv(UserFolders::kOverrideVariable, previousUserDir);
    // Each change was sent once; a playhead tick sends nothing.
    editor->setPlayhead(500ms);
    // Seven steps but six sends: switching the UI to de leaves the fallback at zh, so nothing is
    // sent then, and the playhead change sends nothing either.
    EXPECT_EQ(sent, (QStringList{"tw", "zh", "ja", "tw", "zh", "ja"}));
}

// Opens a style editor sheet over the editor with the translators installed, so the tooltips are
// checked as shown text; the full scan is held until a test releases it.
class MissingFontMarkTest : public FontChoiceTest
{
protected:
    void SetUp() override
    {
        FontChoiceTest::SetUp();
        translators.install(l10n->state());
        fonts->holdFullScan = true;
        sheet.reset(makeStyleEditor(*editor, messages, *l10n, {}, fonts->fonts.get()));
        sheet->show();
    }
    // Changes the Default style's font name through the editor, which updates the sheet's mark and
    // tooltips.
    void showFont(const QString &family)
    {
        editor->updateStyle("Default",
                            doc().styles().find("Default")->copyWith({.fontName = family}));
    }
    [[nodiscard]] QLabel *mark() const { return sheet->findChild<QLabel *>("font-missing"); }
    [[nodiscard]] QLineEdit *field() const
    {
        return sheet->findChild<QLineEdit *>("font-name-field");
    }

    TranslatorInstaller translators;
    std::unique_ptr<QWidget> sheet;
};

TEST_F(MissingFontMarkTest, MetricAliasIsPresentAndNamedUnknownFamilyIsFlagged)
{
    ASSERT_EQ(doc().styles().find("Default")->fontName, "Arial");
    // Nothing is judged before the system fonts are scanned.
    ASSERT_TRUE(fonts->waitForScans());
    // With only the local scan done, even an unknown family is not marked.
    showFont("No Such Family");
    EXPECT_FALSE(mark()->isVisibleTo(sheet.get()));
    fonts->releaseFullScan();
    ASSERT_TRUE(fonts->waitForScans());

    struct Case
    {
        const char *family;
        bool flagged;
        const char *fieldTip;
    };
    // Arial and "courier new" are drawn with metric-compatible shipped faces, named in the field
    // tooltip with the family as typed; Tinos is itself shipped; an unknown family and Calibri are
    // marked, and the mark's tooltip says Arimo is used instead.
    const Case cases[] = {
        {"Arial", false, "Arial is drawn with Arimo, which has the same letter widths"},
        {"courier new",
         false,
         "courier new is drawn with Cousine, which has the same letter widths"},
        {"Tinos", false, ""},
        {"No Such Family", true, ""},
        {"Calibri", true, ""}, // no metric-compatible face is shipped
    };
    for (const Case &c : cases) {
        showFont(c.family);
        EXPECT_EQ(mark()->isVisibleTo(sheet.get()), c.flagged) << c.family;
        EXPECT_EQ(test::shown(mark()->toolTip()),
                  c.flagged ? QString(c.family) + " is not available; Arimo is used" : QString())
            << c.family;
        EXPECT_EQ(test::shown(field()->toolTip()), c.fieldTip) << c.family;
    }
}

} // namespace
} // namespace kolvane::testing

/*
 * A fixture builds Providers with a box database in a temporary folder, ini-file preferences and a
 * fixed system locale of de-AT. The test checks that nothing is written before the editor is first
 * read and that the editor is one shared instance. It also checks that the editor starts in German
 * with a localized demo document. After events are processed, a backup file must exist while undo
 * is still empty, and one edit must then become undoable.
 */
#include "app/providers.h"
#include "core/storage/user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

class ProvidersTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    std::unique_ptr<Providers> providers;

    void SetUp() override
    {
        Providers::Setup setup;
        setup.boxes = std::make_shared<BoxDatabase>(dir.filePath(QStringLiteral("documents")));
        setup.channels = &channels;
        const QString ini = dir.filePath(QStringLiteral("settings.ini"));
        // Preferences are given as a factory, not as an already open object.
        setup.preferences = [ini] {
            return Preferences::openFile(ini);
        };
        setup.systemLocales = [] {
            // The test expects de-AT to give the UI language "de".
            return QStringList{QStringLiteral("de-AT")};
        };
        providers = std::make_unique<Providers>(std::move(setup));
    }

    QStringList boxFiles() const
    {
        return QDir(dir.filePath(QStringLiteral("documents"))).entryList(QDir::Files);
    }

    MethodChannels channels;
};

TEST_F(ProvidersTest, EditorStartsInTheSystemLanguageAndRestoresLater)
{
    // The box folder must be empty before editorController is first called.
    EXPECT_TRUE(boxFiles().isEmpty()) << "nothing is opened before the editor is first read";

    EditorController &editor = providers->editorController();
    EXPECT_EQ(&editor, &providers->editorController()) << "one shared instance";
    EXPECT_EQ(editor.uiLanguage(), QStringLiteral("de"));
    const AssDocument &demo = *editor.state().document;
    ASSERT_EQ(demo.events().size(), 3);
    EXPECT_TRUE(
        demo.events().first().text().endsWith(providers->appLocalizations().text("demoWelcome")));
    // The demo text must be the localized one, not the English sentence.
    EXPECT_NE(providers->appLocalizations().text("demoWelcome"),
              QStringLiteral("Welcome to Kolvane!"));

    // The restore and the first undo entry run after the first read.
    QCoreApplication::processEvents();
    // After processing, a backup file exists, yet the first history entry is not undoable.
    EXPECT_FALSE(boxFiles().filter(QStringLiteral("kolvane_backup")).isEmpty());
    EXPECT_FALSE(providers->historyController().state().canUndo());

    editor.addSubtitle();
    EXPECT_TRUE(providers->historyController().state().canUndo());
    // Undoing the added subtitle brings the demo back to its three events.
    editor.undo();
    EXPECT_EQ(editor.state().document->events().size(), 3);
}

} // namespace
} // namespace kolvane

/*
 * A shared fixture for tests that build a real editor screen on real services, all in a temporary
 * folder. SetUp wires Providers to a box database and settings file in that folder, an en-US
 * system locale, and RecordingDialogs. It registers a handler on the window channel that appends
 * each argument to m_titles. It also marks onboarding as seen before any screen exists. Tests then
 * call makeScreen, which replaces any earlier screen, shows it and settles the event queue.
 * TearDown destroys the screen while the providers still live.
 */
#pragma once

#include "app/kolvane_app.h"
#include "app/providers.h"
#include "core/window/method_channel.h"
#include "features/editor_screen/editor_screen.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kolvane {

// Answers the save dialog with a file in the test's folder and counts the calls.
class RecordingDialogs final : public FileDialogs
{
public:
    // Both open dialogs answer as if cancelled. Every save returns the same path whatever the
    // suggested name or bytes, and adds one to saves.
    explicit RecordingDialogs(QString savePath)
        : m_savePath(std::move(savePath))
    {}
    std::optional<QString> openSubtitleFile() override { return std::nullopt; }
    std::optional<QString> openVideoFile() override { return std::nullopt; }
    std::optional<QString> saveFile(const QString &, const QString &, const QByteArray &) override
    {
        ++saves;
        return m_savePath;
    }
    int saves = 0;

private:
    QString m_savePath;
};

// A real editor screen on real services in a temporary folder, shown as its
// own window, with the window channel recording the titles asked for.
class EditorScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Providers::Setup setup;
        // Documents go in their own subfolder of the temporary folder, so each test starts empty.
        setup.boxes = std::make_shared<BoxDatabase>(m_dir.filePath(QStringLiteral("documents")));
        setup.channels = &m_channels;
        const QString ini = m_dir.filePath(QStringLiteral("settings.ini"));
        setup.preferences = [ini] {
            return Preferences::openFile(ini);
        };
        setup.systemLocales = [] {
            return QStringList{QStringLiteral("en-US")};
        };
        // The raw pointer is kept before ownership moves into the setup. It stays valid while
        // m_providers lives.
        auto dialogs = std::make_unique<RecordingDialogs>(path("saved.ass"));
        m_dialogs = dialogs.get();
        setup.fileDialogs = std::move(dialogs);
        m_providers = std::make_unique<Providers>(std::move(setup));
        m_channels.setHandler(QStringLiteral("kolvane/window"),
                              [this](const QString &, const QVariant &argument) {
                                  m_titles.append(argument.toString());
                                  return MethodResult::success();
                              });
        // This is set before any screen is made so the welcome dialog stays away. A test that
        // wants the dialog removes the key first.
        m_providers->preferences().setBoolean(QStringLiteral("hasSeenOnboarding"), true);
        m_translators.install(m_providers->appLocalizations().state());
    }

    void TearDown() override
    {
        // The screen goes first, then posted deletions and events run while the providers and
        // channels still exist.
        m_screen.reset();
        settle();
    }

    EditorScreen &makeScreen(QSize size)
    {
        m_screen = std::make_unique<EditorScreen>(editorScreenServices(*m_providers));
        m_screen->resize(size);
        m_screen->show();
        // A failed wait is only an EXPECT, so the test goes on and reports later checks too.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_screen.get()));
        settle();
        return *m_screen;
    }

    void resizeTo(QSize size)
    {
        m_screen->resize(size);
        settle();
    }

    // Posted events run first, then pending ones, so layout and show requests take effect before
    // the next check.
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Returns the full path so tests can pass it straight to an import or a drop.
    QString writeFile(const char *name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    EditorController &editor() { return m_providers->editorController(); }
    // Counts the events of the current document, which is how tests measure added and deleted
    // lines.
    qsizetype lineCount() { return editor().state().document->events().size(); }

    QTemporaryDir m_dir;
    // Declared before m_providers so it outlives it: setup.channels holds only a pointer to it.
    MethodChannels m_channels;
    RecordingDialogs *m_dialogs = nullptr;
    QStringList m_titles;
    std::unique_ptr<Providers> m_providers;
    TranslatorInstaller m_translators;
    // Declared last, so it is destroyed before the translators, providers and folder, even without
    // TearDown.
    std::unique_ptr<EditorScreen> m_screen;
};

} // namespace kolvane

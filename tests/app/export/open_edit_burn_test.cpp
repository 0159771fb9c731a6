// The whole program in this process, as the host starts it: a video and an
// SRT named on the command line, one line edited in the edit dialog, the ASS
// exported and the video burned through the real file dialogs.
#include "core/export/export_fixture.h"

#include "app/app_main.h"
#include "app/kolvane_app.h"
#include "app/providers.h"
#include "core/window/method_channel.h"
#include "features/edit_dialog/subtitle_edit_dialog.h"
#include "features/editor/editor_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace kolvane {
namespace {

using namespace test;

// Runs `act` once a modal dialog that `matches` is up.
void onModal(std::function<bool(QWidget *)> matches, std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, matches, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !matches(modal))
            return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

void answerFileDialog(const QString &path)
{
    onModal([](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
            [path](QWidget *w) {
                auto *dialog = static_cast<QFileDialog *>(w);
                dialog->selectFile(path);
                QMetaObject::invokeMethod(dialog, "accept");
            });
}

// The width of the region where the burned frame differs from the source.
int changedWidth(const QByteArray &burned, const QByteArray &source)
{
    int left = kClipWidth, right = -1;
    for (int y = kClipHeight / 2; y < kClipHeight; ++y) {
        for (int x = 0; x < kClipWidth; ++x) {
            const Rgb a = pixel(burned, x, y), b = pixel(source, x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 120) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right - left;
}

TEST(OpenEditBurn, TheEditedLineIsInTheSavedAssAndInTheBurnedVideo)
{
    QTemporaryDir dir;
    const auto path = [&](const char *name) { return dir.filePath(QLatin1String(name)); };
    qputenv("KOLVANE_USER_DIR", path("user").toUtf8());
    const auto restoreEnv = qScopeGuard([] { qunsetenv("KOLVANE_USER_DIR"); });
    QDir().mkpath(path("user/settings"));
    ASSERT_TRUE(writeFile(path("user/settings/kolvane.ini"), "[General]\nhasSeenOnboarding=true\n"));
    ASSERT_TRUE(makeClip(path("clip.mp4")));
    ASSERT_TRUE(writeFile(path("lines.srt"), "1\n00:00:00,000 --> 00:00:02,000\nHi\n"));

    QMainWindow window;
    MethodChannels channels;
    std::unique_ptr<Providers> providers
        = appMain(window, channels, {path("clip.mp4"), path("lines.srt")});
    window.resize(1280, 800);
    window.show();
    EditorController &editor = providers->editorController();
    ASSERT_TRUE(waitFor([&] {
        return editor.state().videoPath == path("clip.mp4")
               && editor.state().document->events().size() == 1;
    }));

    const QString id = editor.state().document->events().first().id();
    editor.select(id);
    SubtitleEditDialog *edit = showSubtitleEditDialog(&window, {editor, providers->hideTags()}, id);
    ASSERT_TRUE(edit);
    edit->findChild<QPlainTextEdit *>("edit-text")->setPlainText("WWWWWWWWWWWW");
    edit->findChild<QAbstractButton *>("edit-save")->click();
    ASSERT_EQ(editor.state().document->events().first().text(), "WWWWWWWWWWWW");

    answerFileDialog(path("saved.ass"));
    ASSERT_TRUE(editor.exportAss());
    QFile saved(path("saved.ass"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("WWWWWWWWWWWW"));

    auto *root = qobject_cast<KolvaneApp *>(window.centralWidget());
    ASSERT_TRUE(root && root->screen());
    onModal([](QWidget *w) { return w->objectName() == "export-options-dialog"; },
            [](QWidget *w) {
                w->findChild<QAbstractButton *>("export-preset-fast")->click();
                w->findChild<QAbstractButton *>("export-options-render")->click();
            });
    answerFileDialog(path("burned.mp4")); // the save dialog follows the options
    root->screen()->exportHardBurn();
    ASSERT_TRUE(QFile::exists(path("burned.mp4")))
        << editor.state().statusMessage.value_or(QString()).toStdString();
    const int width = changedWidth(frameAt(path("burned.mp4"), 1.0), frameAt(path("clip.mp4"), 1.0));
    EXPECT_GT(width, 120) << "twelve W's are wide; the original \"Hi\" is not";
}

} // namespace
} // namespace kolvane

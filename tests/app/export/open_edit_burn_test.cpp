// The whole program in this process, as the host starts it: a video and an
// SRT named on the command line, one line picked in the list and edited in
// its edit dialog, a preset chip clicked, the ASS exported and the video
// burned through the real file dialogs; the burned frame is compared with the
// preview's own picture of the saved file (the snapshot command).
#include "core/export/export_fixture.h"

#include "app/app_main.h"
#include "app/kolvane_app.h"
#include "app/providers.h"
#include "core/window/method_channel.h"
#include "features/edit_dialog/subtitle_edit_dialog.h"
#include "features/editor_screen/editor_screen.h"
#include "features/subtitle_list/subtitle_list_view.h"
#include "features/subtitle_list/subtitle_list_widget.h"
#include "features/subtitle_list/subtitle_row_delegate.h"
#include "support/scoped_env.h"
#include "support/shown_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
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

bool differs(Rgb a, Rgb b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 120;
}

// Where `frame` differs clearly from `source` inside `within`.
QRect changedBox(const QByteArray &frame,
                 const QByteArray &source,
                 const QRect &within = QRect(0, 0, kClipWidth, kClipHeight))
{
    const QRect area = within & QRect(0, 0, kClipWidth, kClipHeight);
    int left = kClipWidth, top = kClipHeight, right = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (differs(pixel(frame, x, y), pixel(source, x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Pixels of `box` the subtitle turned yellow: changed from `source`, with red
// and green high and blue low.
int yellowPixels(const QByteArray &frame, const QByteArray &source, const QRect &box)
{
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const Rgb c = pixel(frame, x, y);
            count += differs(c, pixel(source, x, y)) && c.r > 180 && c.g > 160 && c.b < 110;
        }
    }
    return count;
}

// The preview's picture at `seconds`, as raw RGB like frameAt().
QByteArray snapshotAt(const QString &video, const QString &ass, double seconds, const QString &png)
{
    QProcess cli;
    cli.start(QStringLiteral(KOLVANE_BIN_DIR "/kolvane-cli"),
              {"snapshot", video, ass, "--time", QString::number(seconds), "-o", png});
    if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
        return {};
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB888);
    QByteArray rgb;
    for (int y = 0; y < image.height(); ++y)
        rgb.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 3);
    return rgb;
}

// A click on one part of a painted list row.
void clickRow(SubtitleListView &view, int row, RowGeometry::Part part)
{
    const QRect rect = view.visualRect(view.model()->index(row, 0));
    const RowGeometry g = SubtitleRowDelegate::geometry(rect, view.layoutDirection());
    const QPoint at = part == RowGeometry::Part::edit ? g.edit.center() : g.check.center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
}

TEST(OpenEditBurn, TheEditedLineIsInTheSavedAssAndInTheBurnedVideo)
{
    QTemporaryDir dir;

    const auto path = [&](const char *name) {
        return dir.filePath(QLatin1String(name));
    };
    const test::ScopedEnv userDir("KOLVANE_USER_DIR", path("user").toUtf8());
    QDir().mkpath(path("user/settings"));
    ASSERT_TRUE(
        writeFile(path("user/settings/kolvane.ini"), "[General]\nhasSeenOnboarding=true\n"));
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

    auto *root = qobject_cast<KolvaneApp *>(window.centralWidget());
    ASSERT_TRUE(root && root->screen());
    auto *list = root->screen()->findChild<SubtitleListWidget *>("subtitle-list");
    ASSERT_TRUE(list);
    QCoreApplication::processEvents();
    clickRow(*list->view(), 0, RowGeometry::Part::check);
    ASSERT_EQ(editor.state().selectedIds.size(), 1);
    clickRow(*list->view(), 0, RowGeometry::Part::edit);
    auto *edit = root->screen()->findChild<SubtitleEditDialog *>();
    ASSERT_TRUE(edit && edit->isVisible());
    auto *field = edit->findChild<QPlainTextEdit *>("edit-text");
    field->selectAll();
    QTest::keyClicks(field, "WWWWWWWWWWWW");
    edit->findChild<QAbstractButton *>("edit-save")->click();
    ASSERT_EQ(editor.state().document->events().first().text(), "WWWWWWWWWWWW");

    // The yellow preset on the selected line, from the style pane.
    auto *yellow = root->screen()->findChild<QWidget *>("preset-yellow");
    ASSERT_TRUE(yellow);
    QTest::mouseClick(yellow, Qt::LeftButton, {}, yellow->rect().center());
    ASSERT_TRUE(editor.state().document->events().first().text().contains("WWWWWWWWWWWW"));
    ASSERT_NE(editor.state().document->events().first().text(), "WWWWWWWWWWWW")
        << "the preset left the line as it was";

    answerFileDialog(path("saved.ass"));
    ASSERT_TRUE(editor.exportAss());
    QFile saved(path("saved.ass"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("WWWWWWWWWWWW"));

    onModal([](QWidget *w) { return w->objectName() == "export-options-dialog"; },
            [](QWidget *w) {
                w->findChild<QAbstractButton *>("export-preset-fast")->click();
                w->findChild<QAbstractButton *>("export-options-render")->click();
            });
    answerFileDialog(path("burned.mp4")); // the save dialog follows the options
    root->screen()->exportHardBurn();
    ASSERT_TRUE(QFile::exists(path("burned.mp4")))
        << test::shown(editor.state().statusMessage).value_or(QString()).toStdString();
    const QByteArray source = frameAt(path("clip.mp4"), 1.0);
    const QByteArray burned = frameAt(path("burned.mp4"), 1.0);
    // Each picture against its own decoder's frame without subtitles: the
    // two decoders place colour at sharp edges a little differently.
    ASSERT_TRUE(writeFile(path("none.ass"), "[Script Info]\nScriptType: v4.00+\n"));
    const QByteArray preview = snapshotAt(path("clip.mp4"), path("saved.ass"), 1.0, path("p.png"));
    const QByteArray bare = snapshotAt(path("clip.mp4"), path("none.ass"), 1.0, path("b.png"));
    ASSERT_FALSE(preview.isEmpty());
    ASSERT_FALSE(bare.isEmpty());
    const QRect previewBox = changedBox(preview, bare);
    ASSERT_TRUE(previewBox.isValid());
    EXPECT_GT(previewBox.width(), 60) << "twelve W's are wide; the original \"Hi\" is not";
    // The burned text sits where the preview draws it (the encode blurs the
    // rest of this busy test picture too much to look at the whole frame).
    const QRect burnedBox = changedBox(burned, source, previewBox.adjusted(-8, -8, 8, 8));
    for (const int d : {burnedBox.left() - previewBox.left(),
                        burnedBox.right() - previewBox.right(),
                        burnedBox.top() - previewBox.top(),
                        burnedBox.bottom() - previewBox.bottom()})
        EXPECT_LE(std::abs(d), 2) << "burned " << burnedBox.x() << "," << burnedBox.y() << " "
                                  << burnedBox.width() << "x" << burnedBox.height() << ", preview "
                                  << previewBox.x() << "," << previewBox.y() << " "
                                  << previewBox.width() << "x" << previewBox.height();
    // In the preset's yellow in both.
    const int previewYellow = yellowPixels(preview, bare, previewBox);
    const int burnedYellow = yellowPixels(burned, source, previewBox);
    EXPECT_GT(previewYellow, 20);
    EXPECT_GT(burnedYellow, previewYellow / 2);
}

} // namespace
} // namespace kolvane

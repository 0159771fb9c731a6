// The export flow with its real dialogs and a real FFmpeg run; only the
// platform's save dialog is answered by the test.
#include "core/export/export_fixture.h"

#include "common/widgets/message_bars.h"
#include "core/editor/editor_controller.h"
#include "core/export/hard_burn_plan.h"
#include "core/export/video_delivery.h"
#include "core/fonts/font_config.h"
#include "core/history/history_controller.h"
#include "core/l10n/app_localizations.h"
#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/storage/preferences.h"
#include "core/timing/timers.h"
#include "features/export/export_error_dialog.h"
#include "features/export/export_options_dialog.h"
#include "features/export/export_progress_dialog.h"
#include "features/export/hard_burn_flow.h"
#include "renderer/kvl_font_native.h"
#include "support/shown_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace kolvane {
namespace {

using namespace test;

// Gives its answers in turn, then cancels.
class AnsweringSaveDialog final : public VideoSaveDialog
{
public:
    // Each call records the suggested path and runs onAsk before handing out an answer, so a test
    // can see both the name offered and the state at the moment of asking.
    std::optional<QString> saveVideo(const QString &, const QString &suggested) override
    {
        suggestions.append(suggested);
        if (onAsk)
            onAsk();
        // With no answers queued this returns nullopt, which the flow treats as the user
        // cancelling.
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
    QList<std::optional<QString>> answers;
    QStringList suggestions;
    std::function<void()> onAsk;
};

// Yields an empty array for a missing or unreadable file, so comparing contents doubles as an
// existence check.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RecordingBars final : public MessageBars
{
public:
    // Keeps only each bar's text, in the order shown.
    void show(MessageBar bar) override { texts.append(bar.text); }
    QStringList texts;
};

// Runs `act` on the modal dialog called `name` once it shows.
void onModal(const QString &name, std::function<void(QWidget *)> act)
{
    // run() blocks inside each modal dialog's event loop, so the test acts from a 10 ms poll
    // running in that loop. The timer has no parent and deletes itself once it finds its dialog.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        QWidget *modal = QApplication::activeModalWidget();
        // Another modal, or none yet: keep polling.
        if (!modal || modal->objectName() != name)
            return;
        // Stopping before `act` makes it run once, even though clicking a button can spin the
        // event loop again.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

void click(QWidget *dialog, const QString &name)
{
    auto *button = dialog->findChild<QAbstractButton *>(name);
    // A failed ASSERT in a void helper only returns from the helper, naming the missing button in
    // the report.
    ASSERT_TRUE(button) << name.toStdString();
    button->click();
}

void chooseAndRender(QWidget *dialog, const QString &format, const QString &preset)
{
    // Format buttons are found by their "identifier" property; the preset and render buttons are
    // found by object name.
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        if (b->property("identifier").toString() == "export-format-" + format)
            b->click();
    }
    click(dialog, "export-preset-" + preset);
    click(dialog, "export-options-render");
}

class HardBurnFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The flow's temp files go to "tmp", so tempFiles() can show that each run left nothing
        // there.
        QDir(m_dir.path()).mkdir("tmp");
        m_video = path("clip.mp4");
        ASSERT_TRUE(makeClip(m_video));
        // Installing the translators lets qtTrId here return the same texts the flow shows, so
        // they can be compared directly.
        m_translators.install(m_l10n.state());
        m_services.timers = &m_timers;
        m_services.history = &m_history;
        m_editor = std::make_unique<EditorController>(m_services);
        QCoreApplication::processEvents();
        m_flowObject = std::make_unique<HardBurnFlow>(
            HardBurnServices{*m_editor, m_exporter, *m_prefs, m_bars, m_l10n}, &m_screen);
        m_exporter.setSaveDialog(&m_save); // after the flow set the platform's
        m_flow().setTempFolder(path("tmp"));
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QStringList tempFiles() const { return QDir(path("tmp")).entryList(QDir::Files); }
    // Hidden encodes left anywhere in the test's folder.
    QStringList partialFiles(const QString &folder = {}) const
    {
        // Partial encodes are dot-named, as in ".a.mp4.kolvane-1.part" below, so the listing must
        // include hidden files.
        return QDir(path(folder)).entryList({"*.part"}, QDir::Files | QDir::Hidden);
    }
    // As shown: the marks that set arguments apart draw nothing.
    QString status() const { return test::shown(m_editor->state().statusMessage.value_or(QString())); }

    // m_dir comes first because m_prefs opens its settings file inside it during member
    // initialisation.
    QTemporaryDir m_dir;
    QString m_video;
    ManualTimers m_timers;
    HistoryController m_history{m_timers};
    EditorServices m_services;
    std::unique_ptr<EditorController> m_editor;
    std::unique_ptr<Preferences> m_prefs = Preferences::openFile(m_dir.filePath("settings.ini"));
    LocaleController m_locale{*m_prefs};
    // The system language list is fixed to en-US, so the texts do not depend on the machine
    // running the test.
    CurrentLocalizations m_l10n{m_locale, [] {
                                    return QStringList{QStringLiteral("en-US")};
                                }};
    TranslatorInstaller m_translators;
    FfmpegRunner m_runner;
    FfmpegExportService m_exporter{m_runner};
    RecordingBars m_bars;
    QWidget m_screen;
    AnsweringSaveDialog m_save;
    // Declared last so it is destroyed first, while the editor, prefs, bars, screen and save
    // dialog it was given still exist.
    std::unique_ptr<HardBurnFlow> m_flowObject;
    HardBurnFlow &m_flow() { return *m_flowObject; }
};

TEST_F(HardBurnFlowTest, WithoutAVideoItAsksForOneFirst)
{
    m_flow().run();
    EXPECT_EQ(m_bars.texts, QStringList{qtTrId("selectVideoFirst")});
}

TEST_F(HardBurnFlowTest, TheOptionsDialogRemembersTheLastChoice)
{
    // First run: the dialog opens with default options, mkv/quality is chosen, and the save dialog
    // has no answer, so nothing is saved. The suggestion is the source's base name with "
    // (subtitled)" and the chosen container's extension.
    m_editor->setVideoPath(m_video);
    ExportOptions shown;
    onModal("export-options-dialog", [&](QWidget *dialog) {
        shown = static_cast<ExportOptionsDialog *>(dialog)->options();
        chooseAndRender(dialog, "mkv", "quality");
    });
    m_flow().run(); // the save dialog is cancelled
    EXPECT_EQ(shown, ExportOptions{});
    EXPECT_EQ(m_save.suggestions, QStringList{path("clip (subtitled).mkv")});
    EXPECT_EQ(status(), qtTrId("videoNotSaved"));

    // Second run: the dialog opens on the mkv/quality choice from before, and cancelling there
    // leaves no temp files.
    onModal("export-options-dialog", [&](QWidget *dialog) {
        shown = static_cast<ExportOptionsDialog *>(dialog)->options();
        click(dialog, "export-options-cancel");
    });
    m_flow().run();
    EXPECT_EQ(shown, (ExportOptions{ExportContainer::mkv, ExportPreset::quality}));
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(HardBurnFlowTest, TheSuggestedNameIsNotTakenYet)
{
    m_editor->setVideoPath(m_video);
    // An existing "clip (subtitled).mp4" pushes the suggestion to the next free name, "clip
    // (subtitled 2).mp4". Rendering with the defaults gives mp4.
    ASSERT_TRUE(writeFile(path("clip (subtitled).mp4"), "an earlier burn"));
    onModal("export-options-dialog", [](QWidget *d) { click(d, "export-options-render"); });
    m_flow().run();
    EXPECT_EQ(m_save.suggestions, QStringList{path("clip (subtitled 2).mp4")});
}

TEST_F(HardBurnFlowTest, TheSourceVideoIsRefusedAndTheSaveDialogAsksAgain)
{
    m_editor->setVideoPath(m_video);
    QDir(m_dir.path()).mkdir("sub");
    // "sub/../clip.mp4" resolves to the source video. It is refused, the save dialog is asked
    // again, and with no answer left that second ask cancels.
    m_save.answers = {path("sub/../clip.mp4")}; // then cancelled
    QStringList statusAtAsk;
    m_save.onAsk = [&] {
        statusAtAsk.append(status());
    };
    onModal("export-options-dialog", [](QWidget *d) { click(d, "export-options-render"); });
    const QByteArray before = contents(m_video);
    m_flow().run();
    // The first ask sees no error; the second sees the same-as-source status set by the refusal.
    ASSERT_EQ(statusAtAsk.size(), 2);
    EXPECT_EQ(statusAtAsk[1], qtTrId("exportErrSameAsSource"));
    EXPECT_EQ(status(), qtTrId("videoNotSaved"));
    EXPECT_EQ(contents(m_video), before);
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(HardBurnFlowTest, ABurnLandsAtTheDestinationAndCleansUp)
{
    m_editor->setVideoPath(m_video);
    // A name without extension gets the container's; an older file there
    // is replaced.
    m_save.answers = {path("out/burned")};
    ASSERT_TRUE(QDir().mkpath(path("out")));
    ASSERT_TRUE(writeFile(path("out/burned.mov"), "old"));
    QString progressText;
    const auto plain = [](QString text) {
        // Removes the two invisible marks the label puts around its values, leaving only the drawn
        // text.
        return text.remove(QChar(0x2066)).remove(QChar(0x2069));
    };
    // progressDialogShown fires as the dialog appears, before any progress has arrived, hence
    // "0.0%" and a bar with no maximum.
    QObject::connect(&m_flow(), &HardBurnFlow::progressDialogShown, [&](QDialog *dialog) {
        auto *progress = static_cast<ExportProgressDialog *>(dialog);
        progressText = plain(progress->label()->text());
        EXPECT_EQ(progress->bar()->maximum(), 0); // moving, no value yet
    });
    onModal("export-options-dialog", [](QWidget *d) { chooseAndRender(d, "mov", "fast"); });
    m_flow().run();
    EXPECT_EQ(progressText, "0.0%");
    EXPECT_EQ(status(), qtTrId("videoCreated").arg(path("out/burned.mov")));
    EXPECT_TRUE(decodesCleanly(path("out/burned.mov")));
    EXPECT_TRUE(partialFiles("out").isEmpty());
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(", ").toStdString();
}

TEST_F(HardBurnFlowTest, CancelDuringTheExportLeavesNothingBehind)
{
    const QString longVideo = path("long.mp4");
    // A longer clip keeps FFmpeg running long enough for the poll below to catch a real ratio and
    // cancel mid-way.
    ASSERT_TRUE(makeClip(longVideo, 30));
    m_editor->setVideoPath(longVideo);
    m_save.answers = {path("cancelled.mp4")};
    // A file already at the destination must keep its "old" contents when the export is cancelled.
    ASSERT_TRUE(writeFile(path("cancelled.mp4"), "old"));
    onModal("export-options-dialog", [](QWidget *d) { chooseAndRender(d, "mp4", "quality"); });
    bool escapeIgnored = false;
    onModal("export-progress-dialog", [&](QWidget *dialog) {
        auto *progress = static_cast<ExportProgressDialog *>(dialog);
        // Escape does not close the progress dialog; only its Cancel button stops the export.
        QTest::keyClick(progress, Qt::Key_Escape);
        escapeIgnored = progress->isVisible();
        // The poll is parented to the dialog, so it goes away with it.
        auto *poll = new QTimer(progress);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [progress, poll] {
            if (progress->bar()->maximum() > 0) { // a ratio arrived: mid-way
                poll->stop();
                progress->cancelButton()->click();
            }
        });
        poll->start();
    });
    m_flow().run();
    EXPECT_TRUE(escapeIgnored);
    EXPECT_EQ(status(), qtTrId("exportCancelled"));
    EXPECT_EQ(contents(path("cancelled.mp4")), "old");
    EXPECT_TRUE(partialFiles().isEmpty());
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(", ").toStdString();
}

TEST_F(HardBurnFlowTest, AnFfmpegFailureShowsTheErrorDialogWithTheLogTail)
{
    const QString notVideo = path("notes.mp4");
    // A text file with a video extension makes FFmpeg fail.
    ASSERT_TRUE(writeFile(notVideo, "this is not a video"));
    m_editor->setVideoPath(notVideo);
    m_save.answers = {path("x.mp4")};
    onModal("export-options-dialog", [](QWidget *d) { click(d, "export-options-render"); });
    QString message, details;
    onModal("export-error-dialog", [&](QWidget *dialog) {
        message = dialog->findChild<QLabel *>("export-error-message")->text();
        details = dialog->findChild<QPlainTextEdit *>("export-error-details")->toPlainText();
        // Clicking OK closes the error dialog so that run() can return.
        click(dialog, "export-error-ok");
    });
    m_flow().run();
    EXPECT_EQ(message, qtTrId("exportErrFfmpeg"));
    EXPECT_FALSE(details.isEmpty());
    // The details hold at most kLogTailLines lines of FFmpeg's log.
    EXPECT_LE(details.split('\n').size(), FfmpegExportService::kLogTailLines);
    EXPECT_FALSE(QFile::exists(path("x.mp4")));
    EXPECT_TRUE(partialFiles().isEmpty());
    EXPECT_TRUE(tempFiles().isEmpty());
    // bodyText puts a blank line between the message and the details: message + "\n\n" + "a\nb".
    const ExportException error{ExportErrorCode::codecError, "FFmpeg failed", "a\nb"};
    EXPECT_EQ(ExportErrorDialog::bodyText(error, m_l10n.state()),
              qtTrId("exportErrFfmpeg") + "\n\na\nb");
}

TEST_F(HardBurnFlowTest, TooLittleRoomNamesTheFolderAndTheSpaceNeeded)
{
    m_editor->setVideoPath(m_video);
    m_save.answers = {path("out/x.mp4")};
    // Every folder reports 4096 bytes free, less than any estimated burn needs.
    m_flow().setFreeSpace([](const QString &) { return std::optional<qint64>(4096); });
    onModal("export-options-dialog", [](QWidget *d) { click(d, "export-options-render"); });
    QString message;
    onModal("export-error-dialog", [&](QWidget *dialog) {
        message = dialog->findChild<QLabel *>("export-error-message")->text();
        click(dialog, "export-error-ok");
    });
    m_flow().run();
    // The needed size is estimated the way the flow does it: from the standard preset, which the
    // render button uses by default, and the clip's probed duration.
    const qint64 needed
        = estimatedBurnBytes(ExportPreset::standard, FfmpegRunner::probeDuration(m_video));
    // The message names the destination folder with native separators, then the space needed and
    // the space free, both in QLocale's data-size format.
    EXPECT_EQ(test::shown(message),
              qtTrId("exportErrNoSpace")
                  .arg(QDir::toNativeSeparators(path("out")),
                       QLocale().formattedDataSize(needed),
                       QLocale().formattedDataSize(4096)));
    EXPECT_FALSE(QFile::exists(path("out/x.mp4")));
    EXPECT_TRUE(partialFiles("out").isEmpty());
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(HardBurnFlowTest, DiskFailuresSayWhereInTheUsersLanguage)
{
    // A write error with `where` set shows the folder in the message, then a blank line and the
    // detail.
    ExportException write{ExportErrorCode::writeError, "Cannot write", "File too large"};
    write.where = "/videos";
    EXPECT_EQ(test::shown(ExportErrorDialog::bodyText(write, m_l10n.state())),
              qtTrId("exportErrWrite").arg(QDir::toNativeSeparators("/videos"))
                  + "\n\nFile too large");
    // A file that was encoded but not moved into place reports both its intended path and where
    // the encoded file was kept.
    ExportException kept{ExportErrorCode::notDelivered, "not moved"};
    kept.where = "/videos/a.mp4";
    kept.keptAt = "/videos/.a.mp4.kolvane-1.part";
    const QString text = test::shown(ExportErrorDialog::bodyText(kept, m_l10n.state()));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(kept.where)));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(kept.keptAt)));
}

TEST_F(HardBurnFlowTest, AFontConfigurationFailureIsAStatusAndLeavesNoFiles)
{
    m_editor->setVideoPath(m_video);
    m_save.answers = {path("x.mp4")};
    // The font configuration step fails with "disk full" and returns no configuration. The flow
    // reports this in the status line, not in an error dialog.
    m_flow().setFontConf([](const QString &, const QString &, QString *error) {
        *error = "disk full";
        return std::nullopt;
    });
    onModal("export-options-dialog", [](QWidget *d) { click(d, "export-options-render"); });
    m_flow().run();
    EXPECT_EQ(status(), qtTrId("exportFailed").arg("disk full"));
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST(ExportProgressDialog, ShowsTheRatioAndSpeedAndMovesWithoutOne)
{
    const auto text = [](const ExportProgressDialog &d) {
        return d.label()->text().remove(QChar(0x2066)).remove(QChar(0x2069));
    };
    int cancels = 0;
    ExportProgressDialog dialog([&] { ++cancels; }, englishAppLocalizations());
    // A ratio of 0.0 leaves the bar with no maximum (a moving bar). The speed is shown to one
    // decimal, so 2.04 shows as "2.0x".
    dialog.showProgress(FfmpegProgress{0.0, 2.04});
    EXPECT_EQ(dialog.bar()->maximum(), 0);
    EXPECT_EQ(text(dialog), "0.0%  2.0x");
    // With a ratio of 0.425 the bar gets a maximum, its value is that maximum × 425 / 1000, and
    // the label reads "42.5%  1.3x".
    dialog.showProgress(FfmpegProgress{0.425, 1.3});
    EXPECT_GT(dialog.bar()->maximum(), 0);
    EXPECT_EQ(dialog.bar()->value(), dialog.bar()->maximum() * 425 / 1000);
    EXPECT_EQ(text(dialog), "42.5%  1.3x");
    dialog.show();
    // Both the Cancel click and reject() are tried: the callback runs once and the dialog stays
    // open.
    dialog.cancelButton()->click();
    dialog.reject();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(dialog.isVisible()); // only the end of the export closes it
    dialog.finish();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(HardBurnFlowTest, SubtitlesAsATrackCopyTheVideoAndAttachTheFontsTheyUse)
{
    m_editor->setVideoPath(m_video);
    const QString shipped = QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts");
    // Font configurations are written for the fonts folder shipped in the source tree, so the
    // attached font is known in advance.
    m_flow().setFontConf([&](const QString &language, const QString &, QString *error) {
        return writeFolderFontConf(shipped, path("conf"), language, error);
    });
    BackgroundPool scans(QStringLiteral("font-scan"));
    m_flow().setScanFonts(fontScanner(scans));
    m_save.answers = {path("out/soft.mkv")};
    bool presetsEnabled = true;
    QList<bool> noteShown;
    // The text-only note starts hidden. Choosing the track method with the default MP4 shows it,
    // and choosing mkv hides it again. The track method also disables the presets.
    onModal("export-options-dialog", [&](QWidget *dialog) {
        auto *note = dialog->findChild<QLabel *>("export-track-text-only");
        noteShown.append(note->isVisibleTo(dialog));
        click(dialog, "export-method-track");
        presetsEnabled = dialog->findChild<QRadioButton *>("export-preset-fast")->isEnabled();
        noteShown.append(note->isVisibleTo(dialog)); // MP4 keeps the text only
        chooseAndRender(dialog, "mkv", "standard");
        noteShown.append(note->isVisibleTo(dialog));
    });
    m_flow().run();
    EXPECT_EQ(noteShown, (QList<bool>{false, true, false}));
    EXPECT_FALSE(presetsEnabled);
    EXPECT_EQ(status(), qtTrId("videoCreated").arg(path("out/soft.mkv")));
    // The first three streams are the copied h264 video, the aac audio and the ass subtitle track.
    EXPECT_EQ(streamFields(path("out/soft.mkv"), "codec_name").mid(0, 3),
              (QStringList{"h264", "aac", "ass"}));
    // `-select_streams t` picks ffprobe's attachment streams: exactly one font, with its file name
    // and mime type.
    EXPECT_EQ(runTool("ffprobe",
                      {"-select_streams",
                       "t",
                       "-show_entries",
                       "stream_tags=filename,mimetype",
                       "-of",
                       "csv=p=0",
                       path("out/soft.mkv")})
                  .value_or("")
                  .trimmed(),
              "Arimo-Regular.ttf,font/ttf");
    // The track method is stored in the preferences for the next export.
    EXPECT_EQ(ExportPrefs::load(m_prefs.get()).method, ExportMethod::track);
    EXPECT_TRUE(partialFiles("out").isEmpty());
    EXPECT_TRUE(tempFiles().isEmpty());
}

} // namespace
} // namespace kolvane

// Playback with real libmpv, a real libass render thread and clips whose
// frames carry their own number: every picture the preview composes holds
// exactly the subtitles of that picture's time.
#include "preview_fixture.h"

#include "core/formats/ass/ass_parser.h"
#include "core/editor/editor_controller.h"
#include "core/history/history_controller.h"
#include "core/timing/timers.h"
#include "features/preview/libass_subtitle_layer.h"
#include "features/preview/subtitle_image.h"
#include "features/preview/video_preview.h"
#include "renderer/subtitle_engine.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <set>

namespace kolvane::test {
namespace {

using namespace std::chrono_literals;

// Matches the script's PlayResX and PlayResY, so script coordinates are widget pixels.
constexpr QSize kSize(320, 180);
constexpr int kBits = 10; // the frame number, in 32-pixel blocks along the top
// Ten blocks 32 wide span the full 320 pixels, enough for frame numbers up to 1023.
constexpr int kBitWidth = 32;
// Only the top 40 rows carry the bits; frameNumber samples them at row 20.
constexpr int kBandHeight = 40;

// Start and end in milliseconds (whole centiseconds, as ASS keeps them):
// some on a frame's start at one rate, some between frames.
struct Timed
{
    int start;
    int end;
};
// For example, 330 falls between frames 9 and 10 at 30 fps, while 200 is exactly frame 5 at 25
// fps.
constexpr Timed kLines[] = {{200, 500},
                            {330, 670},
                            {400, 1000},
                            {500, 800},
                            {670, 1250},
                            {800, 1100},
                            {1000, 1400},
                            {1100, 1300}};

// Seconds padded to two digits, then centiseconds: 1250 gives "0:00:01.25". It only counts up to
// 59 seconds, which covers every line here.
QString assTime(int ms)
{
    return QStringLiteral("0:00:%1.%2")
        .arg(ms / 1000, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000 / 10, 2, 10, QLatin1Char('0'));
}

// Line i draws a white box in slot i of the lower half.
std::shared_ptr<const AssDocument> boxesDocument()
{
    // Alignment 7 with \pos anchors each drawing at its top left, and an outline and shadow of 0
    // keep each box plain white.
    QString text = QStringLiteral(
        "[Script Info]\nScriptType: v4.00+\nPlayResX: 320\nPlayResY: 180\n\n"
        "[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
        "OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, "
        "Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, "
        "Encoding\nStyle: Default,Arimo,20,&H00FFFFFF,&H00FFFFFF,&H00000000,&H00000000,0,0,0,0,"
        "100,100,0,0,1,0,0,7,0,0,0,1\n\n"
        "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, "
        "Text\n");
    for (int i = 0; i < int(std::size(kLines)); ++i)
        text += QStringLiteral("Dialogue: 0,%1,%2,Default,,0,0,0,,{\\pos(%3,110)\\p1}"
                               "m 0 0 l 20 0 20 40 0 40{\\p0}\n")
                    .arg(assTime(kLines[i].start), assTime(kLines[i].end))
                    .arg(10 + i * 30);
    return std::make_shared<const AssDocument>(AssParser::parse(text));
}

// Black with the frame number in binary along the top; lossless, so every
// bit reads back.
bool makeNumberedClip(const QString &path, int fps)
{
    // For each pixel in the top 40 rows, geq takes bit trunc(X/32) of frame number N: 255 when the
    // bit is set, 16 otherwise. Frame 5 (binary 101) therefore lights blocks 0 and 2. The clip
    // lasts 1.6 seconds.
    const QString pattern
        = QStringLiteral("color=c=black:s=%1x%2:r=%3:d=1.6,format=gray,"
                         "geq=lum='if(lt(Y,%4),255*mod(trunc(N/pow(2,trunc(X/%5))),2),16)'")
              .arg(kSize.width())
              .arg(kSize.height())
              .arg(fps)
              .arg(kBandHeight)
              .arg(kBitWidth);
    // With -qp 0, libx264 encodes losslessly, so the bit blocks decode exactly.
    return runFfmpeg(
        {"-f", "lavfi", "-i", pattern, "-c:v", "libx264", "-qp", "0", "-pix_fmt", "yuv420p", path});
}

bool bright(const QImage &image, int x, int y)
{
    // 128 sits between the clip's black (16) and its white (255) and the white of the subtitle
    // boxes.
    return qGray(image.pixel(x, y)) > 128;
}

int frameNumber(const QImage &image)
{
    int n = 0;
    for (int bit = 0; bit < kBits; ++bit)
        n |= int(bright(image, bit * kBitWidth + kBitWidth / 2, kBandHeight / 2)) << bit;
    return n;
}

std::set<int> shownLines(const QImage &image)
{
    std::set<int> shown;
    for (int i = 0; i < int(std::size(kLines)); ++i)
        if (bright(image, 20 + i * 30, 130))
            shown.insert(i);
    return shown;
}

std::set<int> linesAt(int frame, int fps)
{
    // libass shows a line from its start up to, not including, its end.
    const double ms = frame * 1000.0 / fps;
    std::set<int> active;
    for (int i = 0; i < int(std::size(kLines)); ++i)
        if (kLines[i].start <= ms && ms < kLines[i].end)
            active.insert(i);
    return active;
}

std::string describe(const std::set<int> &lines)
{
    std::string text;
    for (int i : lines)
        text += std::to_string(i) + " ";
    return text;
}

class FramePlaybackTest : public ::testing::TestWithParam<int>
{
protected:
    // Members are built in the order they are declared, so m_timers must come before m_history,
    // which takes it.
    PreviewFixture m_fixture;
    QtTimers m_timers;
    HistoryController m_history{m_timers};
};

TEST_P(FramePlaybackTest, EachComposedPictureHoldsTheSubtitlesOfItsOwnTime)
{
    const int fps = GetParam();
    const QString clip = m_fixture.path(QStringLiteral("numbered.mkv"));
    ASSERT_TRUE(makeNumberedClip(clip, fps));

    EditorServices services;
    services.timers = &m_timers;
    services.history = &m_history;
    EditorController editor(services);
    SubtitleEngine engine;
    engine.setConf(m_fixture.confPath(), 1);
    VideoPreview preview(
        editor, m_timers, m_fixture.l10n(), {.audio = false, .render = VideoRenderApi::software});
    auto *layer = new LibassSubtitleLayer(engine, m_timers, m_fixture.l10n(), boxesDocument(), 0us);
    preview.setSubtitleLayer(layer, [layer](QSizeF s) { layer->setVideoSize(s); });
    // The gate lets the layer follow video frames and show subtitles for each presentation time
    // the player reports.
    preview.setSubtitleGate(
        {.follow
         = [layer](bool on, std::chrono::microseconds frame) { layer->setVideoDriven(on, frame); },
         .showAt =
             [layer](std::chrono::microseconds pts) {
                 return layer->showAt(pts);
             }});
    QObject::connect(
        layer, &LibassSubtitleLayer::heldPictureReady, &preview, &VideoPreview::showHeldPicture);
    preview.resize(kSize);
    preview.show();
    preview.setVideoPath(clip);
    // Play only once the player exists and a first picture has come in.
    ASSERT_TRUE(waitFor([&] { return preview.player() && !preview.picture().isNull(); }));

    editor.togglePlay();
    preview.syncPlayState();
    std::set<int> framesSeen;
    std::set<std::set<int>> setsSeen;
    qint64 lastPicture = 0;
    qint64 lastSubtitles = 0;
    int mismatches = 0;
    QElapsedTimer clock;
    clock.start();
    // Past the clip's end once: it loops.
    while (clock.elapsed() < 2500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        // The cache keys change only when a new image arrives; if neither key has changed, the
        // same composition is not grabbed and checked again.
        const qint64 picture = preview.picture().cacheKey();
        const qint64 subtitles = layer->image()->image().cacheKey();
        if (picture == lastPicture && subtitles == lastSubtitles)
            continue;
        lastPicture = picture;
        lastSubtitles = subtitles;
        // Grabbing the widget checks the video and the subtitles together, exactly as they were
        // drawn on screen.
        const QImage composed = preview.grab().toImage();
        const int frame = frameNumber(composed);
        const std::set<int> shown = shownLines(composed);
        framesSeen.insert(frame);
        setsSeen.insert(shown);
        if (shown != linesAt(frame, fps)) {
            ++mismatches;
            ADD_FAILURE() << fps << " fps, frame " << frame << ": shown " << describe(shown)
                          << "expected " << describe(linesAt(frame, fps));
        }
    }
    editor.togglePlay();
    preview.syncPlayState();
    EXPECT_EQ(mismatches, 0);
    // Enough of the clip went by to pass many of its changes.
    EXPECT_GE(int(framesSeen.size()), fps / 2) << fps;
    // Six or more different sets of lines shows that playback crossed several subtitle changes.
    EXPECT_GE(int(setsSeen.size()), 6) << fps;
}

// Runs the whole test at each of the four frame rates, which places the line times differently
// against the frames.
INSTANTIATE_TEST_SUITE_P(Rates, FramePlaybackTest, ::testing::Values(24, 25, 30, 60));

} // namespace
} // namespace kolvane::test

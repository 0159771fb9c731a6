// How close the exported video is to the preview. The demo document (with a
// fade, in a shipped font) is burned with `kolvane-cli burn --preset quality`,
// once with each ScaledBorderAndShadow (yes, no, and no line at all);
// its frame at 2.0 s, decoded by FFmpeg, is compared with `kolvane-cli
// snapshot` of the source at 2.0 s (the preview's player and renderer) over
// the subtitle's box, as PSNR of the luma. Goal: at least 40 dB. The export's frame is
// decoded by the same player (a snapshot with no subtitles), so only the
// burn differs, not two decoders' colour conversions.
// `bench_export_fidelity --keep DIR` leaves the videos and pictures in DIR.
#include "core/editor/editor_controller.h"
#include "core/editor/localized_editor_texts.h"
#include "core/formats/ass/ass_generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <optional>

using namespace kolvane;

namespace {

constexpr char kEmptyAss[] = "[Script Info]\nScriptType: v4.00+\n\n[Events]\n"
                             "Format: Layer, Start, End, Style, Name, MarginL, MarginR, "
                             "MarginV, Effect, Text\n";

QString bin(const char *name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

bool run(const QString &program, const QStringList &args, const QString &userDir)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KOLVANE_USER_DIR"), userDir);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, args);
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// Where the rendered subtitle has any coverage.
QRect subtitleBox(const QImage &rendered)
{
    QRect box;
    for (int y = 0; y < rendered.height(); ++y) {
        for (int x = 0; x < rendered.width(); ++x) {
            if (qAlpha(rendered.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

double psnrOf(double squaredErrors, qint64 count)
{
    const double mse = squaredErrors / double(std::max<qint64>(count, 1));
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

double luma(QRgb p)
{
    return 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p);
}

struct Psnr
{
    double luma;
    double rgb;
};

// Luma is the usual video measure; over RGB the export's 4:2:0 chroma (half
// resolution, as every player gets it) shows at coloured outline edges.
Psnr psnr(const QImage &a, const QImage &b, const QRect &box)
{
    double y = 0, rgb = 0;
    qint64 count = 0;
    for (int row = box.top(); row <= box.bottom(); ++row) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = a.pixel(x, row);
            const QRgb q = b.pixel(x, row);
            const double dy = luma(p) - luma(q);
            y += dy * dy;
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                rgb += double(d) * d;
            ++count;
        }
    }
    return {psnrOf(y, count), psnrOf(rgb, count * 3)};
}

struct Measured
{
    QRect box;
    Psnr inBox;
    Psnr frame;
};

// Burns `subs` into `video`, and compares the burned frame at 2.0 s with the
// snapshot of the source there.
std::optional<Measured>
measure(const QString &video, const QString &subs, const QDir &dir, const QString &user)
{
    const auto path = [&](const char *name) {
        return dir.filePath(QLatin1String(name));
    };
    const QString burned = path("burned.mp4");
    const QString exported = path("exported.png");
    const QString snapshot = path("snapshot.png");
    const QString rendered = path("rendered.png");
    const QString size = QStringLiteral("1280x720");
    if (!run(bin("kolvane-cli"), {"burn", video, subs, "-o", burned, "--preset", "quality"}, user)
        || !run(bin("kolvane-cli"),
                {"snapshot", burned, path("empty.ass"), "--time", "2.0", "-o", exported},
                user)
        || !run(
            bin("kolvane-cli"), {"snapshot", video, subs, "--time", "2.0", "-o", snapshot}, user)
        || !run(
            bin("kolvane-cli"),
            {"render", subs, "--time", "2.0", "--size", size, "--storage", size, "-o", rendered},
            user)) {
        std::fprintf(stderr, "export_fidelity: a step failed\n");
        return std::nullopt;
    }
    const QImage a = QImage(exported).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(snapshot).convertToFormat(QImage::Format_RGB32);
    const QRect box = subtitleBox(QImage(rendered).convertToFormat(QImage::Format_ARGB32));
    if (a.size() != b.size() || box.isEmpty()) {
        std::fprintf(stderr, "export_fidelity: frames differ in size or no subtitle\n");
        return std::nullopt;
    }
    return Measured{box, psnr(a, b, box), psnr(a, b, a.rect())};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QStringList args = app.arguments();
    const qsizetype keep = args.indexOf(QStringLiteral("--keep"));
    const QDir dir(keep > 0 && keep + 1 < args.size() ? args[keep + 1] : temporary.path());
    dir.mkpath(QStringLiteral("."));
    const auto path = [&](const char *name) {
        return dir.filePath(QLatin1String(name));
    };
    const QString user = path("user");

    const QString video = path("source.mp4");
    const QStringList make
        = QStringLiteral("-hide_banner -loglevel error -y -f lavfi -i "
                         "testsrc2=size=1280x720:rate=25 -t 3 -pix_fmt yuv420p -colorspace "
                         "bt709 -color_primaries bt709 -color_trc bt709")
              .split(u' ');
    if (!run(QStringLiteral("ffmpeg"), make + QStringList{video}, user)) {
        std::fprintf(stderr, "export_fidelity: ffmpeg could not make the video\n");
        return 1;
    }
    // The demo's first line (1.0 to 3.5 s), half faded in at 2.0 s, in the
    // shipped face the export also uses.
    const LocalizedEditorTexts texts{englishAppLocalizations()};
    QString demo = AssGenerator::generate(EditorController::demoDocument(texts, {}));
    demo.replace(QStringLiteral("{\\c&H00FFFFFF&"),
                 QStringLiteral("{\\fad(2000,500)\\c&H00FFFFFF&"));
    demo.replace(QStringLiteral("Style: Default,Arial,"), QStringLiteral("Style: Default,Arimo,"));
    QFile empty(path("empty.ass"));
    if (!empty.open(QIODevice::WriteOnly) || empty.write(kEmptyAss) < 0)
        return 1;
    empty.close();

    // Outline and shadow widths follow ScaledBorderAndShadow, and libass
    // reads a missing line as "no".
    const char *const flags[][2] = {{"yes", "ScaledBorderAndShadow: yes\n"},
                                    {"no", "ScaledBorderAndShadow: no\n"},
                                    {"absent", ""}};
    bool allMet = true;
    for (const auto &[name, line] : flags) {
        QString ass = demo;
        ass.replace(QStringLiteral("ScaledBorderAndShadow: yes\n"), QLatin1String(line));
        const QString subs = dir.filePath(QStringLiteral("demo-%1.ass").arg(QLatin1String(name)));
        QFile file(subs);
        if (!file.open(QIODevice::WriteOnly) || file.write(ass.toUtf8()) < 0)
            return 1;
        file.close();
        const std::optional<Measured> measured = measure(video, subs, dir, user);
        if (!measured)
            return 1;
        std::printf("ScaledBorderAndShadow %-6s at 2.0 s, subtitle box %dx%d at (%d,%d): PSNR "
                    "%.2f dB luma (goal >= 40), %.2f dB RGB; whole frame %.2f dB luma\n",
                    name,
                    measured->box.width(),
                    measured->box.height(),
                    measured->box.x(),
                    measured->box.y(),
                    measured->inBox.luma,
                    measured->inBox.rgb,
                    measured->frame.luma);
        allMet = allMet && measured->inBox.luma >= 40.0;
    }
    return allMet ? 0 : 1;
}

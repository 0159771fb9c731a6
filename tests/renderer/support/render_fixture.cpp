/*
 * Builds the inputs the renderer tests share: subtitle documents made from one fixed header, one
 * Default style whose outline width varies, and caller-given event lines. It also writes a private
 * fontconfig file limited to the shipped fonts. frameOnCanvas and compareImages turn a rendered
 * bitmap into a full-size image and measure how far it is from a reference. Every helper here is
 * independent, and none keeps state between calls.
 */
#include "renderer/support/render_fixture.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace kolvane::test {
namespace {

// & is replaced first so that the ampersands of the later entities are not escaped again, for
// example a<b&c becomes a&lt;b&amp;c. Only element text is built from it, so quotes are left as
// they are.
QString xmlEscaped(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

// Script resolution is 1920x1080, and borders and shadows scale with the render size.
const char *kHeader = "[Script Info]\n"
                      "ScriptType: v4.00+\n"
                      "PlayResX: 1920\n"
                      "PlayResY: 1080\n"
                      "WrapStyle: 0\n"
                      "ScaledBorderAndShadow: yes\n"
                      "\n"
                      "[V4+ Styles]\n"
                      "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
                      "OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, "
                      "ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, "
                      "MarginR, MarginV, Encoding\n";

const char *kEventsHeader = "\n[Events]\n"
                            "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, "
                            "Effect, Text\n";

// Only the Outline field varies (%1). documentWith passes 2.0 and demoDocument passes 3.0. Shadow
// 2, bottom-centre alignment 2 and margins of 20 are fixed.
QString styleLine(const char *outline)
{
    return QStringLiteral("Style: Default,Arial,48.0,&H00FFFFFF,&H00FFFFFF,&H00000000,&H7F000000,"
                          "0,0,0,0,100.0,100.0,0.0,0.0,1,%1,2.0,2,20,20,20,1\n")
        .arg(QLatin1String(outline));
}

// Header, the one style, the events header, then each line followed by a newline. An empty list
// gives a document with no events.
QString assemble(const QString &style, const QStringList &lines)
{
    QString text = QLatin1String(kHeader) + style + QLatin1String(kEventsHeader);
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

} // namespace

QString shippedFontsDir()
{
    return QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts");
}

// m_path can be built from m_dir here because m_dir is declared before it, so the temporary folder
// already exists.
LocalFontConf::LocalFontConf()
    : m_path(m_dir.filePath(QStringLiteral("fonts.conf")))
{
    QString conf = QStringLiteral("<?xml version=\"1.0\"?>\n"
                                  "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                  "<fontconfig>\n");
    // The shipped fonts folder is the only font directory listed, and the cache goes inside the
    // temporary folder, so fontconfig writes nothing outside it.
    conf += QStringLiteral("  <dir>%1</dir>\n").arg(xmlEscaped(shippedFontsDir()));
    conf += QStringLiteral("  <cachedir>%1</cachedir>\n")
                .arg(xmlEscaped(m_dir.filePath(QStringLiteral("cache"))));
    // Arial, the Default style's font, is served by Arimo. sans-serif prefers Arimo, then Noto
    // Sans JP, then Noto Sans SC.
    conf += QStringLiteral("  <alias binding=\"same\"><family>Arial</family>"
                           "<accept><family>Arimo</family></accept></alias>\n"
                           "  <alias><family>sans-serif</family><prefer>"
                           "<family>Arimo</family><family>Noto Sans JP</family>"
                           "<family>Noto Sans SC</family></prefer></alias>\n"
                           "</fontconfig>\n");
    QFile file(m_path);
    // If the file cannot be written the process aborts, since no render test can run without it.
    if (!file.open(QIODevice::WriteOnly) || file.write(conf.toUtf8()) < 0)
        std::abort();
}

QString documentWith(const QStringList &dialogueLines)
{
    return assemble(styleLine("2.0"), dialogueLines);
}

QString demoDocument()
{
    return assemble(styleLine("3.0"),
                    {QStringLiteral("Dialogue: 0,0:00:01.00,0:00:03.50,Default,,0,0,0,,"
                                    "{\\c&H00FFFFFF&\\3c&H00000000&\\bord2}Welcome to Kolvane!"),
                     QStringLiteral("Dialogue: 0,0:00:04.00,0:00:06.00,Default,,0,0,0,,"
                                    "Edit your subtitle here \\N Second line"),
                     QStringLiteral("Dialogue: 0,0:00:07.00,0:00:10.00,Default,,0,0,0,,"
                                    "{\\c&H00FFFF00&}Colorful {\\c&H00FF00FF&}and "
                                    "{\\c&H00FFFFFF&}mixed")});
}

// Each bitmap row is copied byte for byte to (frame.x, frame.y + y), reading rows as packed width
// times 4 bytes. The canvas uses the same premultiplied RGBA layout, so no conversion is done.
// Nothing is clipped, so the frame must lie inside the canvas.
QImage frameOnCanvas(const KvlFrame &frame, int width, int height)
{
    QImage canvas(width, height, QImage::Format_RGBA8888_Premultiplied);
    canvas.fill(Qt::transparent);
    for (int y = 0; y < frame.height; ++y) {
        const char *row = frame.pixels.constData() + qsizetype(y) * frame.width * 4;
        std::copy(row,
                  row + frame.width * 4,
                  reinterpret_cast<char *>(canvas.scanLine(frame.y + y)) + frame.x * 4);
    }
    return canvas;
}

ImageDifference compareImages(const QImage &actual, const QImage &expected, int tolerance)
{
    ImageDifference diff;
    // On a size mismatch only the flag is set; the other counts stay zero.
    if (actual.size() != expected.size()) {
        diff.sizeMismatch = true;
        return diff;
    }
    // Both images are converted to one byte order so that channels line up by offset.
    const QImage a = actual.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < a.height(); ++y) {
        const uchar *ra = a.constScanLine(y);
        const uchar *rb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            int worst = 0;
            for (int c = 0; c < 4; ++c)
                worst = std::max(worst, std::abs(int(ra[x * 4 + c]) - int(rb[x * 4 + c])));
            diff.maxChannelDelta = std::max(diff.maxChannelDelta, worst);
            if (worst > tolerance)
                ++diff.pixelsOverTolerance;
        }
    }
    return diff;
}

} // namespace kolvane::test

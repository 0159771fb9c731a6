// Renders the application icon into the hicolor theme's PNG sizes at build
// time, so that only the SVG is kept in the source tree.
//   kolvane_icon_render ICON.svg OUTDIR SIZE...
// writes OUTDIR/SIZExSIZE/apps/kolvane.png for each SIZE.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fputs("usage: kolvane_icon_render ICON.svg OUTDIR SIZE...\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "kolvane_icon_render: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (size < 1) {
            std::fprintf(stderr, "kolvane_icon_render: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!out.mkpath(folder)
            || !image.save(out.filePath(folder + QStringLiteral("/kolvane.png")), "PNG")) {
            std::fprintf(stderr, "kolvane_icon_render: cannot write the %d px icon\n", size);
            return 1;
        }
    }
    return 0;
}

/*
 * Makes icons whose engine draws a shipped SVG at the requested pixel size and then floods it with
 * one colour, so one black file serves every colour and scale. makeIcon refuses unknown names up
 * front. The engine keeps the name, an optional fixed colour and an SVG renderer shared between
 * clones. Every paint path goes through render, which rasterises at size times the device pixel
 * ratio and tags the pixmap with that ratio.
 */
#include "common/theme/icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

#include <memory>
#include <optional>

namespace kolvane {

namespace {

QString iconPath(const QString &name)
{
    return QStringLiteral(":/kolvane/icons/%1.svg").arg(name);
}

// Renders the shape, then paints the colour through it: the shipped files
// are black on transparent, so only their alpha matters.
class TintedSvgEngine : public QIconEngine
{
public:
    TintedSvgEngine(QString name, std::optional<QColor> color)
        : m_name(std::move(name))
        , m_color(std::move(color))
        , m_renderer(std::make_shared<QSvgRenderer>(iconPath(m_name)))
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // Painting on a device with ratio 2 into a 24×24 rect renders 48×48 pixels, which
        // drawPixmap shows at the rect's size.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, render(rect.size(), ratio, mode));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        return render(size, 1.0, mode);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // These versions ask in device pixels; the pixmap must not grow twice.
        return render(size / scale, scale, mode);
#else
        // Here the size is logical: 24×24 at scale 2 renders 48×48 pixels with ratio 2.
        return render(size, scale, mode);
#endif
    }

    QIconEngine *clone() const override
    {
        return new TintedSvgEngine(*this);
    }
    QString key() const override
    {
        return QStringLiteral("kolvane-tinted-svg");
    }
    bool isNull() override
    {
        return !m_renderer->isValid();
    }

private:
    QColor colorFor(QIcon::Mode mode) const
    {
        const QPalette palette = QGuiApplication::palette();
        // Read at paint time, so an icon without its own colour follows later palette changes.
        QColor color = m_color.value_or(palette.color(QPalette::Active, QPalette::WindowText));
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.38);
        return color;
    }

    QPixmap render(const QSize &size, qreal ratio, QIcon::Mode mode) const
    {
        if (size.isEmpty() || !m_renderer->isValid())
            return {};
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            m_renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
            // SourceIn keeps the fill only where the SVG drew, weighted by its alpha, so the
            // shape's own colours are discarded.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), colorFor(mode));
        }
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        // Without the ratio, a 48-pixel image meant for ratio 2 would be laid out twice as large.
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    }

    QString m_name;
    std::optional<QColor> m_color;
    // Shared between clones; the renderer is only read.
    std::shared_ptr<QSvgRenderer> m_renderer;
};

QIcon makeIcon(const QString &name, std::optional<QColor> color)
{
    if (!QFile::exists(iconPath(name)))
        return {};
    return QIcon(new TintedSvgEngine(name, std::move(color)));
}

} // namespace

QIcon appIcon(const QString &name)
{
    return makeIcon(name, std::nullopt);
}

QIcon appIcon(const QString &name, const QColor &color)
{
    return makeIcon(name, color);
}

} // namespace kolvane

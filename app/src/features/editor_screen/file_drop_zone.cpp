/*
 * Wraps a content widget so that files dragged onto it can be opened. A drag that carries URLs and
 * arrives while no modal dialog is up is accepted, and a mouse-transparent hint is raised over the
 * whole content; leaving the zone or dropping hides the hint again. On a drop the URLs become
 * local paths, which go to the open callback when there are any and a callback is set. The hint is
 * no part of the layout, so the zone sets its geometry by hand.
 */
#include "features/editor_screen/file_drop_zone.h"

#include "common/theme/app_theme.h"
#include "common/theme/icons.h"
#include "common/widgets/retranslate.h"
#include "core/l10n/current_localizations.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kolvane {
namespace {

// The hint: an accent-tinted rounded area with a border, an icon and a text.
class DropHint : public QWidget
{
public:
    DropHint(const CurrentLocalizations &l10n, QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("dropHint"));
        // The hint covers the panes while shown, so pointer events must pass through it to them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        retranslateOnLanguageChange(this, [this, &l10n] {
            m_text = l10n.text("dropFilesHere");
            update();
        });
        // Starts hidden; only an accepted dragEnterEvent shows it.
        hide();
    }

    [[nodiscard]] QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor accent = AppTheme::dark().primary;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Inset by 7 on every side, so the 2-pixel border drawn along the path is not clipped at
        // the widget's edges.
        const QRectF area = QRectF(rect()).adjusted(7, 7, -7, -7);
        // The panes show through only faintly, so the hint's text stays readable over them.
        QColor veil = AppTheme::dark().background;
        veil.setAlphaF(0.85);
        QPainterPath shape;
        shape.addRoundedRect(area, 16, 16);
        p.fillPath(shape, veil);
        QColor tint = accent;
        tint.setAlphaF(0.12);
        p.fillPath(shape, tint);
        p.setPen(QPen(accent, 2));
        p.drawPath(shape);
        // The 48x48 icon sits just above the centre line and the text starts 8 below it. For a
        // 400-high hint the icon spans y 152 to 200 and the text box spans y 208 to 376.
        const QRect iconRect(width() / 2 - 24, height() / 2 - 48, 48, 48);
        appIcon(QStringLiteral("download"), accent).paint(&p, iconRect);
        QFont font = p.font();
        font.setPointSizeF(font.pointSizeF() * 1.3);
        font.setWeight(QFont::DemiBold);
        p.setFont(font);
        p.setPen(accent);
        const QRect textRect(24, height() / 2 + 8, width() - 48, height() / 2 - 32);
        p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_text);
    }

private:
    QString m_text;
};

} // namespace

// QUrl::toLocalFile gives an empty string for non-file URLs, so those items drop out and the rest
// keep their order.
QStringList droppedPaths(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

FileDropZone::FileDropZone(QWidget *content,
                           Open open,
                           const CurrentLocalizations &l10n,
                           QWidget *parent)
    : QWidget(parent)
    , m_open(std::move(open))
    , m_hint(nullptr)
{
    setObjectName(QStringLiteral("fileDropZone"));
    setAcceptDrops(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    m_hint = new DropHint(l10n, this);
}

bool FileDropZone::hintShown() const
{
    return m_hint->isVisible();
}

bool FileDropZone::accepting()
{
    // Not while a dialog stands over the screen.
    return QApplication::activeModalWidget() == nullptr;
}

void FileDropZone::dragEnterEvent(QDragEnterEvent *event)
{
    // An ignored enter leaves the drag refused here and shows no hint.
    if (!accepting() || !event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    // The hint is a loose child, so it is sized to the zone and raised above the content before it
    // shows.
    m_hint->setGeometry(rect());
    m_hint->raise();
    m_hint->show();
}

void FileDropZone::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void FileDropZone::dragLeaveEvent(QDragLeaveEvent *)
{
    m_hint->hide();
}

void FileDropZone::dropEvent(QDropEvent *event)
{
    // Hidden first, so the hint goes away even when the drop is then refused.
    m_hint->hide();
    if (!accepting())
        return;
    const QStringList paths = droppedPaths(event->mimeData()->urls());
    // The drop is accepted even when no item had a local path; only the open call is skipped.
    event->acceptProposedAction();
    if (!paths.isEmpty() && m_open)
        m_open(paths);
}

void FileDropZone::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps a visible hint covering the zone as the window is resized.
    m_hint->setGeometry(rect());
}

} // namespace kolvane

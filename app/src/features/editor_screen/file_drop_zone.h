#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>

namespace kolvane {

class CurrentLocalizations;

// The local paths of dropped items in drop order; items without one are skipped.
[[nodiscard]] QStringList droppedPaths(const QList<QUrl> &urls);

// Takes files dropped anywhere on its content. While files are dragged over
// it a hint lies on top that lets every pointer event through.
class FileDropZone : public QWidget
{
    Q_OBJECT
public:
    using Open = std::function<void(const QStringList &paths)>;

    FileDropZone(QWidget *content,
                 Open open,
                 const CurrentLocalizations &l10n,
                 QWidget *parent = nullptr);

    [[nodiscard]] bool hintShown() const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] static bool accepting();

    Open m_open;
    QWidget *m_hint;
};

} // namespace kolvane

#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QTimer>

namespace kolvane {

// The scrolling list of painted rows. Turns pointer and keys into requests:
// a tap or the check box toggles, a long press or the edit button edits, a
// drag by the handle reorders. It changes nothing itself.
class SubtitleListView : public QListView
{
    Q_OBJECT
public:
    explicit SubtitleListView(QWidget *parent = nullptr);

    // The gap a drag would drop into: 0 above the first row, rowCount()
    // below the last; -1 while no drag runs.
    [[nodiscard]] int dropGap() const { return m_dropGap; }

signals:
    void toggleRequested(int row);
    // A tap on the row's text (not its check box): go to the line.
    void seekRequested(int row);
    void editRequested(int row);
    // `newIndex` counts positions before the row is taken out.
    void reorderRequested(int oldIndex, int newIndex);

protected:
    void dataChanged(const QModelIndex &topLeft,
                     const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int gapAt(const QPoint &pos) const;
    void updateDrag(const QPoint &pos);
    void finishDrag(bool drop);
    void scrollWhileDragging();
    void onLongPress();

    QPersistentModelIndex m_pressed;
    int m_pressedPart = 0;
    bool m_longPressed = false;
    QTimer m_longPress;
    int m_dragRow = -1;
    int m_dropGap = -1;
    QPoint m_dragPos;
    QTimer m_autoScroll;
};

} // namespace kolvane

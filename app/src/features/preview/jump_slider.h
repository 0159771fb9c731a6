#pragma once

#include <QSlider>

namespace kolvane {

// A slider whose groove, when clicked, jumps straight to the clicked point
// (and the handle can be dragged on from there) instead of paging.
class JumpSlider : public QSlider
{
    Q_OBJECT
public:
    explicit JumpSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

    // The value under a point of the widget.
    [[nodiscard]] int valueAt(QPoint pos) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace kolvane

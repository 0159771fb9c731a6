#pragma once

#include <QLabel>

namespace kolvane {

// A one-line label that cuts its text with an ellipsis instead of growing
// the layout when there is not enough room.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kolvane

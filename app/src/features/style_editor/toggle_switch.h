#pragma once

#include <QAbstractButton>

namespace kolvane {

// An on/off switch: a rounded track with a round knob, painted.
class ToggleSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget *parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override { return {44, 26}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kolvane

#pragma once

#include "core/ass/ass_model.h"

#include <QAbstractButton>

namespace kolvane {

// One round colour button, 32 across. The custom swatch shows a rainbow with
// its colour as a dot when selected, else a picker mark.
class Swatch : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kSize = 32;

    explicit Swatch(bool custom, QWidget *parent = nullptr);

    void setColour(ArgbColor colour);
    [[nodiscard]] ArgbColor colour() const { return m_colour; }
    void setSelected(bool selected);
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] bool custom() const { return m_custom; }
    void setLabel(const QString &label);
    // What a screen reader adds while the swatch is selected.
    void setSelectedText(const QString &text);

    [[nodiscard]] QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintCustomMiddle(QPainter &painter, const QRectF &circle) const;

    bool m_custom;
    ArgbColor m_colour;
    bool m_selected = false;
    QString m_selectedText;
};

} // namespace kolvane

#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QIcon>
#include <QList>
#include <QWidget>

class QLabel;
class QToolButton;

namespace kolvane {

class CurrentLocalizations;

// A 32 by 22 frame with a bar where a numpad alignment puts the text.
class AlignmentDiagram : public QWidget
{
    Q_OBJECT
public:
    explicit AlignmentDiagram(QWidget *parent = nullptr);
    void setAlignment(int alignment);
    [[nodiscard]] int alignment() const { return m_alignment; }
    // The bar's place inside the 32 by 22 frame.
    [[nodiscard]] static QRect barRect(int alignment);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_alignment = 2;
};

// An arrow pointing where numpad position `alignment` sits (a dot for the
// centre); anything outside 1-9 points south.
[[nodiscard]] QIcon alignmentArrow(int alignment, const QColor &colour);

// The 3 by 3 grid of positions, 7 8 9 / 4 5 6 / 1 2 3, as a pop-up.
class AlignmentMenu : public QFrame
{
    Q_OBJECT
public:
    explicit AlignmentMenu(QWidget *parent = nullptr);
    void setCurrent(int alignment);
    [[nodiscard]] QToolButton *cell(int alignment) const;
    // Names each cell "`alignment` n".
    void setCellNames(const QString &alignment);

signals:
    void chosen(int alignment);

private:
    QList<QToolButton *> m_cells; // by alignment - 1
};

// "Alignment": the diagram and the arrow of the shown alignment; a tap opens
// the grid of positions, or closes it when open.
class AlignmentField : public QAbstractButton
{
    Q_OBJECT
public:
    explicit AlignmentField(const CurrentLocalizations &l10n, QWidget *parent = nullptr);
    void setAlignment(int alignment);
    [[nodiscard]] AlignmentMenu *menu() const { return m_menu; }
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void chosen(int alignment);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void toggleMenu();
    void retranslate();

    const CurrentLocalizations &m_l10n;
    int m_alignment = 2;
    AlignmentDiagram *m_diagram;
    AlignmentMenu *m_menu;
};

} // namespace kolvane

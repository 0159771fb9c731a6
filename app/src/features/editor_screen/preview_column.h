#pragma once

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace kolvane {

// A column with the preview on top. While it reserves room the preview is
// limited to the column's height minus the reserve (never below the
// minimum) and what follows takes the rest; without a reserve the preview
// fills the column.
class PreviewColumn : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewColumn(QWidget *parent = nullptr);

    [[nodiscard]] QWidget *previewPlace() const { return m_previewPlace; }
    [[nodiscard]] QVBoxLayout *column() const { return m_column; }
    void setReserve(std::optional<int> reserve);

protected:
    void resizeEvent(QResizeEvent *event) override;
    [[nodiscard]] QSize minimumSizeHint() const override;

private:
    void capPreview();

    QVBoxLayout *m_column;
    QWidget *m_previewPlace;
    std::optional<int> m_reserve;
};

// Makes `pane` the one child of `place`, keeping it shown or hidden as it was.
void moveInto(QWidget *place, QWidget *pane);
// An empty place with a zero-margin layout for one pane.
[[nodiscard]] QWidget *makePlace(const char *name);

} // namespace kolvane

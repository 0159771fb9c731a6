#pragma once

#include "common/layout/editor_layout.h"

#include <QWidget>

class QLabel;

namespace kolvane {

// The app bar's title, fitted to its width: nothing when very narrow, the
// logo alone when narrow, the logo and the product name otherwise.
class AppBarTitle : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kProductName = "Kolvane";

    explicit AppBarTitle(QWidget *parent = nullptr);

    [[nodiscard]] AppBarTitleMode mode() const { return m_mode; }
    [[nodiscard]] QLabel *logo() const { return m_logo; }
    [[nodiscard]] QLabel *name() const { return m_name; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 40}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QLabel *m_logo;
    QLabel *m_name;
    AppBarTitleMode m_mode = AppBarTitleMode::logoAndName;
};

} // namespace kolvane

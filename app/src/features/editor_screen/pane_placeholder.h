#pragma once

#include <QFrame>

#include <functional>

namespace kolvane {

class CurrentLocalizations;

// Holds the place of a pane that is not built yet: the pane's icon and name
// on a card, nothing that looks like a control.
class PanePlaceholder : public QFrame
{
    Q_OBJECT
public:
    PanePlaceholder(const QString &icon,
                    const char *titleKey,
                    const CurrentLocalizations &l10n,
                    QWidget *parent = nullptr);

    // The timeline's show-style callback, kept for the pane that replaces this.
    void setShowStyle(std::function<void()> showStyle) { m_showStyle = std::move(showStyle); }
    [[nodiscard]] bool hasShowStyle() const { return static_cast<bool>(m_showStyle); }

private:
    std::function<void()> m_showStyle;
};

} // namespace kolvane

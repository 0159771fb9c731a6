#pragma once

#include "common/layout/editor_layout.h"

#include <QHash>
#include <QWidget>

class QBoxLayout;
class QToolButton;

namespace kolvane {

class CurrentLocalizations;

// The narrow layouts' tab switcher: a side rail (labels under icons, at
// least 64 wide) or a bottom bar. Offers the visible tabs and marks the
// shown one.
class TabSwitcher : public QWidget
{
    Q_OBJECT
public:
    TabSwitcher(Qt::Orientation orientation,
                const CurrentLocalizations &l10n,
                QWidget *parent = nullptr);

    void setTabs(const QList<EditorTab> &tabs, EditorTab shown);
    [[nodiscard]] QList<EditorTab> tabs() const { return m_tabs; }
    [[nodiscard]] QToolButton *button(EditorTab tab) const { return m_buttons.value(tab); }

signals:
    void tabChosen(EditorTab tab);

private:
    QToolButton *makeButton(EditorTab tab, const QString &icon, const char *labelKey);

    const CurrentLocalizations &m_l10n;

    QHash<EditorTab, QToolButton *> m_buttons;
    QList<EditorTab> m_tabs;
};

[[nodiscard]] QString tabId(EditorTab tab);

} // namespace kolvane

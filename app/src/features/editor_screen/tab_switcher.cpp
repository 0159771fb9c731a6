/*
 * Builds the narrow layouts' tab buttons, one for each entry below, in a vertical rail or a
 * horizontal bar, and keeps them in a hash keyed by tab. A click marks its button and emits
 * tabChosen. setTabs then decides which buttons are visible and which one is checked. The buttons
 * are in no exclusive group, so only setTabs unchecks the others.
 */
#include "features/editor_screen/tab_switcher.h"

#include "common/theme/icons.h"
#include "common/widgets/retranslate.h"
#include "core/l10n/current_localizations.h"

#include <QBoxLayout>
#include <QToolButton>

namespace kolvane {

// Gives the ids used in the buttons' object names, such as "tab-style"; a value outside the enum
// gives an empty string.
QString tabId(EditorTab tab)
{
    switch (tab) {
    case EditorTab::preview:
        return QStringLiteral("preview");
    case EditorTab::timeline:
        return QStringLiteral("timeline");
    case EditorTab::list:
        return QStringLiteral("list");
    case EditorTab::style:
        return QStringLiteral("style");
    }
    return {};
}

TabSwitcher::TabSwitcher(Qt::Orientation orientation,
                         const CurrentLocalizations &l10n,
                         QWidget *parent)
    : QWidget(parent)
    , m_l10n(l10n)
{
    const bool rail = orientation == Qt::Vertical;
    setObjectName(rail ? QStringLiteral("navigationRail") : QStringLiteral("bottomNavigation"));
    auto *layout = new QBoxLayout(rail ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(rail ? QMargins(4, 12, 4, 12) : QMargins(8, 4, 8, 4));
    layout->setSpacing(rail ? 12 : 4);
    if (rail)
        setMinimumWidth(64);
    const struct
    {
        EditorTab tab;
        const char *icon;
        const char *label;
    } entries[] = {{EditorTab::preview, "smart_display", "tabPreview"},
                   {EditorTab::timeline, "view_timeline", "tabTimeline"},
                   {EditorTab::list, "format_list_bulleted", "tabList"},
                   {EditorTab::style, "palette", "tabStyle"}};
    // Rail buttons are centred and packed at the top by the stretch added after them; bar buttons
    // each get stretch 1 and share the width equally.
    for (const auto &e : entries) {
        QToolButton *b = makeButton(e.tab, QString::fromLatin1(e.icon), e.label);
        if (rail)
            layout->addWidget(b, 0, Qt::AlignHCenter);
        else
            layout->addWidget(b, 1);
    }
    if (rail)
        layout->addStretch(1);
}

QToolButton *TabSwitcher::makeButton(EditorTab tab, const QString &icon, const char *labelKey)
{
    auto *b = new QToolButton;
    b->setObjectName(QStringLiteral("tab-") + tabId(tab));
    b->setIcon(appIcon(icon));
    b->setIconSize(QSize(24, 24));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setMinimumWidth(56);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // labelKey is kept as a raw pointer, which the string literals in the entries table satisfy.
    retranslateOnLanguageChange(b, [this, b, labelKey] {
        b->setText(m_l10n.text(labelKey));
        b->setAccessibleName(m_l10n.text(labelKey));
    });
    // clicked, not toggled: choosing the marked tab again changes nothing.
    connect(b, &QToolButton::clicked, this, [this, b, tab] {
        // A click on a checkable button that is already checked would uncheck it, so the click
        // marks it again.
        b->setChecked(true);
        emit tabChosen(tab);
    });
    m_buttons.insert(tab, b);
    return b;
}

void TabSwitcher::setTabs(const QList<EditorTab> &tabs, EditorTab shown)
{
    m_tabs = tabs;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        // Buttons for tabs not listed are hidden but stay in m_buttons. A shown tab missing from
        // the list is still checked, only invisibly.
        it.value()->setVisible(tabs.contains(it.key()));
        it.value()->setChecked(it.key() == shown);
    }
}

} // namespace kolvane

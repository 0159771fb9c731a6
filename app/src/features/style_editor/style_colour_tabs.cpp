/*
 * Builds the colour section of the style pane as four tabs, text, stroke, shadow and background,
 * each page holding a colour strip and a slider row, with hint rows and a box switch where needed.
 * Strips and sliders are kept in maps keyed by id. refresh fills them all from the model's view
 * and decides what shows and what takes input from whether the base style's border style is 3, the
 * box look. Picks go to the model as LineProperty values, and the switch goes through
 * setBackgroundBox. kTabKeys, kTabIds and the Tab values are matched by index, so their orders
 * must agree.
 */
#include "features/style_editor/style_colour_tabs.h"

#include "common/theme/theme_styles.h"
#include "core/l10n/current_localizations.h"
#include "core/style_editor/style_sheet_model.h"
#include "core/style_editor/style_sliders.h"
#include "features/style_editor/color_strip.h"
#include "features/style_editor/style_pane_parts.h"
#include "features/style_editor/style_slider_row.h"
#include "features/style_editor/toggle_switch.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kolvane {
namespace {

const char *const kTabKeys[]
    = {"styleTabText", "styleTabStroke", "styleTabShadow", "styleTabBackground"};
const char *const kTabIds[] = {"text", "stroke", "shadow", "background"};

} // namespace

StyleColourTabs::StyleColourTabs(EditorController &editor,
                                 StyleSheetModel &model,
                                 const CurrentLocalizations &l10n,
                                 QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_l10n(l10n)
{
    setObjectName(QStringLiteral("style-colour-tabs"));
    auto *column = columnIn(this, 12);
    column->addWidget(buildBar());
    auto *pages = new QWidget;
    auto *pageColumn = columnIn(pages, 0);
    // Pages are appended in index order, so m_pages[i] belongs to Tab(i); setTab relies on this.
    for (int i = 0; i < 4; ++i) {
        m_pages.append(buildPage(Tab(i)));
        pageColumn->addWidget(m_pages.last());
    }
    column->addWidget(pages);
    // The text tab is picked before the first refresh.
    setTab(Tab::text);

    followStyleChanges(editor, this, [this] { refresh(); });
    connect(&m_l10n, &CurrentLocalizations::changed, this, &StyleColourTabs::retranslate);
    retranslate();
}

QWidget *StyleColourTabs::buildBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("style-tabs"));
    applyThemeStyle(*bar, ThemeStyle::underlineTabs);
    auto *tabs = new QHBoxLayout(bar);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(2);
    // The group is exclusive, so at most one tab button is checked. It is parented to the section,
    // which owns it.
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton;
        button->setObjectName(QStringLiteral("style-tab-") + QLatin1String(kTabIds[i]));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        // Tab buttons take focus from the keyboard only, so a click does not move focus.
        button->setFocusPolicy(Qt::TabFocus);
        group->addButton(button, i);
        tabs->addWidget(button);
        m_tabButtons.append(button);
    }
    tabs->addStretch(1);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { setTab(Tab(id)); });
    // Long tab names in some languages scroll sideways rather than widen the pane.
    auto *scroll = new QScrollArea;
    scroll->setWidget(bar);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A fixed height keeps the bar from growing when its scroll bar is hidden.
    scroll->setFixedHeight(bar->sizeHint().height() + 2);
    scroll->viewport()->setAutoFillBackground(false);
    bar->setAutoFillBackground(false);
    return scroll;
}

QWidget *StyleColourTabs::buildPage(Tab tab)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("style-page-") + QLatin1String(kTabIds[int(tab)]));
    auto *column = columnIn(page, 12);
    switch (tab) {
    case Tab::text:
        column->addWidget(
            addStrip(QStringLiteral("text"), "textColor", LineProperty::primaryColour));
        column->addWidget(addSlider("fontSize"));
        break;
    case Tab::stroke:
        // The hint rows are kept so refresh can show or hide them.
        m_strokeHint = styleHintRow(QStringLiteral("stroke-box-hint"), "strokeReplacedByBox");
        column->addWidget(m_strokeHint);
        column->addWidget(
            addStrip(QStringLiteral("stroke"), "outlineColor", LineProperty::outlineColour));
        column->addWidget(addSlider("outline"));
        break;
    case Tab::shadow:
        column->addWidget(
            addStrip(QStringLiteral("shadow"), "shadowColor", LineProperty::backColour));
        column->addWidget(addSlider("shadow"));
        break;
    case Tab::background:
        column->addLayout(buildBoxSwitch());
        m_boxHint = styleHintRow(QStringLiteral("background-box-hint"), "backgroundBoxStyleOnly");
        column->addWidget(m_boxHint);
        // The box strip sets the outline colour too, the same property as the stroke strip, so the
        // two always show the same value.
        column->addWidget(addStrip(QStringLiteral("box"), "boxColor", LineProperty::outlineColour));
        column->addWidget(addSlider("boxPadding"));
        break;
    }
    column->addStretch(1);
    return page;
}

QHBoxLayout *StyleColourTabs::buildBoxSwitch()
{
    auto *row = new QHBoxLayout;
    m_boxLabel = new QLabel;
    m_boxSwitch = new ToggleSwitch;
    m_boxSwitch->setObjectName(QStringLiteral("background-box"));
    connect(m_boxSwitch, &ToggleSwitch::clicked, this, [this](bool on) {
        m_model.setBackgroundBox(on);
    });
    row->addWidget(m_boxLabel, 1);
    row->addWidget(m_boxSwitch);
    return row;
}

ColorStrip *
StyleColourTabs::addStrip(const QString &id, const char *labelKey, LineProperty property)
{
    auto *strip = new ColorStrip(id, labelKey, m_l10n);
    connect(strip, &ColorStrip::picked, this, [this, property](ArgbColor colour) {
        // A pick arriving while the view is locked is dropped, even if a strip sends one.
        if (!m_model.view().locked())
            m_model.set(property, colour);
    });
    // Ids must be unique: refresh looks up "box" and "stroke" by id, and "stroke" also decides
    // which strip goes dead in the box look.
    m_strips.insert(id, strip);
    m_stripProperties.insert(id, property);
    return strip;
}

StyleSliderRow *StyleColourTabs::addSlider(const char *id)
{
    StyleSliderRow *row = styleSliderRow(m_model, m_l10n, id);
    m_sliders.insert(QString::fromLatin1(id), row);
    return row;
}

void StyleColourTabs::setTab(Tab tab)
{
    m_tab = tab;
    for (int i = 0; i < m_tabButtons.size(); ++i)
        m_tabButtons[i]->setChecked(i == int(tab));
    // Only the shown page takes room: a stack would keep the tallest one's height.
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == int(tab));
}

void StyleColourTabs::refresh()
{
    const StyleSheetView view = m_model.view();
    const bool locked = view.locked();
    // The box look is read from the base style, not from the shown one.
    const bool box = view.base.borderStyle == 3;
    m_strokeHint->setVisible(box);
    m_boxSwitch->setChecked(box);
    // The switch takes input only when edits apply to every style; otherwise the background hint
    // is shown to explain why.
    m_boxSwitch->setEnabled(!locked && m_model.applyToAll());
    m_boxLabel->setEnabled(m_boxSwitch->isEnabled());
    m_boxHint->setVisible(!m_model.applyToAll());
    // The "box" strip and the "boxPadding" slider exist because buildPage ran for every tab in the
    // constructor, before any refresh.
    m_strips.value(QStringLiteral("box"))->setVisible(box);
    m_sliders.value(QStringLiteral("boxPadding"))->setVisible(box);
    for (auto it = m_strips.cbegin(); it != m_strips.cend(); ++it) {
        const LineProperty property = m_stripProperties.value(it.key());
        it.value()->setColour(
            lineValueColour(styleValue(view.shown, property)).value_or(ArgbColor{}));
        // In a box the outline colour is the box's: the stroke row has nothing to set.
        it.value()->setLive(!locked && !(box && it.key() == QLatin1String("stroke")));
    }
    for (StyleSliderRow *row : std::as_const(m_sliders)) {
        row->setValue(row->spec().valueOf(view.shown));
        // In the box look the stroke-width slider is disabled, while the padding slider becomes
        // visible.
        const bool boxed = box && QLatin1String(row->spec().id) == QLatin1String("outline");
        row->setEnabled(!locked && !boxed);
    }
}

void StyleColourTabs::retranslate()
{
    for (int i = 0; i < m_tabButtons.size(); ++i)
        m_tabButtons[i]->setText(m_l10n.text(kTabKeys[i]));
    retranslateHints(*this, m_l10n);
    m_boxLabel->setText(m_l10n.text("backgroundBox"));
    m_boxSwitch->setAccessibleName(m_l10n.text("backgroundBox"));
    // New tab names, hints and current values land together.
    refresh();
}

} // namespace kolvane

/*
 * Holds both editor layouts in one stacked layout and places the same shared pane widgets into
 * whichever is applied. The wide page has three splitter columns with preview, playback, timeline
 * and status on the left; the narrow page has a tab rail or bottom bar beside or under a stack of
 * preview, timeline, list and style pages. apply picks a page and puts each shared pane into that
 * page's slot with moveInto. The wide split is read from preferences at construction, reapplied on
 * every resize and saved whenever a handle is dragged.
 */
#include "features/editor_screen/editor_body.h"

#include "core/storage/preferences.h"
#include "features/editor_screen/preview_column.h"
#include "features/editor_screen/tab_switcher.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QSplitter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace kolvane {
namespace {

// kMargin pads both layouts' edges; kGap is the splitter handle width and the space above a narrow
// timeline under the preview.
constexpr int kMargin = 12;
constexpr int kGap = 12;
// Preference key under which the split is stored as WorkspaceSplit text.
const QString kSplitKey = QStringLiteral("workspaceSplit");

// Returns a margin-free column widget and hands its vertical layout back through the out
// parameter.
QWidget *makeColumn(const char *name, QVBoxLayout **layout)
{
    auto *widget = new QWidget;
    widget->setObjectName(QString::fromLatin1(name));
    *layout = new QVBoxLayout(widget);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    (*layout)->setSpacing(0);
    return widget;
}

// A stack is as large as its largest page; hidden pages (the other layout,
// the other tabs) must not keep the window from shrinking, so only the
// shown one counts.
void showOnly(QStackedLayout *stack, QWidget *shown)
{
    for (int i = 0; i < stack->count(); ++i) {
        QWidget *page = stack->widget(i);
        // Ignored pages report no size, so only the shown page limits how small the window can go.
        const auto policy = page == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        page->setSizePolicy(policy, policy);
    }
    stack->setCurrentWidget(shown);
}

} // namespace

EditorBody::EditorBody(const EditorPanes &panes,
                       const CurrentLocalizations &l10n,
                       QWidget *parent,
                       Preferences *preferences)
    : QWidget(parent)
    , m_panes(panes)
    , m_stack(new QStackedLayout(this))
    , m_preferences(preferences)
{
    setObjectName(QStringLiteral("editorBody"));
    // Without preferences m_split keeps its default; with them, a missing value is parsed as an
    // empty QString.
    if (m_preferences)
        m_split = WorkspaceSplit::fromText(m_preferences->text(kSplitKey).value_or(QString()));
    m_stack->setContentsMargins(0, 0, 0, 0);
    // buildWide must run before the last step below, which needs m_wideTimeline.
    m_wide = buildWide();
    m_narrow = buildNarrow(l10n);
    // Narrow is added first, so it is the stack's current page until apply runs.
    m_stack->addWidget(m_narrow);
    m_stack->addWidget(m_wide);
    // The wide layout's own timeline never moves: above the status line.
    auto *timeline = static_cast<QVBoxLayout *>(m_wideTimeline->layout());
    // Index 0 puts it above the status place buildWide already added; stretch 1 gives it the spare
    // height.
    timeline->insertWidget(0, m_panes.wideTimeline, 1);
}

QWidget *EditorBody::buildWide()
{
    auto *wide = new QWidget;
    wide->setObjectName(QStringLiteral("landscapeLayout"));
    auto *row = new QHBoxLayout(wide);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_columns = new QSplitter(Qt::Horizontal);
    m_columns->setObjectName(QStringLiteral("columnsSplitter"));
    row->addWidget(m_columns);

    QVBoxLayout *top = nullptr;
    m_widePreview = makeColumn("widePreviewPart", &top);
    m_widePlayback = makePlace("widePlaybackPlace");
    m_widePreviewPlace = makePlace("previewPlace");
    top->addWidget(m_widePreviewPlace, 1);
    top->addSpacing(8);
    top->addWidget(m_widePlayback);
    QVBoxLayout *bottom = nullptr;
    m_wideTimeline = makeColumn("wideTimelinePart", &bottom);
    m_wideStatus = makePlace("wideStatusPlace");
    bottom->addWidget(m_wideStatus);
    m_wideLeft = new QSplitter(Qt::Vertical);
    m_wideLeft->setObjectName(QStringLiteral("leftColumn"));
    m_wideLeft->addWidget(m_widePreview);
    m_wideLeft->addWidget(m_wideTimeline);
    m_wideList = makePlace("wideListPlace");
    m_wideStyle = makePlace("wideStylePlace");
    for (QWidget *c : {static_cast<QWidget *>(m_wideLeft), m_wideList, m_wideStyle})
        m_columns->addWidget(c);
    // Both splitters keep every pane from collapsing, use kGap as handle width and save the split
    // whenever a handle is dragged.
    for (QSplitter *splitter : {m_columns, m_wideLeft}) {
        splitter->setChildrenCollapsible(false);
        splitter->setHandleWidth(kGap);
        connect(splitter, &QSplitter::splitterMoved, this, &EditorBody::rememberSplit);
    }
    // Between two applied splits (a resize while hidden) the preview takes
    // the change in height and the columns keep their proportions.
    m_wideLeft->setStretchFactor(0, 1);
    m_wideLeft->setStretchFactor(1, 0);
    // Stretch factors come from the saved column shares, with 1 for any column that has no share.
    for (int i = 0; i < m_columns->count(); ++i)
        m_columns->setStretchFactor(i, m_split.columnShares.value(i, 1));
    return wide;
}

void EditorBody::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applySplit();
}

void EditorBody::applySplit()
{
    const int windowHeight = window()->height();
    // Half the window at most, so that the preview always keeps the other half.
    m_wideTimeline->setMaximumHeight(
        WorkspaceSplit::timelineHeightFor(std::numeric_limits<int>::max(), windowHeight));
    // Given the saved height, the same function yields the timeline height to use for this window
    // height.
    const int timeline = WorkspaceSplit::timelineHeightFor(m_split.timelineHeight, windowHeight);
    const int left = m_wideLeft->height() - m_wideLeft->handleWidth();
    // For example, a left column 800 high with a 12-pixel handle and a 300-pixel timeline gets
    // sizes 488 and 300; a timeline taller than the column leaves the preview at 0.
    m_wideLeft->setSizes({std::max(0, left - timeline), timeline});
    const int handles = m_columns->handleWidth() * (m_columns->count() - 1);
    // Handle widths come off first: three columns with 12-pixel handles share the width minus 24.
    m_columns->setSizes(m_split.columnSizes(m_columns->width() - handles));
}

void EditorBody::rememberSplit()
{
    // Called from either splitter's splitterMoved; the column sizes are taken on every call.
    m_split.setColumnSizes(m_columns->sizes());
    const QList<int> heights = m_wideLeft->sizes();
    // A zero or missing timeline height is not kept, so the last real height survives.
    if (heights.size() == 2 && heights[1] > 0)
        m_split.timelineHeight = heights[1];
    if (m_preferences)
        m_preferences->setText(kSplitKey, m_split.toText());
}

QWidget *EditorBody::buildNarrow(const CurrentLocalizations &l10n)
{
    auto *narrow = new QWidget;
    narrow->setObjectName(QStringLiteral("portraitLayout"));
    auto *outer = new QVBoxLayout(narrow);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    outer->addLayout(row, 1);

    m_rail = new TabSwitcher(Qt::Vertical, l10n);
    row->addWidget(m_rail);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setObjectName(QStringLiteral("railDivider"));
    m_railDivider = divider;
    row->addWidget(divider);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(8);
    row->addLayout(column, 1);
    m_pages = new QStackedLayout;
    m_previewPage = new PreviewColumn;
    m_previewPage->setObjectName(QStringLiteral("previewPage"));
    // previewTab is optional; without it nothing is added to the preview page here.
    if (m_panes.previewTab)
        m_previewPage->column()->addWidget(m_panes.previewTab);
    m_timelinePage = makePlace("timelinePage");
    m_listPage = makePlace("listPage");
    m_stylePage = makePlace("stylePage");
    // In tab order, so a tab's value is its page's index.
    for (QWidget *page :
         {static_cast<QWidget *>(m_previewPage), m_timelinePage, m_listPage, m_stylePage})
        m_pages->addWidget(page);
    column->addLayout(m_pages, 1);
    m_narrowStatus = makePlace("narrowStatusPlace");
    m_narrowPlayback = makePlace("narrowPlaybackPlace");
    column->addWidget(m_narrowStatus);
    column->addWidget(m_narrowPlayback);

    m_bottomBar = new TabSwitcher(Qt::Horizontal, l10n);
    outer->addWidget(m_bottomBar);
    // Both switchers report through the same tabChosen, whichever one is visible.
    for (TabSwitcher *s : {m_rail, m_bottomBar})
        connect(s, &TabSwitcher::tabChosen, this, &EditorBody::tabChosen);
    return narrow;
}

void EditorBody::apply(const EditorLayout &layout, EditorTab currentTab)
{
    if (layout.wide)
        applyWide();
    else
        applyNarrow(layout, currentTab);
}

void EditorBody::applyWide()
{
    // Puts each shared pane into the wide page's slots before the page is shown.
    moveInto(m_widePreviewPlace, m_panes.preview);
    moveInto(m_widePlayback, m_panes.playbackBar);
    moveInto(m_wideStatus, m_panes.statusLine);
    moveInto(m_wideList, m_panes.list);
    moveInto(m_wideStyle, m_panes.styleEditor);
    showOnly(m_stack, m_wide);
    // Chosen only for windows far larger than its minimum; counted, its three
    // columns would keep the window from ever shrinking into the tabs.
    m_wide->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Applies the saved split now, since no resize need follow the switch.
    applySplit();
}

void EditorBody::applyNarrow(const EditorLayout &layout, EditorTab currentTab)
{
    moveInto(m_previewPage->previewPlace(), m_panes.preview);
    moveInto(m_narrowPlayback, m_panes.playbackBar);
    moveInto(m_narrowStatus, m_panes.statusLine);
    moveInto(m_listPage, m_panes.list);
    moveInto(m_stylePage, m_panes.styleEditor);
    // The parent check keeps repeated applies from adding the spacing and the timeline twice.
    if (layout.timelineWithPreview) {
        if (m_panes.narrowTimeline->parentWidget() != m_previewPage) {
            m_previewPage->column()->addSpacing(kGap);
            m_previewPage->column()->addWidget(m_panes.narrowTimeline, 1);
            m_panes.narrowTimeline->show();
        }
        m_previewPage->setReserve(kNarrowPreviewReserve);
    } else {
        if (m_panes.narrowTimeline->parentWidget() == m_previewPage) {
            // Drops the gap left behind the timeline's old place.
            moveInto(m_timelinePage, m_panes.narrowTimeline);
            // After the move the spacing is the column's last item, so taking and deleting it
            // removes exactly the gap added above.
            delete m_previewPage->column()->takeAt(m_previewPage->column()->count() - 1);
        }
        // Also covers a timeline that was never under the preview.
        moveInto(m_timelinePage, m_panes.narrowTimeline);
        m_previewPage->setReserve(std::nullopt);
    }
    if (m_panes.previewTab)
        m_panes.previewTab->setVisible(!layout.timelineWithPreview);
    const QList<EditorTab> tabs = layout.visibleTabs();
    // shownTab chooses the tab to show from the requested one; both switchers get the same tabs
    // and choice so they agree whichever is visible.
    const EditorTab shown = layout.shownTab(currentTab);
    m_rail->setTabs(tabs, shown);
    m_bottomBar->setTabs(tabs, shown);
    // Only one switcher shows: the rail with its divider, or the bottom bar.
    m_rail->setVisible(layout.rail);
    m_railDivider->setVisible(layout.rail);
    m_bottomBar->setVisible(!layout.rail);
    // Relies on the page order in buildNarrow matching EditorTab's values.
    showOnly(m_pages, m_pages->widget(static_cast<int>(shown)));
    showOnly(m_stack, m_narrow);
}

bool EditorBody::showsWide() const
{
    return m_stack->currentWidget() == m_wide;
}

EditorTab EditorBody::shownPage() const
{
    // The same mapping read backwards; it still reads the narrow stack while the wide page is
    // shown.
    return static_cast<EditorTab>(m_pages->currentIndex());
}

} // namespace kolvane

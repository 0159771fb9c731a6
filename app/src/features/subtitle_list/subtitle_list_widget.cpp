/*
 * Builds the subtitle list panel: a card with a header (line count, selection count, problems
 * button, follow, add, select-all and delete buttons) above a stack that shows either an
 * empty-state prompt or the list view. It owns the model, the row delegate and the view, and turns
 * the view's row requests into `EditorController` calls, mapping rows to line ids through
 * whichever model the view currently shows. The model's `summaryChanged` drives the header texts
 * and the empty/list switch. Once `setQualityChecks` is called, a problems menu and an optional
 * "only problem lines" filter (a sort-filter proxy placed between model and view) become
 * available. `fitHeader` shortens the problems button when the header lacks the room for its
 * words.
 */
#include "features/subtitle_list/subtitle_list_widget.h"

#include "common/theme/app_theme.h"
#include "common/theme/icons.h"
#include "common/theme/theme_styles.h"
#include "common/widgets/delete_with_undo.h"
#include "common/widgets/empty_state.h"
#include "common/widgets/message_bars.h"
#include "core/checks/quality_checks.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "features/subtitle_list/elided_label.h"
#include "features/subtitle_list/list_follower.h"
#include "features/subtitle_list/subtitle_list_model.h"
#include "features/subtitle_list/subtitle_list_view.h"
#include "features/subtitle_list/subtitle_row_delegate.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kolvane {
namespace {

// A fixed 36×36 header button with a 20-pixel icon that takes keyboard focus by tab as well as by
// click.
QToolButton *headerButton(const QString &objectName, const QIcon &icon)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setFixedSize(36, 36);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Only the WindowText role is changed; the rest of the palette is kept.
void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace

SubtitleListWidget::SubtitleListWidget(EditorController &editor,
                                       CurrentLocalizations &l10n,
                                       MessageBars &messages,
                                       QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_l10n(l10n)
    , m_messages(messages)
    , m_model(new SubtitleListModel(editor, l10n, this))
    , m_delegate(new SubtitleRowDelegate(this))
    , m_view(new SubtitleListView)
{
    setObjectName(QStringLiteral("subtitle-list"));
    m_view->setObjectName(QStringLiteral("subtitle-list-rows"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);

    auto *card = new QFrame;
    card->setProperty("card", true);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 4, 0, 8);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    auto *divider = new QFrame;
    divider->setFixedHeight(1);
    applyThemeStyle(*divider, ThemeStyle::divider);
    column->addWidget(divider);
    column->addSpacing(4);
    // Page 0 is the empty state and page 1 the list; `refreshSummary` chooses between them.
    m_body = new QStackedWidget;
    m_body->addWidget(buildEmptyState());
    m_body->addWidget(m_view);
    column->addWidget(m_body, 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);

    connect(m_model, &SubtitleListModel::summaryChanged, this, &SubtitleListWidget::refreshSummary);
    // `idAt` reads the id through the model the view shows, so the row is right whether or not the
    // filter is on.
    connect(m_view, &SubtitleListView::toggleRequested, this, [this](int row) {
        m_editor.select(idAt(row), true);
    });
    connect(m_view, &SubtitleListView::seekRequested, this, [this](int row) {
        // `lineAt` indexes without a check, hence the bounds test first.
        if (row >= 0 && row < m_model->rowCount())
            m_editor.setPlayhead(m_model->lineAt(row).start());
    });
    // `buildHeader` has already run, so `m_follow` exists for the connection below.
    m_follower = new ListFollower(m_editor, *m_model, *m_view);
    // The button is checked before this connection exists, so only later toggles reach the
    // follower.
    connect(m_follow, &QToolButton::toggled, this, [this](bool on) {
        m_follower->playback().setEnabled(on);
    });
    connect(m_view, &SubtitleListView::editRequested, this, [this](int row) {
        emit editRequested(idAt(row));
    });
    connect(m_view, &SubtitleListView::reorderRequested, this, [this](int from, int to) {
        // Rows of the filtered list are not the document's positions.
        if (!m_onlyProblems)
            m_editor.reorderEvents(from, to);
    });
    connect(&m_l10n, &CurrentLocalizations::changed, this, &SubtitleListWidget::retranslate);
    // Run last: it fills every text and the summary, which needs all the widgets built above.
    retranslate();
}

QWidget *SubtitleListWidget::buildHeader()
{
    const AppThemeData &theme = AppTheme::dark();
    auto *header = new QWidget;
    m_header = header;
    // The widget watches the header's resizes to refit the problems button in `eventFilter`.
    header->installEventFilter(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 4, 8, 4);
    row->setSpacing(8);
    m_title = new ElidedLabel;
    m_title->setObjectName(QStringLiteral("subtitle-list-title"));
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    bold.setPointSizeF(bold.pointSizeF() * 1.1);
    m_title->setFont(bold);
    m_selected = new QLabel;
    m_selected->setObjectName(QStringLiteral("subtitle-list-selected"));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.88);
    m_selected->setFont(small);
    setTextColor(m_selected, theme.primary);
    m_add = headerButton(QStringLiteral("subtitle-list-add"), appIcon(QStringLiteral("add")));
    m_selectAll = headerButton(QStringLiteral("subtitle-list-select-all"),
                               appIcon(QStringLiteral("done_all")));
    m_delete = headerButton(QStringLiteral("subtitle-list-delete"),
                            appIcon(QStringLiteral("delete"), theme.error));
    m_follow = headerButton(QStringLiteral("subtitle-list-follow"),
                            appIcon(QStringLiteral("smart_display")));
    m_follow->setCheckable(true);
    m_follow->setChecked(true);
    row->addWidget(m_title, 1);
    row->addWidget(m_selected);
    // Hidden until `refreshProblems` finds problem lines. The main part toggles the filter, the
    // arrow opens the menu set by `buildProblemsMenu`.
    m_problems = new QToolButton;
    m_problems->setObjectName(QStringLiteral("subtitle-list-problems"));
    m_problems->setCheckable(true);
    m_problems->setPopupMode(QToolButton::MenuButtonPopup);
    m_problems->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_problems->setFont(small);
    m_problems->setFocusPolicy(Qt::StrongFocus);
    m_problems->setVisible(false);
    setTextColor(m_problems, theme.error);
    m_problems->setIcon(appIcon(QStringLiteral("warning"), theme.error)); // shown when short of room
    connect(m_problems, &QToolButton::toggled, this, &SubtitleListWidget::setOnlyProblems);
    row->addWidget(m_problems);
    row->addStretch(0);
    row->addWidget(m_follow);
    row->addWidget(m_add);
    row->addWidget(m_selectAll);
    row->addWidget(m_delete);
    // Add and select-all go straight to the editor; delete goes through the undo helper.
    connect(m_add, &QToolButton::clicked, &m_editor, &EditorController::addSubtitle);
    connect(m_selectAll, &QToolButton::clicked, &m_editor, &EditorController::selectAll);
    connect(m_delete, &QToolButton::clicked, this, [this] {
        deleteSelectedWithUndo(m_editor, m_l10n, m_messages);
    });
    return header;
}

QWidget *SubtitleListWidget::buildEmptyState()
{
    m_emptyAdd = new QPushButton(appIcon(QStringLiteral("add"), AppTheme::dark().onPrimary), {});
    m_emptyAdd->setObjectName(QStringLiteral("subtitle-list-empty-add"));
    m_emptyAdd->setProperty("filled", true);
    applyThemeStyle(*m_emptyAdd, ThemeStyle::filledButton);
    connect(m_emptyAdd, &QPushButton::clicked, &m_editor, &EditorController::addSubtitle);
    m_empty = new EmptyState(appIcon(QStringLiteral("subtitles")), {}, {}, m_emptyAdd);
    m_empty->setObjectName(QStringLiteral("subtitle-list-empty"));
    return m_empty;
}

void SubtitleListWidget::setMissingGlyphs(
    std::function<QList<char32_t>(const QString &lineText)> missingIn)
{
    // Rows with a warning are taller, so heights stop being uniform then.
    m_view->setUniformItemSizes(!missingIn);
    m_model->setMissingGlyphs(std::move(missingIn));
    // Row heights may change with the new setting, so the rows are laid out again.
    m_view->doItemsLayout();
}

void SubtitleListWidget::refreshSummary()
{
    // The title counts dialogue lines only; comment lines are left out.
    m_title->setText(m_l10n.text("subtitlesHeader", QString::number(m_model->dialogueCount())));
    const qsizetype selected = m_model->selectedCount();
    m_selected->setVisible(selected > 0);
    m_selected->setText(m_l10n.text("selectedCount", QString::number(selected)));
    // Nothing is selected, so there is nothing to delete.
    m_delete->setEnabled(selected > 0);
    fitHeader();
    // The choice rests on the full model, not the filter, so an empty filter result still shows
    // the list.
    m_body->setCurrentWidget(m_model->rowCount() == 0 ? static_cast<QWidget *>(m_empty) : m_view);
}

void SubtitleListWidget::retranslate()
{
    m_add->setToolTip(m_l10n.text("addSubtitleTooltip"));
    m_add->setAccessibleName(m_l10n.text("addSubtitle"));
    m_selectAll->setToolTip(m_l10n.text("selectAll"));
    m_selectAll->setAccessibleName(m_l10n.text("selectAll"));
    m_delete->setAccessibleName(m_l10n.text("delete"));
    m_follow->setToolTip(m_l10n.text("followPlayback"));
    m_follow->setAccessibleName(m_l10n.text("followPlayback"));
    m_view->setAccessibleName(m_l10n.text("tabList"));
    m_empty->setTexts(m_l10n.text("noSubtitlesTitle"), m_l10n.text("noSubtitlesBody"));
    m_emptyAdd->setText(m_l10n.text("addSubtitle"));
    m_delegate->setCommentLabel(m_l10n.text("commentLine"));
    // The menu exists only after `setQualityChecks`. Its actions are found by object name and
    // given the text for their key.
    if (QMenu *menu = m_problems->menu()) {
        const std::pair<const char *, const char *> texts[]{
            {"problems-only", "onlyProblemLines"},
            {"problems-next", "nextProblem"},
            {"problems-previous", "previousProblem"},
            {"problems-fix-cps", "fixReadingSpeed"},
            {"problems-fix-gap", "fixMinGap"},
            {"problems-close-gaps", "fixCloseGaps"},
        };
        for (const auto &[name, key] : texts) {
            if (auto *action = menu->findChild<QAction *>(QLatin1StringView(name)))
                action->setText(m_l10n.text(key));
        }
    }
    // Forces `refreshProblems` to redo its texts even though the count has not changed.
    m_problemCountShown = -1;
    refreshProblems();
    refreshSummary();
    m_view->viewport()->update();
}

void SubtitleListWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// An out-of-range row gives an empty id.
QString SubtitleListWidget::idAt(int row) const
{
    const QAbstractItemModel *shown = m_view->model();
    if (row < 0 || row >= shown->rowCount())
        return {};
    return shown->index(row, 0).data(SubtitleListModel::IdRole).toString();
}

void SubtitleListWidget::setQualityChecks(QualityChecks *checks)
{
    m_checks = checks;
    m_model->setQualityChecks(checks);
    // After the model, which hears of the same changes queued.
    connect(checks, &QualityChecks::rowsChanged, this, &SubtitleListWidget::refreshProblems,
            Qt::QueuedConnection);
    connect(checks, &QualityChecks::allChanged, this, &SubtitleListWidget::refreshProblems,
            Qt::QueuedConnection);
    // The menu is built before the refresh, which then fits the button with its words.
    buildProblemsMenu();
    refreshProblems();
}

void SubtitleListWidget::buildProblemsMenu()
{
    auto *menu = new QMenu(m_problems);
    menu->setObjectName(QStringLiteral("subtitle-list-problems-menu"));
    // Actions start with empty text, which `retranslate` fills by object name. An action without
    // `run` gets no trigger connection.
    auto add = [this, menu](const char *name, std::function<void()> run) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(QLatin1StringView(name));
        if (run)
            connect(action, &QAction::triggered, this, std::move(run));
        return action;
    };
    QAction *only = add("problems-only", {});
    only->setCheckable(true);
    // The two stay in step both ways; setting the same state again emits no further toggle, so the
    // pair does not loop.
    connect(only, &QAction::toggled, m_problems, &QToolButton::setChecked);
    connect(m_problems, &QToolButton::toggled, only, &QAction::setChecked);
    menu->addSeparator();
    add("problems-next", [this] { m_checks->goToProblem(true); })->setShortcut(Qt::Key_F8);
    add("problems-previous", [this] {
        m_checks->goToProblem(false);
    })->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    menu->addSeparator();
    add("problems-fix-cps", [this] {
        // The fixes act on the selected lines, using the stored quality rules.
        m_editor.extendSelectedForReadingSpeed(m_checks->stored().rules);
    });
    add("problems-fix-gap", [this] {
        m_editor.enforceMinimumGapOnSelected(m_checks->stored().rules.minGap);
    });
    add("problems-close-gaps", [this] {
        const QualityRules &rules = m_checks->stored().rules;
        m_editor.closeSmallGapsOfSelected(rules.closeGapBelow, rules.minGap);
    });
    // The keys are the screen's; shown here so that they can be found.
    for (QAction *action : menu->actions())
        action->setShortcutContext(Qt::WidgetShortcut);
    // Texts for the new actions come from `retranslate`, which finds them now that the menu is
    // set.
    m_problems->setMenu(menu);
    retranslate();
}

void SubtitleListWidget::setOnlyProblems(bool on)
{
    // Nothing happens without quality checks, since no row could then have a problem.
    if (on == m_onlyProblems || (on && !m_checks))
        return;
    m_onlyProblems = on;
    // Keeps the button in step when this is reached other than by the button; its toggled signal
    // returns here and stops at the first test.
    m_problems->setChecked(on);
    // Created on first use. A true bool in HasProblemRole reads as the string "true", so only rows
    // with a problem pass.
    if (on && !m_filter) {
        m_filter = new QSortFilterProxyModel(this);
        m_filter->setFilterRole(SubtitleListModel::HasProblemRole);
        m_filter->setFilterFixedString(QStringLiteral("true"));
    }
    // The filter sits between, and follows the rows at all, only while it is
    // on: following every edit of a 100,000-line list through it would cost
    // more than the list itself. While on, it re-filters the rows whose badge
    // changes (the model tells it), never the whole list.
    if (on)
        m_filter->setSourceModel(m_model);
    // The source is set before the view switches to the filter and cleared only after the view has
    // left it.
    m_view->setModel(on ? static_cast<QAbstractItemModel *>(m_filter) : m_model);
    if (!on && m_filter)
        m_filter->setSourceModel(nullptr);
    // The button stays visible while the filter is on, even at zero problems, so the filter can
    // still be turned off.
    refreshProblems();
}

void SubtitleListWidget::refreshProblems()
{
    if (!m_checks)
        return;
    const int count = m_checks->index().problemLineCount();
    // Hidden when no line has a problem, unless the filter is on.
    m_problems->setVisible(count > 0 || m_onlyProblems);
    // Every edit lands here: the texts change only with the count or the language.
    if (count == m_problemCountShown)
        return;
    m_problemCountShown = count;
    // The accessible name and tooltip keep the full words even when the button shows only the
    // count.
    m_problems->setAccessibleName(m_l10n.text("onlyProblemLines"));
    m_problems->setToolTip(m_l10n.text("onlyProblemLines"));
    fitHeader();
}

bool SubtitleListWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Passed on in every case; the filter only watches.
    if (watched == m_header && event->type() == QEvent::Resize)
        fitHeader();
    return QWidget::eventFilter(watched, event);
}

void SubtitleListWidget::fitHeader()
{
    // Nothing to fit until a problem count has been shown.
    if (!m_problems || m_problemCountShown < 0)
        return;
    const QString count = QString::number(m_problemCountShown);
    // The worded form is set first each time, so the measurement below sees its full width.
    m_problems->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_problems->setText(m_l10n.text("problemsButton", count));
    // The header's layout asks for the whole title and the worded button.
    const int needed = m_header->layout()->sizeHint().width();
    // Example: a header 400 pixels wide that needs 460 switches the button to the warning sign and
    // the bare count.
    if (needed <= m_header->width())
        return;
    // Short of room: the warning sign and the count say it; the tooltip and
    // the accessible name keep the words.
    m_problems->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_problems->setText(count);
}

} // namespace kolvane

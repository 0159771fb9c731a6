/*
 * Builds the strip under the preview: the playhead time, the number of active lines at that time
 * and an add button, in one row inside a horizontal scroll area within a card frame. The tab
 * follows the editor by itself. Playhead moves and document changes both end in refresh(), which
 * rewrites every text and then fixes the scroll area's height to fit. An ActiveLineCounter is
 * rebuilt from the document on each document change and asked for the count at the playhead.
 */
#include "features/preview/preview_tab.h"

#include "common/theme/icons.h"
#include "common/theme/theme_styles.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/preview/preview_time.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kolvane {
namespace {

constexpr int kIconSize = 16;

// The icon is a fixed 16-pixel pixmap taken once, not a QIcon that follows the label's state.
QLabel *statIcon(const char *name)
{
    auto *icon = new QLabel;
    icon->setPixmap(appIcon(QLatin1String(name)).pixmap(kIconSize, kIconSize));
    return icon;
}

} // namespace

PreviewTab::PreviewTab(EditorController &editor, CurrentLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_l10n(l10n)
    , m_timeIcon(statIcon("smart_display"))
    , m_time(new QLabel)
    , m_activeIcon(statIcon("subtitles"))
    , m_active(new QLabel)
    , m_add(new QToolButton)
    , m_row(new QWidget)
    , m_scroll(new QScrollArea)
{
    setObjectName(QStringLiteral("previewTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 12, 0, 0); // 12 under the pane
    auto *box = new QFrame;
    box->setProperty("card", true);
    outer->addWidget(box);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(4, 2, 4, 2);

    auto *stats = new QHBoxLayout(m_row);
    stats->setContentsMargins(8, 4, 4, 4);
    stats->setSpacing(6);
    stats->addWidget(m_timeIcon);
    stats->addWidget(m_time);
    stats->addSpacing(16);
    stats->addWidget(m_activeIcon);
    stats->addWidget(m_active);
    // The stretch pushes the add button to the right edge while the row is narrower than the box.
    stats->addStretch(1);
    stats->addSpacing(16);
    stats->addWidget(m_add);
    QScrollArea *scroll = m_scroll;
    scroll->setWidget(m_row);
    // Resizable lets the row widen to the viewport so the stretch has room; once the row's minimum
    // is wider, the horizontal scroll bar appears.
    scroll->setWidgetResizable(true);
    // Vertical scrolling is never wanted: fitHeight sizes the area to the row.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setFrameShape(QFrame::NoFrame);
    applyThemeStyle(*scroll, ThemeStyle::transparentScroll);
    boxLayout->addWidget(scroll);

    m_add->setObjectName(QStringLiteral("preview-add"));
    m_add->setIcon(appIcon(QStringLiteral("add")));
    m_add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_add->setAutoRaise(true);
    connect(m_add, &QToolButton::clicked, &m_editor, &EditorController::addSubtitle);
    connect(&m_editor, &EditorController::playheadChanged, this, &PreviewTab::setPlayhead);
    connect(&m_editor, &EditorController::changed, this, [this](EditorChanges what) {
        if (what & EditorChange::document) {
            // Only document changes touch the count, and each one builds a new counter from the
            // whole document.
            m_counter = ActiveLineCounter(*m_editor.state().document);
            refresh();
        }
    });
    // A language change rewrites the texts, which can change the row's width and height.
    connect(&m_l10n, &CurrentLocalizations::changed, this, &PreviewTab::refresh);
    // The initial state is read directly, since the signals report only later changes.
    m_playhead = editor.state().playhead;
    m_counter = ActiveLineCounter(*editor.state().document);
    refresh();
    // Fixed vertically: the height is the one fitHeight sets, not what the layout offers.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PreviewTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The viewport width follows the tab's width, and that decides whether the scroll bar's height
    // is added.
    fitHeight();
}

// As high as the row in the current language's font, and the scroll bar's
// height more while the row is wider than the box.
void PreviewTab::fitHeight()
{
    int height = m_row->sizeHint().height();
    // Example: with the row's minimum at 420 px and a 380 px viewport, the scroll bar shows, so
    // its hint height is added.
    if (m_row->minimumSizeHint().width() > m_scroll->viewport()->width())
        height += m_scroll->horizontalScrollBar()->sizeHint().height();
    m_scroll->setFixedHeight(height);
}

void PreviewTab::setPlayhead(std::chrono::microseconds playhead)
{
    // An unchanged playhead skips the relabel and refit.
    if (playhead == m_playhead)
        return;
    m_playhead = playhead;
    refresh();
}

void PreviewTab::refresh()
{
    m_time->setText(formatAssTime(m_playhead));
    // Each accessible name mirrors its label so screen readers hear the current value.
    m_time->setAccessibleName(m_time->text());
    m_active->setText(m_l10n.text("activeCount", QString::number(m_counter.countAt(m_playhead))));
    m_active->setAccessibleName(m_active->text());
    m_add->setText(m_l10n.text("add"));
    m_add->setAccessibleName(m_add->text());
    // New texts can change the row's size, so the height is fitted after every refresh.
    fitHeight();
}

} // namespace kolvane

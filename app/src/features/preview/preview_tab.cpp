#include "features/preview/preview_tab.h"

#include "common/theme/icons.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/preview/preview_time.h"
#include "features/preview/preview_pane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kolvane {

PreviewTab::PreviewTab(EditorController &editor,
                       PreviewPane *pane,
                       CurrentLocalizations &l10n,
                       QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_l10n(l10n)
    , m_pane(pane)
    , m_time(new QLabel)
    , m_active(new QLabel)
    , m_add(new QToolButton)
{
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_pane, 1);
    column->addSpacing(12);
    auto *row = new QWidget;
    auto *stats = new QHBoxLayout(row);
    stats->addWidget(m_time);
    stats->addSpacing(16);
    stats->addWidget(m_active);
    stats->addStretch(1);
    stats->addWidget(m_add);
    auto *scroll = new QScrollArea;
    scroll->setWidget(row);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMaximumHeight(row->sizeHint().height() + 8);
    column->addWidget(scroll);
    m_add->setObjectName(QStringLiteral("preview-add"));
    m_add->setIcon(appIcon(QStringLiteral("add")));
    m_add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_add, &QToolButton::clicked, &m_editor, &EditorController::addSubtitle);
    connect(&m_editor, &EditorController::changed, this, &PreviewTab::refresh);
    connect(&m_l10n, &CurrentLocalizations::changed, this, &PreviewTab::refresh);
    m_playhead = editor.state().playhead;
    refresh();
}

void PreviewTab::setPlayhead(std::chrono::microseconds playhead)
{
    m_playhead = playhead;
    m_pane->setPlayhead(playhead);
    refresh();
}

void PreviewTab::refresh()
{
    m_time->setText(formatAssTime(m_playhead));
    m_time->setAccessibleName(m_time->text());
    m_active->setText(m_l10n.text(
        "activeCount", QString::number(activeLineCount(*m_editor.state().document, m_playhead))));
    m_active->setAccessibleName(m_active->text());
    m_add->setText(m_l10n.text("add"));
    m_add->setAccessibleName(m_add->text());
}

} // namespace kolvane

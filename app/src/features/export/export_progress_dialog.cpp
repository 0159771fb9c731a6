/*
 * Shows a running export and is closed only by the caller. showProgress maps an optional ratio
 * onto a 1000-step bar, or a busy bar while no ratio is known. finish sets m_finished and ends
 * exec. Until then, reject and closeEvent refuse to close the dialog, and the cancel button only
 * calls the callback it was given, so the export must still report its end through finish.
 */
#include "features/export/export_progress_dialog.h"

#include "common/theme/app_theme.h"
#include "common/theme/theme_styles.h"
#include "common/widgets/dialog_title.h"
#include "core/export/hard_burn_plan.h"
#include "core/l10n/app_localizations.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvane {
namespace {

// A ratio of 0.425 becomes 425 of 1000 steps, so the bar moves in tenths of a percent.
constexpr int kBarSteps = 1000;

} // namespace

ExportProgressDialog::ExportProgressDialog(std::function<void()> cancel,
                                           const AppLocalizations &l10n,
                                           QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_bar(new QProgressBar)
    , m_label(new QLabel)
    , m_cancel(new QPushButton(l10n.text("cancel")))
{
    setObjectName(QStringLiteral("export-progress-dialog"));
    setWindowTitle(l10n.text("exporting"));
    setModal(true);
    setMinimumWidth(360);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);
    column->addWidget(dialogTitle(l10n.text("exporting")));

    m_bar->setObjectName(QStringLiteral("export-progress-bar"));
    m_bar->setAccessibleName(l10n.text("exporting"));
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(6);
    applyThemeStyle(*m_bar, ThemeStyle::progressBar);
    column->addWidget(m_bar);
    m_label->setObjectName(QStringLiteral("export-progress-text"));
    QFont small = m_label->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_label->setFont(small);
    m_label->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_label, 0, Qt::AlignLeading | Qt::AlignVCenter);

    auto *buttons = new QDialogButtonBox;
    m_cancel->setObjectName(QStringLiteral("export-progress-cancel"));
    m_cancel->setAccessibleName(l10n.text("cancel"));
    // In RejectRole, but the box's rejected signal is not connected, so a click only runs the
    // lambda below.
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    column->addWidget(buttons);
    // The callback is moved into the lambda; an empty std::function is skipped instead of being
    // called.
    connect(m_cancel, &QPushButton::clicked, this, [cancel = std::move(cancel)] {
        if (cancel)
            cancel();
    });
    // Starts with the busy bar and the label for a default progress.
    showProgress(std::nullopt);
}

void ExportProgressDialog::showProgress(const std::optional<FfmpegProgress> &progress)
{
    // Missing progress is treated as a default FfmpegProgress, which is also what goes to
    // progressLabel.
    const FfmpegProgress shown = progress.value_or(FfmpegProgress{});
    if (shown.ratio <= 0.0) {
        m_bar->setRange(0, 0); // moving, no value
    } else {
        m_bar->setRange(0, kBarSteps);
        // The product is truncated: 0.4257 * 1000 = 425.7 gives 425.
        m_bar->setValue(int(shown.ratio * kBarSteps));
    }
    // Isolated left to right, so "42.5%  1.3x" keeps its order in a
    // right-to-left language while the line still starts on that side.
    m_label->setText(QChar(0x2066) + progressLabel(shown) + QChar(0x2069));
}

void ExportProgressDialog::finish()
{
    m_finished = true;
    // Ends exec with Accepted; m_finished is set first, so reject and closeEvent let the dialog go
    // from here on.
    done(QDialog::Accepted);
}

void ExportProgressDialog::reject()
{
    // Escape does nothing here; the export decides when this closes.
    if (m_finished)
        QDialog::reject();
}

void ExportProgressDialog::closeEvent(QCloseEvent *event)
{
    // An ignored close event keeps the window open.
    if (!m_finished)
        event->ignore();
}

} // namespace kolvane

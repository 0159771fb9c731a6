#pragma once

#include "core/export/export_types.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kolvane {

class AppLocalizations;

// The running export: a bar (moving without a value until a ratio is known),
// "42.5%  1.3x" under it and a cancel button. It closes only when the export
// ends: not by Escape, not from the title bar, not when cancel is pressed.
class ExportProgressDialog : public QDialog
{
    Q_OBJECT
public:
    ExportProgressDialog(std::function<void()> cancel,
                         const AppLocalizations &l10n,
                         QWidget *parent = nullptr);

    void showProgress(const std::optional<FfmpegProgress> &progress);
    // Ends exec(); the only way the dialog closes.
    void finish();

    [[nodiscard]] QProgressBar *bar() const { return m_bar; }
    [[nodiscard]] QLabel *label() const { return m_label; }
    [[nodiscard]] QPushButton *cancelButton() const { return m_cancel; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QProgressBar *m_bar;
    QLabel *m_label;
    QPushButton *m_cancel;
    bool m_finished = false;
};

} // namespace kolvane

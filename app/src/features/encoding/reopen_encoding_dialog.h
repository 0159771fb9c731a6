#pragma once

#include <QByteArray>
#include <QDialog>

#include <optional>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kolvane {

class AppLocalizations;

// Which encoding to read a file in again: a search field over the encodings
// this system decodes (the current one first and marked), and the start of the
// file as the highlighted encoding reads it.
class ReopenEncodingDialog : public QDialog
{
    Q_OBJECT
public:
    // `fileStart`: the first bytes of the file, for the preview.
    ReopenEncodingDialog(const QByteArray &fileStart,
                         const QString &current,
                         const AppLocalizations &l10n,
                         QWidget *parent = nullptr);

    // The highlighted encoding; nothing when the search hides every one.
    [[nodiscard]] std::optional<QString> chosenEncoding() const;
    // The encodings the search leaves, in their order.
    [[nodiscard]] QStringList shownEncodings() const;

    [[nodiscard]] QLineEdit *searchField() const { return m_search; }
    [[nodiscard]] QListWidget *list() const { return m_list; }
    [[nodiscard]] QPlainTextEdit *preview() const { return m_preview; }

    // Shows the dialog for the file at `path`; the chosen encoding, or
    // nothing when dismissed.
    [[nodiscard]] static std::optional<QString>
    ask(QWidget *parent, const QString &path, const QString &current, const AppLocalizations &l10n);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applySearch(const QString &query);
    void showPreview();

    QByteArray m_fileStart;
    QLineEdit *m_search;
    QListWidget *m_list;
    QPlainTextEdit *m_preview;
    QPushButton *m_reopen = nullptr;
};

} // namespace kolvane

#pragma once

#include "common/widgets/font_choice.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

namespace kolvane {

class CurrentLocalizations;
class FontPickerModel;
class FontRowDelegate;
class FontsController;
class FontSampleSource;
class Timers;

// What the font picker uses; every field outlives the picker.
struct FontPickerServices
{
    FontsController &fonts;
    FontSampleSource &samples;
    CurrentLocalizations &l10n;
    Timers &timers;
};

// The list of families to choose from, searchable, with rendered names.
class FontPickerDialog : public QDialog
{
    Q_OBJECT
public:
    FontPickerDialog(const FontPickerServices &services,
                     const QString &currentFamily,
                     QWidget *parent = nullptr);

    [[nodiscard]] const QString &chosenFamily() const { return m_chosen; }
    [[nodiscard]] FontPickerModel *model() const { return m_model; }
    [[nodiscard]] QListView *list() const { return m_list; }

    // Asks before deleting an imported family; the list follows the fonts state.
    void confirmDelete(const QString &family);

signals:
    void familyChosen(const QString &family);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(const QString &family);
    void showResults();

    FontPickerServices m_services;
    FontPickerModel *m_model;
    FontRowDelegate *m_delegate;
    QLineEdit *m_search;
    QListView *m_list;
    QLabel *m_noMatch;
    QStackedWidget *m_body;
    QString m_chosen;
};

// Opens the picker over `parent`: a dialog on a wide window, a sheet over the
// lower part of a narrow one. `onChosen` runs with the family the user picked;
// dismissing calls nothing. Returns the open picker (it deletes itself when
// closed).
FontPickerDialog *showFontPicker(QWidget *parent,
                                 const FontPickerServices &services,
                                 const QString &currentFamily,
                                 std::function<void(const QString &family)> onChosen);

// The picker for callers that wait for the answer (the style pane's font
// field, the edit dialog's Font button): nothing when dismissed.
[[nodiscard]] ShowFontPicker blockingFontPicker(FontPickerServices services);

} // namespace kolvane

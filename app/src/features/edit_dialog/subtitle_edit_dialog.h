#pragma once

#include "common/widgets/font_choice.h"
#include "core/ass/ass_model.h"
#include "core/edit_dialog/edited_text.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QHBoxLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kolvane {

class QualityChecks;

class CurrentLocalizations;
class EditorController;
class FontsController;
class HideTagsController;
class LibassLinePreview;
class SpellingService;
class SubtitleEngine;
class SubtitleTextField;
class Timers;

// What the edit dialog works with.
struct EditDialogServices
{
    EditorController &editor;
    HideTagsController &hideTags;
    CurrentLocalizations &l10n;
    // Both or neither: the live preview of the line. Without them the
    // preview place stays black.
    SubtitleEngine *engine = nullptr;
    Timers *timers = nullptr;
    // None: a list of the shipped families.
    ShowFontPicker pickFont{};
    // The line naming characters no font draws.
    FontsController *fonts = nullptr;
    // The rules the reading speed under the text is measured against.
    const QualityChecks *checks = nullptr;
    // Underlines misspelt words and offers suggestions in the text field.
    SpellingService *spelling = nullptr;
};

// The modal editor of one line: style, times and text, with toolbar buttons
// that wrap the selection in override tags and a switch that hides the
// override blocks while typing. The document changes only on Save.
class SubtitleEditDialog : public QDialog
{
    Q_OBJECT
public:
    SubtitleEditDialog(EditDialogServices services, AssEvent line, QWidget *parent = nullptr);

    // The Color button's swatches that pick at once, and its start colour.
    static const QList<ArgbColor> &colourQuickPicks();
    static constexpr ArgbColor kColourStart = ArgbColor::fromArgb(0xFFFFEB3B);

    // The line the preview shows: the text as it would be saved, the chosen
    // style and the times in the fields.
    [[nodiscard]] AssEvent previewLine() const;
    [[nodiscard]] LibassLinePreview *preview() const { return m_preview; }
    // Under the preview, for the line that names characters no font has.
    [[nodiscard]] QWidget *missingGlyphsSlot() const { return m_missingGlyphsSlot; }

    // Wraps the field's selection in `tag` (the toolbar buttons end here).
    void insertTag(const QString &tag);

private:
    QWidget *buildFields();
    QWidget *buildToolbar();
    // Bold, italic and underline: each wraps the selection or unwraps it.
    void addFormatButtons(QLayout &row);
    QWidget *buildText();
    QWidget *buildPreview();
    // Shows what is wrong with the times; Save waits until both read and the
    // end is not before the start.
    void checkTimes();
    void updatePreview();
    void fillStyles();
    void followHideTags(bool hidden);
    void typed();
    void showText(const ShownText &shown);
    void pickColour();
    void pickFont();
    void save();

    EditDialogServices m_services;
    EditorController &m_editor;
    HideTagsController &m_hideTags;
    const AssEvent m_line;
    EditedText m_text;
    QString m_style;
    bool m_showing = false; // the field changes because of us, not the user
    QComboBox *m_styles = nullptr;
    QLineEdit *m_start = nullptr;
    QLineEdit *m_end = nullptr;
    QLabel *m_timeError = nullptr;
    QPushButton *m_save = nullptr;
    QToolButton *m_hideSwitch = nullptr;
    SubtitleTextField *m_field = nullptr;
    LibassLinePreview *m_preview = nullptr;
    QWidget *m_missingGlyphsSlot = nullptr;
};

// Opens the edit dialog for the line `id` (nothing when there is none) and
// returns at once; the dialog deletes itself when closed.
SubtitleEditDialog *
showSubtitleEditDialog(QWidget *parent, const EditDialogServices &services, const QString &id);

} // namespace kolvane

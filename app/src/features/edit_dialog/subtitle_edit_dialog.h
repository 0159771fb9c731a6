#pragma once

#include "core/ass/ass_model.h"
#include "core/edit_dialog/edited_text.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace kolvane {

class EditorController;
class HideTagsController;

// The modal editor of one line: style, times and text, with toolbar buttons
// that wrap the selection in override tags and a switch that hides the
// override blocks while typing. The document changes only on Save.
class SubtitleEditDialog : public QDialog
{
    Q_OBJECT
public:
    SubtitleEditDialog(EditorController &editor,
                       HideTagsController &hideTags,
                       AssEvent line,
                       QWidget *parent = nullptr);

    // Where the families for the Font button come from; the shipped ones
    // unless set.
    void setFontFamilies(QStringList families) { m_families = std::move(families); }

    // Wraps the field's selection in `tag` (the toolbar buttons end here).
    void insertTag(const QString &tag);

private:
    QWidget *buildFields();
    QWidget *buildToolbar();
    QWidget *buildText();
    void fillStyles();
    void followHideTags(bool hidden);
    void typed();
    void showText(const ShownText &shown);
    void pickColour();
    void pickFont();
    void save();

    EditorController &m_editor;
    HideTagsController &m_hideTags;
    const AssEvent m_line;
    EditedText m_text;
    QString m_style;
    QStringList m_families;
    bool m_showing = false; // the field changes because of us, not the user
    QComboBox *m_styles = nullptr;
    QLineEdit *m_start = nullptr;
    QLineEdit *m_end = nullptr;
    QToolButton *m_hideSwitch = nullptr;
    QPlainTextEdit *m_field = nullptr;
};

// Opens the edit dialog for the line `id` (nothing when there is none) and
// returns at once; the dialog deletes itself when closed.
SubtitleEditDialog *showSubtitleEditDialog(QWidget *parent,
                                           EditorController &editor,
                                           HideTagsController &hideTags,
                                           const QString &id);

} // namespace kolvane

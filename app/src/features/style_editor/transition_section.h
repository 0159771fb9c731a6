/*
 * Declares the widget that edits the entrance and exit transitions of the selected lines. A
 * TransitionDraft holds the pending choices and the controls are redrawn from it. The accessors
 * hand the draft and the four controls to outside code.
 */
#pragma once

#include "core/style_editor/transition_draft.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace kolvane {

class CurrentLocalizations;
class EditorController;

// The entrance and exit effects of the selected lines: choices are kept in a
// draft and written by the apply button as one undo step.
class TransitionSection : public QWidget
{
    Q_OBJECT
public:
    TransitionSection(EditorController &editor,
                      const CurrentLocalizations &l10n,
                      QWidget *parent = nullptr);

    // The controls are created by the section and placed in its layout, which makes the section
    // their Qt parent.
    [[nodiscard]] const TransitionDraft &draft() const { return m_draft; }
    [[nodiscard]] QComboBox *entrance() const { return m_in; }
    [[nodiscard]] QComboBox *exit() const { return m_out; }
    [[nodiscard]] QSlider *entranceSlider() const { return m_inSlider; }
    [[nodiscard]] QSlider *exitSlider() const { return m_outSlider; }

private:
    // Both builders return a control with no parent; adding it to the constructor's layout makes
    // this section its parent.
    QComboBox *makePresetBox(const QString &id, const QList<TransitionPreset> &choices);
    QSlider *makeDurationSlider(const QString &id);
    void followEditor();
    void refresh();
    void retranslate();
    void apply();

    EditorController &m_editor;
    const CurrentLocalizations &m_l10n;
    // Reloaded by followEditor, changed by each control's handler and read by apply and refresh.
    TransitionDraft m_draft;
    QLabel *m_title;
    QLabel *m_inLabel;
    QLabel *m_inMsLabel;
    QLabel *m_inMsValue;
    QLabel *m_outLabel;
    QLabel *m_outMsLabel;
    QLabel *m_outMsValue;
    QComboBox *m_in;
    QComboBox *m_out;
    QSlider *m_inSlider;
    QSlider *m_outSlider;
    QLabel *m_forcedFade;
    QPushButton *m_apply;
};

} // namespace kolvane

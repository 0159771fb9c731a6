#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace kolvane {

class CurrentLocalizations;
class EditorController;
class MessageBars;
class PresetStrip;
class StyleSheetModel;
class ToggleSwitch;
struct StylePreset;
struct StyleSheetView;

// The top of the style pane: what the edits go to. The title with the count
// of selected lines, the hint shown while no line is selected, the presets,
// "Apply to all subtitles" and the active style with "New style".
class StyleTargetSection : public QWidget
{
    Q_OBJECT
public:
    StyleTargetSection(EditorController &editor,
                       StyleSheetModel &model,
                       MessageBars &messages,
                       const CurrentLocalizations &l10n,
                       QWidget *parent = nullptr);

    void newStyle();
    void refresh();

signals:
    // The model's "apply to all" flag changed: the other sections show
    // other values now.
    void applyToAllChanged();

private:
    QWidget *buildHeader();
    QWidget *buildApplyToAll();
    QWidget *buildActiveStyle();
    void refreshActiveStyle(const StyleSheetView &view);
    void choosePreset(const StylePreset &preset);
    void retranslate();

    EditorController &m_editor;
    StyleSheetModel &m_model;
    MessageBars &m_messages;
    const CurrentLocalizations &m_l10n;
    QLabel *m_title = nullptr;
    QLabel *m_selected = nullptr;
    QWidget *m_lockedHint = nullptr;
    PresetStrip *m_presets = nullptr;
    QLabel *m_applyLabel = nullptr;
    QLabel *m_applyHint = nullptr;
    ToggleSwitch *m_applySwitch = nullptr;
    QLabel *m_activeLabel = nullptr;
    QComboBox *m_activeStyle = nullptr;
    QPushButton *m_newStyle = nullptr;
};

} // namespace kolvane

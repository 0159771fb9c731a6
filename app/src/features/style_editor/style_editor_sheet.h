#pragma once

#include "core/fonts/font_registry.h"
#include "core/style_editor/style_sheet_model.h"
#include "features/style_editor/font_choice.h"

#include <QFrame>
#include <QHash>
#include <QList>

#include <functional>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kolvane {

class AlignmentField;
class ColorStrip;
class EditorController;
class MessageBars;
class PresetStrip;
class StyleSliderRow;
class ToggleSwitch;
class TransitionSection;

// What the style pane works with.
struct StyleEditorServices
{
    EditorController &editor;
    MessageBars &messages;
    // None: a list of the shipped families.
    ShowFontPicker pickFont{};
    // The family that draws a font: the font itself, a metric-compatible
    // stand-in, or nothing when the font is missing. None: nothing is known
    // yet, so no font is flagged as missing.
    std::function<std::optional<FamilyMatch>(const QString &family)> fontMatch{};
    // None: the editor's font import.
    std::function<std::optional<QString>()> importFont{};
};

// The style pane: edits the look of the selected lines (as override tags) or,
// with "Apply to all subtitles", the style of the first selected line.
class StyleEditorSheet : public QFrame
{
    Q_OBJECT
public:
    enum class Tab { text, stroke, shadow, background };

    explicit StyleEditorSheet(StyleEditorServices services, QWidget *parent = nullptr);
    ~StyleEditorSheet() override;

    [[nodiscard]] const StyleSheetModel &model() const { return m_model; }
    [[nodiscard]] Tab tab() const { return m_tab; }
    void setTab(Tab tab);
    [[nodiscard]] TransitionSection *transitions() const { return m_transitions; }

    // Runs the font picker, then the import: the two font actions.
    void openPicker();
    void pickFont();
    void newStyle();
    // The missing-font mark follows the fonts; call when they change.
    void refreshFontWarning();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildApplyToAll();
    QWidget *buildActiveStyle();
    QWidget *buildTabs();
    QWidget *buildTabPage(Tab tab);
    QWidget *buildFormatToggles();
    QWidget *buildFontField();
    QWidget *buildMargins();
    QWidget *hintRow(const QString &name, const char *key);
    StyleSliderRow *addSlider(const char *id);
    ColorStrip *addStrip(const QString &id, const char *labelKey, LineProperty property);
    void refresh();
    void retranslate();
    void choosePreset(const StylePreset &preset);

    StyleEditorServices m_services;
    StyleSheetModel m_model;
    Tab m_tab = Tab::text;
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
    QList<QPushButton *> m_tabButtons;
    QList<QWidget *> m_pages;
    QWidget *m_strokeHint = nullptr;
    QLabel *m_boxLabel = nullptr;
    ToggleSwitch *m_boxSwitch = nullptr;
    QWidget *m_boxHint = nullptr;
    QHash<QString, ColorStrip *> m_strips;
    QHash<QString, LineProperty> m_stripProperties;
    QHash<QString, StyleSliderRow *> m_sliders;
    QList<QToolButton *> m_formats;
    QLabel *m_fontLabel = nullptr;
    QLabel *m_fontMissing = nullptr;
    QLineEdit *m_font = nullptr;
    QToolButton *m_fontImport = nullptr;
    AlignmentField *m_alignment = nullptr;
    QList<QLabel *> m_marginLabels;
    QList<QLineEdit *> m_margins;
    TransitionSection *m_transitions = nullptr;
};

} // namespace kolvane

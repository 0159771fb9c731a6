#pragma once

#include "core/ass/line_property.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace kolvane {

class ColorStrip;
class CurrentLocalizations;
class EditorController;
class StyleSheetModel;
class StyleSliderRow;
class ToggleSwitch;

// The tabs of the style pane that colour the text: Text, Stroke, Shadow and
// Background, each a colour row and a size slider. Background also turns the
// style's opaque box on and off.
class StyleColourTabs : public QWidget
{
    Q_OBJECT
public:
    enum class Tab { text, stroke, shadow, background };

    StyleColourTabs(EditorController &editor,
                    StyleSheetModel &model,
                    const CurrentLocalizations &l10n,
                    QWidget *parent = nullptr);

    [[nodiscard]] Tab tab() const { return m_tab; }
    void setTab(Tab tab);
    void refresh();

private:
    QWidget *buildBar();
    QWidget *buildPage(Tab tab);
    QHBoxLayout *buildBoxSwitch();
    ColorStrip *addStrip(const QString &id, const char *labelKey, LineProperty property);
    StyleSliderRow *addSlider(const char *id);
    void retranslate();

    StyleSheetModel &m_model;
    const CurrentLocalizations &m_l10n;
    Tab m_tab = Tab::text;
    QList<QPushButton *> m_tabButtons;
    QList<QWidget *> m_pages;
    QWidget *m_strokeHint = nullptr;
    QLabel *m_boxLabel = nullptr;
    ToggleSwitch *m_boxSwitch = nullptr;
    QWidget *m_boxHint = nullptr;
    QHash<QString, ColorStrip *> m_strips;
    QHash<QString, LineProperty> m_stripProperties;
    QHash<QString, StyleSliderRow *> m_sliders;
};

} // namespace kolvane

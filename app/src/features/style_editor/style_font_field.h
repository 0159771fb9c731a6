#pragma once

#include "common/widgets/font_choice.h"
#include "core/fonts/font_registry.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kolvane {

class CurrentLocalizations;
class EditorController;
class MessageBars;
class StyleSheetModel;

// How the font field finds and adds fonts.
struct StyleFontServices
{
    ShowFontPicker pickFont;
    // The family that draws a font: the font itself, a metric-compatible
    // stand-in, or nothing when the font is missing. None: nothing is known
    // yet, so no font is flagged as missing.
    std::function<std::optional<FamilyMatch>(const QString &family)> fontMatch;
    std::function<std::optional<QString>()> importFont;
};

// "Font": the shown family, marked when it is missing or drawn by a stand-in.
// A click, Enter or Space opens the font picker; the button beside imports a
// font file.
class StyleFontField : public QWidget
{
    Q_OBJECT
public:
    StyleFontField(EditorController &editor,
                   StyleSheetModel &model,
                   MessageBars &messages,
                   const CurrentLocalizations &l10n,
                   StyleFontServices services,
                   QWidget *parent = nullptr);
    ~StyleFontField() override;

    void openPicker();
    void importFont();
    // The missing-font mark follows the fonts; call when they change.
    void refreshWarning();
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMatch(const QString &font);
    void retranslate();

    StyleSheetModel &m_model;
    MessageBars &m_messages;
    const CurrentLocalizations &m_l10n;
    StyleFontServices m_services;
    QLabel *m_label;
    QLabel *m_missing;
    QLineEdit *m_field;
    QToolButton *m_import;
};

} // namespace kolvane

#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kolvane {

class AlignmentField;
class CurrentLocalizations;
class EditorController;
class MessageBars;
class StyleFontField;
class StyleSheetModel;
class StyleSliderRow;
struct StyleFontServices;

// The shape of the text, under the colour tabs: bold, italic, underline and
// strike-out, spacing, scale and rotation, the font, the alignment and the
// margins.
class LineLookSection : public QWidget
{
    Q_OBJECT
public:
    LineLookSection(EditorController &editor,
                    StyleSheetModel &model,
                    MessageBars &messages,
                    const CurrentLocalizations &l10n,
                    StyleFontServices fonts,
                    QWidget *parent = nullptr);
    ~LineLookSection() override;

    [[nodiscard]] StyleFontField *fontField() const { return m_font; }
    void refresh();

private:
    QWidget *buildFormatToggles();
    QWidget *buildMargins();
    void retranslate();

    StyleSheetModel &m_model;
    const CurrentLocalizations &m_l10n;
    QList<QToolButton *> m_formats;
    QList<StyleSliderRow *> m_sliders;
    StyleFontField *m_font = nullptr;
    AlignmentField *m_alignment = nullptr;
    QList<QLabel *> m_marginLabels;
    QList<QLineEdit *> m_margins;
};

} // namespace kolvane

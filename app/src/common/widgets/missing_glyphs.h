#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;

namespace kolvane {

class CurrentLocalizations;
class FontsController;

// The warning under a text that has characters no font can draw: an icon and
// "Blank in preview and export: " with the characters, at most two lines.
// Hidden while the list is empty.
class MissingGlyphs : public QWidget
{
    Q_OBJECT
public:
    explicit MissingGlyphs(CurrentLocalizations &l10n, QWidget *parent = nullptr);

    void setCharacters(const QStringList &characters);
    // Shows the characters of `text()` that the scanned fonts cannot draw;
    // `text` is read again whenever the fonts change and on refresh().
    // For the line edit dialog:
    //     auto *warning = new MissingGlyphs(l10n);
    //     warning->watch(fonts, [edit] { return edit->toPlainText(); });
    //     connect(edit, &QPlainTextEdit::textChanged, warning, &MissingGlyphs::refresh);
    void watch(FontsController &fonts, std::function<QString()> text);
    void refresh();
    [[nodiscard]] const QStringList &characters() const { return m_characters; }
    [[nodiscard]] QString text() const;

private:
    CurrentLocalizations &m_l10n;
    FontsController *m_fonts = nullptr;
    std::function<QString()> m_source;
    QStringList m_characters;
    QLabel *m_icon;
    QLabel *m_text;
};

} // namespace kolvane

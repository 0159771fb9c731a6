#pragma once

#include <QWidget>

class QHBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;

namespace kolvane {

class AppBarTitle;
class CurrentLocalizations;
class EditorController;
class HistoryController;

// Undo and redo, enabled while the history has a step to go to.
class UndoRedoButtons : public QWidget
{
    Q_OBJECT
public:
    UndoRedoButtons(EditorController &editor,
                    HistoryController &history,
                    const CurrentLocalizations &l10n,
                    QWidget *parent = nullptr);

    [[nodiscard]] QToolButton *undoButton() const { return m_undo; }
    [[nodiscard]] QToolButton *redoButton() const { return m_redo; }

private:
    void refresh();

    HistoryController &m_history;
    QToolButton *m_undo;
    QToolButton *m_redo;
};

// The editor's app bar: title, undo/redo, add, export video, choose video,
// import/export ASS (in the overflow menu while compact); in the menu export
// SRT and WebVTT, reopen with another encoding, language, clear and about.
class EditorAppBar : public QWidget
{
    Q_OBJECT
public:
    EditorAppBar(EditorController &editor,
                 HistoryController &history,
                 const CurrentLocalizations &l10n,
                 QWidget *parent = nullptr);

    void setCompact(bool compact);
    [[nodiscard]] bool isCompact() const { return m_compact; }
    // The export video buttons are shown only while an export flow is there.
    void setExportVideoAvailable(bool available);

    [[nodiscard]] AppBarTitle *title() const { return m_title; }
    // The overflow menu's entries for the current width, by value.
    [[nodiscard]] QStringList overflowValues() const;
    void chooseOverflow(const QString &value);
    // Saving and the recent files, at the top of the overflow menu.
    void addFileEntries(QMenu &menu);

signals:
    void exportVideoRequested();
    void languageRequested();
    void clearRequested();
    void aboutRequested();
    void preferencesRequested();
    void checkSpellingRequested();
    void spellingLanguageRequested();
    void reopenEncodingRequested();

private:
    void buildOverflow();
    void refreshVisibility();

    EditorController &m_editor;
    const CurrentLocalizations &m_l10n;
    QHBoxLayout *m_row;
    AppBarTitle *m_title;
    QToolButton *m_exportVideoIcon;
    QPushButton *m_exportVideoTonal;
    QToolButton *m_import;
    QToolButton *m_exportAss;
    QToolButton *m_overflow;
    QMenu *m_menu;
    bool m_compact = false;
    bool m_exportVideoAvailable = false;
};

} // namespace kolvane

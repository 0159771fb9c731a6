#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStackedWidget;
class QToolButton;

namespace kolvane {

class CurrentLocalizations;
class EditorController;
class ElidedLabel;
class EmptyState;
class ListFollower;
class MessageBars;
class QualityChecks;
class SubtitleListModel;
class SubtitleListView;
class SubtitleRowDelegate;

// The list pane: a header with the counts and the add, select-all and delete
// buttons over the painted list of lines (or a placeholder when there are
// none). It keeps no state of its own: it follows the editor and calls its
// commands.
class SubtitleListWidget : public QWidget
{
    Q_OBJECT
public:
    SubtitleListWidget(EditorController &editor,
                       CurrentLocalizations &l10n,
                       MessageBars &messages,
                       QWidget *parent = nullptr);

    // Where the characters that no font can draw come from; without it no row
    // shows a warning.
    void setMissingGlyphs(std::function<QList<char32_t>(const QString &lineText)> missingIn);

    // Badges, the problem count and its filter and fixes; without it the list
    // shows no problems.
    void setQualityChecks(QualityChecks *checks);
    // Only the lines with a quality problem are listed while this is on.
    void setOnlyProblems(bool on);
    [[nodiscard]] bool onlyProblems() const { return m_onlyProblems; }
    [[nodiscard]] QToolButton *problemsButton() const { return m_problems; }

    [[nodiscard]] SubtitleListModel *model() const { return m_model; }
    [[nodiscard]] SubtitleListView *view() const { return m_view; }
    [[nodiscard]] ListFollower *follower() const { return m_follower; }

signals:
    // Long press or edit button: the screen opens the edit dialog for the line.
    void editRequested(const QString &id);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QWidget *buildHeader();
    [[nodiscard]] QWidget *buildEmptyState();
    void refreshSummary();
    void retranslate();
    [[nodiscard]] QString idAt(int row) const;

    EditorController &m_editor;
    CurrentLocalizations &m_l10n;
    MessageBars &m_messages;
    SubtitleListModel *m_model;
    SubtitleRowDelegate *m_delegate;
    SubtitleListView *m_view;
    ElidedLabel *m_title = nullptr;
    QLabel *m_selected = nullptr;
    QToolButton *m_add = nullptr;
    QToolButton *m_selectAll = nullptr;
    QToolButton *m_delete = nullptr;
    QToolButton *m_follow = nullptr;
    ListFollower *m_follower = nullptr;
    EmptyState *m_empty = nullptr;
    QPushButton *m_emptyAdd = nullptr;
    QStackedWidget *m_body = nullptr;
    void buildProblemsMenu();
    void refreshProblems();
    // The problems button shows its word only where the title keeps its room.
    void fitHeader();
    QualityChecks *m_checks = nullptr;
    QToolButton *m_problems = nullptr;
    QSortFilterProxyModel *m_filter = nullptr;
    bool m_onlyProblems = false;
    int m_problemCountShown = -1; // the count the button's texts show
    QWidget *m_header = nullptr;
};

} // namespace kolvane

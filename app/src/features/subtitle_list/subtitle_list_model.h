#pragma once

#include "core/ass/ass_model.h"
#include "core/editor/editor_state.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>

#include <functional>
#include <memory>

namespace kolvane {

class CurrentLocalizations;
class EditorController;
class AssDocument;
struct LineListStep;
class QualityChecks;
struct Problem;

// The editor's lines as list rows, one per line in document order. Follows
// the editor with row-level signals only: an edit of one line is one
// dataChanged for its row, a playhead tick is nothing. Row texts are built
// when a row is asked for, never for the whole list.
class SubtitleListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TimingRole,     // "0:00:01.00 → 0:00:03.50 • Default"
        SelectedRole,   // bool
        CommentRole,    // bool: a Comment line, not shown by renderers
        MissingRole,    // the undrawable characters, space separated; empty for none
        MissingTextRole, // the whole warning text, empty for none
        ProblemRole,     // the worst quality problem as a short text, empty for none
        HasProblemRole,  // bool
        FindMatchRole,   // bool: the line holds a match of the open find
    };
    using MissingGlyphs = std::function<QList<char32_t>(const QString &lineText)>;

    SubtitleListModel(EditorController &editor,
                      const CurrentLocalizations &l10n,
                      QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // Without a source no row has a warning.
    void setMissingGlyphs(MissingGlyphs missingIn);
    [[nodiscard]] bool hasMissingGlyphs() const { return bool(m_missingIn); }
    // Where the rows' quality problems come from; without it no row has one.
    void setQualityChecks(const QualityChecks *checks);

    // The lines the find dialog marks; only rows that change are repainted.
    void setFindMatches(const QSet<QString> &ids);

    [[nodiscard]] const AssEvent &lineAt(int row) const { return m_rows[row]; }
    // Lines that renderers show; comment lines do not count.
    [[nodiscard]] qsizetype dialogueCount() const { return m_dialogueCount; }
    [[nodiscard]] qsizetype selectedCount() const { return m_selectedList.size(); }
    // The row of line `id`, or -1.
    [[nodiscard]] int rowOf(const QString &id) const;

signals:
    // The line count, the dialogue count or the selection count changed.
    void summaryChanged();

private:
    void follow(EditorChanges what);
    void applyLines(const std::shared_ptr<const AssDocument> &document);
    void applyStep(const LineListStep &step, const AssEventList &after);
    void applySelection(const QStringList &selected);
    void emitRowsChanged(QList<int> rows, const QList<int> &roles);
    void retranslate();
    [[nodiscard]] QString missingIn(const AssEvent &line) const;
    [[nodiscard]] QString accessibleDescription(const AssEvent &line) const;
    [[nodiscard]] static qsizetype
    dialogueIn(const AssEventList &lines, qsizetype first, qsizetype last);

    EditorController &m_editor;
    const CurrentLocalizations &m_l10n;
    AssEventList m_rows;
    qsizetype m_dialogueCount = 0;
    // While a diff is applied: the rows before it, and whether the count of
    // dialogue lines must be taken afresh.
    AssEventList m_before;
    bool m_adoptWhole = false;
    bool m_recount = false;
    QStringList m_selectedList;
    QSet<QString> m_selected;
    // Built on demand and dropped when rows move, so edits that keep the rows
    // in place never pay for it.
    mutable QHash<QString, int> m_rowOfId;
    mutable bool m_rowOfIdValid = false;
    MissingGlyphs m_missingIn;
    mutable QHash<QString, QString> m_missingCache;
    QString m_emptyText;
    const QualityChecks *m_checks = nullptr;
    [[nodiscard]] QList<Problem> problemsOf(int row) const;
    [[nodiscard]] QString problemText(const Problem &problem) const;
    QSet<QString> m_findMatches;
};

} // namespace kolvane

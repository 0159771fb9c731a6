/*
 * Mirrors the editor's document as list rows and keeps the view in step with as few signals as it
 * can. follow takes each editor change. applyLines diffs the old rows against the new event list
 * and replays each step as matching begin/end row signals, and applySelection signals only rows
 * whose selection changed. m_dialogueCount, the number of non-comment lines, is adjusted step by
 * step. summaryChanged is emitted when the line, dialogue or selection count differs. Problems,
 * find matches and missing-glyph texts are extra roles; rowOf relies on a lazily rebuilt hash from
 * id to row.
 */
#include "features/subtitle_list/subtitle_list_model.h"

#include "core/checks/quality_checks.h"

#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/subtitle_list/line_list_diff.h"
#include "core/subtitle_list/subtitle_row_text.h"

#include <algorithm>

namespace kolvane {
namespace {

// Past this many separate runs one signal over the span is cheaper for the view.
constexpr qsizetype kMaxSignalRuns = 64;
// The cache of warning texts is keyed by line text; a bound keeps a long
// session from growing it without end.
constexpr qsizetype kMaxCachedTexts = 200'000;

// A selection change touches these roles: the check box, the selected flag, and the accessible
// description, which names the selected state.
const QList<int> kSelectionRoles{
    Qt::CheckStateRole, SubtitleListModel::SelectedRole, Qt::AccessibleDescriptionRole};

} // namespace

SubtitleListModel::SubtitleListModel(EditorController &editor,
                                     const CurrentLocalizations &l10n,
                                     QObject *parent)
    : QAbstractListModel(parent)
    , m_editor(editor)
    , m_l10n(l10n)
    , m_emptyText(l10n.text("emptyText"))
{
    // The model starts with the document as it is now; follow handles only later changes.
    m_rows = editor.state().document->events();
    // On an empty list last is -1, the loop does not run and the count is 0.
    m_dialogueCount = dialogueIn(m_rows, 0, m_rows.size() - 1);
    m_selectedList = editor.state().selectedIds;
    m_selected = QSet<QString>(m_selectedList.begin(), m_selectedList.end());
    connect(&editor, &EditorController::changed, this, &SubtitleListModel::follow);
    connect(&l10n, &CurrentLocalizations::changed, this, &SubtitleListModel::retranslate);
}

int SubtitleListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

Qt::ItemFlags SubtitleListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

QVariant SubtitleListModel::data(const QModelIndex &index, int role) const
{
    // ParentIsInvalid rejects child indexes, since the list is flat.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AssEvent &line = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return subtitle_row::title(line, m_emptyText);
    case Qt::AccessibleDescriptionRole:
        return accessibleDescription(line);
    case Qt::CheckStateRole:
        return m_selected.contains(line.id()) ? Qt::Checked : Qt::Unchecked;
    case IdRole:
        return line.id();
    case TimingRole:
        return subtitle_row::timing(line);
    case SelectedRole:
        return m_selected.contains(line.id());
    case CommentRole:
        return line.isComment();
    case MissingRole:
        return missingIn(line);
    case FindMatchRole:
        return m_findMatches.contains(line.id());
    case MissingTextRole: {
        const QString missing = missingIn(line);
        return missing.isEmpty() ? QString() : m_l10n.text("missingGlyphs", missing);
    }
    case ProblemRole: {
        const QList<Problem> problems = problemsOf(index.row());
        // Only the first problem is shown in the row; the tooltip lists them all.
        return problems.isEmpty() ? QString() : problemText(problems.first());
    }
    case HasProblemRole:
        // The same guard as in problemsOf: no badge while the checks count a different number of
        // rows.
        return m_checks && m_checks->index().rowCount() == m_rows.size()
               && m_checks->index().hasProblems(index.row());
    case Qt::ToolTipRole: {
        QStringList texts;
        for (const Problem &problem : problemsOf(index.row()))
            texts.append(problemText(problem));
        return texts.isEmpty() ? QVariant() : QVariant(texts.join(u'\n'));
    }
    default:
        return {};
    }
}

bool SubtitleListModel::setData(const QModelIndex &index, const QVariant &, int role)
{
    // The value is ignored: any check state change toggles the line's selection.
    if (role != Qt::CheckStateRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    // The box mirrors the selection: any change of it is a toggle there.
    m_editor.select(m_rows[index.row()].id(), true);
    return true;
}

void SubtitleListModel::setMissingGlyphs(MissingGlyphs missingIn)
{
    m_missingIn = std::move(missingIn);
    // The cache is keyed by text alone, so results from the old function must not be reused.
    m_missingCache.clear();
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {MissingRole, MissingTextRole});
}

void SubtitleListModel::follow(EditorChanges what)
{
    // Only document and selection changes matter here; others, such as playback, are ignored.
    if (!(what & (EditorChange::document | EditorChange::selection)))
        return;
    const EditorState &state = m_editor.state();
    // The counts are taken before the change and compared after it to decide on summaryChanged.
    const qsizetype lines = m_rows.size();
    const qsizetype dialogue = m_dialogueCount;
    const qsizetype selected = m_selectedList.size();
    // The document is applied first, so rowOf in applySelection sees the new rows.
    if (what & EditorChange::document)
        applyLines(state.document);
    if (what & EditorChange::selection)
        applySelection(state.selectedIds);
    if (lines != m_rows.size() || dialogue != m_dialogueCount || selected != m_selectedList.size())
        emit summaryChanged();
}

void SubtitleListModel::applyLines(const std::shared_ptr<const AssDocument> &document)
{
    const AssEventList &after = document->events();
    const QList<LineListStep> steps = diffLineLists(m_rows, after);
    const auto structural = std::count_if(steps.begin(), steps.end(), [](const LineListStep &s) {
        return s.kind != LineListStep::Kind::change;
    });
    // With at most one structural step the rows can take the document's own
    // list as a whole at that step: no copy of 100,000 handles per edit.
    m_adoptWhole = structural <= 1;
    // The old rows are kept during the steps so that change steps can count the dialogue their
    // lines had before.
    m_before = m_rows;
    m_recount = false;
    for (const LineListStep &step : steps)
        applyStep(step, after);
    // Rows end up equal to the document's list whatever the steps did, and the old copy is
    // released.
    m_rows = after;
    m_before = {};
    // A change step without a source row cannot be counted by difference, so the whole list is
    // counted again.
    if (m_recount)
        m_dialogueCount = dialogueIn(m_rows, 0, m_rows.size() - 1);
}

void SubtitleListModel::applyStep(const LineListStep &step, const AssEventList &after)
{
    const int first = int(step.first);
    const int last = int(step.last);
    switch (step.kind) {
    case LineListStep::Kind::remove:
        beginRemoveRows({}, first, last);
        // The removed lines are counted while the rows still hold them.
        m_dialogueCount -= dialogueIn(m_rows, first, last);
        if (m_adoptWhole)
            m_rows = after;
        else
            m_rows.remove(first, last - first + 1);
        m_rowOfIdValid = false;
        endRemoveRows();
        break;
    case LineListStep::Kind::insert:
        beginInsertRows({}, first, last);
        if (m_adoptWhole) {
            m_rows = after;
        } else {
            // Default events open the gap and are then replaced by the new lines at the same
            // indexes of `after`, because earlier steps already gave the rows the new positions
            // before this one.
            m_rows.insert(first, last - first + 1, AssEvent());
            for (int r = first; r <= last; ++r)
                m_rows.replace(r, after[r]);
        }
        // The inserted lines are counted after they are in the rows.
        m_dialogueCount += dialogueIn(m_rows, first, last);
        m_rowOfIdValid = false;
        endInsertRows();
        break;
    case LineListStep::Kind::move: {
        // Qt counts the destination before the removal.
        const int destination = step.to > first ? int(step.to) + 1 : int(step.to);
        // A move step moves exactly one row, first.
        beginMoveRows({}, first, first, {}, destination);
        if (m_adoptWhole)
            m_rows = after;
        else
            m_rows.move(first, step.to);
        m_rowOfIdValid = false;
        endMoveRows();
        break;
    }
    case LineListStep::Kind::change:
        // Change steps come last, when the rows already have the new order.
        if (step.from >= 0) {
            // Example: new rows 3–4 that came from old rows 7–8 add the dialogue count of new 3–4
            // and subtract that of old 7–8.
            m_dialogueCount += dialogueIn(after, first, last)
                               - dialogueIn(m_before, step.from, step.from + last - first);
        } else {
            m_recount = true;
        }
        // If the rows already share the document's data, an adopt-whole step took it earlier.
        if (!m_rows.isSharedWith(after))
            m_rows = after;
        emit dataChanged(index(first), index(last));
        break;
    case LineListStep::Kind::reset:
        beginResetModel();
        m_rows = after;
        m_dialogueCount = dialogueIn(m_rows, 0, m_rows.size() - 1);
        m_rowOfIdValid = false;
        m_missingCache.clear();
        endResetModel();
        break;
    }
}

void SubtitleListModel::applySelection(const QStringList &selected)
{
    QSet<QString> now(selected.begin(), selected.end());
    QList<int> rows;
    // Only the symmetric difference of the old and new selection is signalled; ids without a row
    // give -1, which emitRowsChanged drops.
    for (const QString &id : std::as_const(m_selected)) {
        if (!now.contains(id))
            rows.append(rowOf(id));
    }
    for (const QString &id : std::as_const(now)) {
        if (!m_selected.contains(id))
            rows.append(rowOf(id));
    }
    m_selectedList = selected;
    m_selected = std::move(now);
    emitRowsChanged(std::move(rows), kSelectionRoles);
}

void SubtitleListModel::setQualityChecks(const QualityChecks *checks)
{
    m_checks = checks;
    if (!checks)
        return;
    const QList<int> roles{ProblemRole, HasProblemRole, Qt::ToolTipRole};
    // Queued: the checks follow the editor before this model has taken the
    // new rows, and their row numbers count in the new document.
    connect(
        checks,
        &QualityChecks::rowsChanged,
        this,
        [this, roles](const QList<int> &rows) {
            QList<int> inRange = rows;
            // The queued signal can arrive after the rows have shrunk again, so rows past the end
            // are dropped.
            inRange.removeIf([this](int row) { return row >= m_rows.size(); });
            emitRowsChanged(std::move(inRange), roles);
        },
        Qt::QueuedConnection);
    connect(
        checks,
        &QualityChecks::allChanged,
        this,
        [this, roles] {
            if (!m_rows.isEmpty())
                emit dataChanged(index(0), index(int(m_rows.size()) - 1), roles);
        },
        Qt::QueuedConnection);
}

QList<Problem> SubtitleListModel::problemsOf(int row) const
{
    // Until the checks and the rows agree on the document, no badge is better
    // than another line's.
    if (!m_checks || m_checks->index().rowCount() != m_rows.size()
        || !m_checks->index().hasProblems(row))
        return {};
    return m_checks->index().problemsAt(row);
}

QString SubtitleListModel::problemText(const Problem &problem) const
{
    // Characters per second keep one decimal, other values are truncated: 17.46 gives "17.5",
    // 1200.7 gives "1200".
    const QString value = problem.kind == ProblemKind::cps ? QString::number(problem.value, 'f', 1)
                                                           : QString::number(qint64(problem.value));
    switch (problem.kind) {
    case ProblemKind::overlap:
        return m_l10n.text("problemOverlap", value);
    case ProblemKind::cps:
        return m_l10n.text("problemCps", value);
    case ProblemKind::minDuration:
        return m_l10n.text("problemMinDuration", value);
    case ProblemKind::charsPerLine:
        return m_l10n.text("problemCharsPerLine", value);
    case ProblemKind::lines:
        return m_l10n.text("problemLines", value);
    case ProblemKind::gap:
        return m_l10n.text("problemGap", value);
    case ProblemKind::maxDuration:
        return m_l10n.text("problemMaxDuration", value);
    }
    // A kind outside the listed cases gives an empty text.
    return {};
}

void SubtitleListModel::setFindMatches(const QSet<QString> &ids)
{
    // Equal sets emit nothing.
    if (ids == m_findMatches)
        return;
    QList<int> rows;
    for (const QString &id : std::as_const(m_findMatches)) {
        if (!ids.contains(id))
            rows.append(rowOf(id));
    }
    for (const QString &id : ids) {
        if (!m_findMatches.contains(id))
            rows.append(rowOf(id));
    }
    m_findMatches = ids;
    emitRowsChanged(std::move(rows), {FindMatchRole});
}

void SubtitleListModel::emitRowsChanged(QList<int> rows, const QList<int> &roles)
{
    // Ids that had no row show up as -1.
    rows.removeAll(-1);
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    QList<std::pair<int, int>> runs;
    for (const int row : std::as_const(rows)) {
        // Neighbouring and repeated rows merge into runs: 3, 4, 4, 7 gives (3, 4) and (7, 7).
        if (!runs.isEmpty() && runs.last().second >= row - 1)
            runs.last().second = row;
        else
            runs.append({row, row});
    }
    if (runs.size() > kMaxSignalRuns)
        runs = {{runs.first().first, runs.last().second}};
    for (const auto &[first, last] : std::as_const(runs))
        emit dataChanged(index(first), index(last), roles);
}

void SubtitleListModel::retranslate()
{
    m_emptyText = m_l10n.text("emptyText");
    // All roles are signalled, because the title and the accessible texts both use localised text.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

int SubtitleListModel::rowOf(const QString &id) const
{
    // The hash is rebuilt on the first lookup after a structural step; for a repeated id, the
    // later row wins.
    if (!m_rowOfIdValid) {
        m_rowOfId.clear();
        m_rowOfId.reserve(m_rows.size());
        for (int row = 0; row < m_rows.size(); ++row)
            m_rowOfId.insert(m_rows[row].id(), row);
        m_rowOfIdValid = true;
    }
    // An id not in the rows gives -1.
    return m_rowOfId.value(id, -1);
}

QString SubtitleListModel::missingIn(const AssEvent &line) const
{
    if (!m_missingIn)
        return {};
    const auto cached = m_missingCache.constFind(line.text());
    if (cached != m_missingCache.cend())
        return *cached;
    // At the bound the whole cache is dropped rather than trimmed entry by entry.
    if (m_missingCache.size() >= kMaxCachedTexts)
        m_missingCache.clear();
    const QString missing = subtitle_row::missingCharacters(m_missingIn(line.text()));
    m_missingCache.insert(line.text(), missing);
    return missing;
}

QString SubtitleListModel::accessibleDescription(const AssEvent &line) const
{
    QStringList parts{subtitle_row::timing(line)};
    if (line.isComment())
        parts.append(m_l10n.text("commentLine"));
    if (m_selected.contains(line.id()))
        parts.append(m_l10n.text("selectedState"));
    const QString missing = missingIn(line);
    if (!missing.isEmpty())
        parts.append(m_l10n.text("missingGlyphs", missing));
    // The parts are timing, then comment, selected and missing glyphs, each only when it applies.
    return parts.join(QStringLiteral(", "));
}

qsizetype SubtitleListModel::dialogueIn(const AssEventList &lines, qsizetype first, qsizetype last)
{
    qsizetype count = 0;
    // Both bounds are included.
    for (qsizetype row = first; row <= last; ++row)
        count += lines[row].isComment() ? 0 : 1;
    return count;
}

} // namespace kolvane

#pragma once

#include "core/editor/editor_state.h"
#include "core/subtitle_list/playback_follow.h"

#include <QObject>
#include <QString>

namespace kolvane {

class EditorController;
class SubtitleListModel;
class SubtitleListView;

// Keeps the list's rows in view of what happens elsewhere: the current line
// while playing (unless the user scrolled in the last three seconds or
// turned it off), and a line selected on the timeline.
class ListFollower : public QObject
{
    Q_OBJECT
public:
    ListFollower(EditorController &editor, SubtitleListModel &model, SubtitleListView &view);

    [[nodiscard]] PlaybackFollow &playback() { return m_follow; }

private:
    void followEditor(EditorChanges what);
    void followPlayhead(Microseconds position);
    void showSelection();
    void show(int row);

    EditorController &m_editor;
    SubtitleListModel &m_model;
    SubtitleListView &m_view;
    PlaybackFollow m_follow;
    RowsByStart m_rows;
    bool m_rowsStale = true;
    qsizetype m_selectedCount = 0;
    QString m_lastSelected;
};

} // namespace kolvane

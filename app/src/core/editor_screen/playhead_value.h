#pragma once

#include <QObject>

#include <chrono>

namespace kolvane {

// The playhead as the preview, the playback controls and the timeline watch
// it. The screen keeps it equal to the editor's playhead, so playback moves
// only these panes instead of every watcher of the editor state.
class PlayheadValue : public QObject
{
    Q_OBJECT
public:
    explicit PlayheadValue(std::chrono::microseconds value, QObject *parent = nullptr)
        : QObject(parent)
        , m_value(value)
    {}

    [[nodiscard]] std::chrono::microseconds value() const { return m_value; }
    void setValue(std::chrono::microseconds value)
    {
        if (value == m_value)
            return;
        m_value = value;
        emit changed(value);
    }

signals:
    void changed(std::chrono::microseconds value);

private:
    std::chrono::microseconds m_value;
};

} // namespace kolvane

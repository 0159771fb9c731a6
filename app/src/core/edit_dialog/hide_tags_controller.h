#pragma once

#include <QObject>

namespace kolvane {

class Preferences;

inline constexpr const char *kHideTagsPreference = "editDialog.hideTags";

// Whether the edit dialog shows line texts with their override blocks hidden.
// Remembered across runs; a preferences store that cannot be read or written
// only costs the memory, never the switch itself.
class HideTagsController : public QObject
{
    Q_OBJECT
public:
    // `preferences` may be null (no store); it must outlive the controller.
    explicit HideTagsController(Preferences *preferences, QObject *parent = nullptr);

    [[nodiscard]] bool state() const { return m_hidden; }
    void set(bool hidden);

signals:
    void changed(bool hidden);

private:
    Preferences *m_preferences;
    bool m_hidden = false;
};

} // namespace kolvane

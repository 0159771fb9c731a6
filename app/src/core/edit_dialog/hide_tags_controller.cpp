/*
 * Holds the hide-tags switch: it starts from the stored preference, false when there is no store
 * or no stored value, and each set call writes the value back, even when it did not change.
 */
#include "core/edit_dialog/hide_tags_controller.h"

#include "core/storage/preferences.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(logHideTags, "kolvane.hidetags")

namespace kolvane {

HideTagsController::HideTagsController(Preferences *preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
{
    if (m_preferences)
        m_hidden = m_preferences->boolean(QString::fromLatin1(kHideTagsPreference)).value_or(false);
}

void HideTagsController::set(bool hidden)
{
    if (hidden != m_hidden) {
        m_hidden = hidden;
        emit changed(m_hidden);
    }
    // A failed write is only logged, and the in-memory switch and the signal have already changed
    // by then.
    if (m_preferences
        && !m_preferences->setBoolean(QString::fromLatin1(kHideTagsPreference), hidden))
        qCWarning(logHideTags) << "hide tags preference not stored";
}

} // namespace kolvane

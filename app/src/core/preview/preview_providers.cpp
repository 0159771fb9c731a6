/*
 * Reads the approximate-subtitles preference once and holds the preview's font configuration for
 * listeners.
 */
#include "core/preview/preview_providers.h"

#include "core/storage/preferences.h"

namespace kolvane {

PreviewForceApproximate::PreviewForceApproximate(const Preferences *preferences)
    : m_value(preferences && preferences->boolean(QString::fromLatin1(kKey)).value_or(false))
{}

void PreviewConfProvider::setValue(std::optional<PreviewConf> value)
{
    // Equal values, two absent ones included, emit nothing.
    if (value == m_value)
        return;
    m_value = std::move(value);
    emit changed(m_value);
}

} // namespace kolvane

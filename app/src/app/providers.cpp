#include "app/providers.h"

namespace kolvane {

Providers::Providers(Setup setup)
    : m_boxes(std::move(setup.boxes))
    , m_channels(setup.channels)
    , m_preferences(setup.preferences ? std::move(setup.preferences)
                                      : [] { return Preferences::openDefault(); })
    , m_windowTitle([this] { return std::make_unique<WindowTitle>(*m_channels); })
    , m_localeController([this] { return std::make_unique<LocaleController>(preferences()); })
    , m_appLocalizations([this, systemLocales = std::move(setup.systemLocales)] {
        return std::make_unique<CurrentLocalizations>(localeController(), systemLocales);
    })
{}

Providers::~Providers() = default;

} // namespace kolvane

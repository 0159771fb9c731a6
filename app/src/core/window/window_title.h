#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kolvane {

class MethodChannels;

inline constexpr const char *kWindowChannel = "kolvane/window";
inline constexpr const char *kDefaultWindowTitle = "Kolvane - Simple Subtitle Editor";

// The title that names the video being subtitled.
[[nodiscard]] QString windowTitleFor(const std::optional<QString> &videoPath);
// `title` with the mark of unsaved changes in front when `modified`.
[[nodiscard]] QString markModified(const QString &title, bool modified);

// Asks the host to show `title` on the main window. A host without a handler
// leaves the title as it is and logs nothing; an error answer is logged.
// `done` (optional) runs once the host has answered.
class WindowTitle
{
public:
    explicit WindowTitle(MethodChannels &channels);
    void set(const QString &title, std::function<void()> done = {});

private:
    MethodChannels &m_channels;
};

} // namespace kolvane

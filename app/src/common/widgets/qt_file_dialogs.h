#pragma once

#include "core/editor/editor_services.h"

namespace kolvane {

// The editor's file dialogs on the platform's own dialogs, opened over the
// active window.
class QtFileDialogs final : public FileDialogs
{
public:
    [[nodiscard]] std::optional<QString> openSubtitleFile() override;
    [[nodiscard]] std::optional<QString> openVideoFile() override;
    [[nodiscard]] std::optional<QString> openFontFile() override;
    [[nodiscard]] std::optional<QString>
    saveFile(const QString &title, const QString &suggestedName, const QByteArray &bytes) override;
};

} // namespace kolvane

#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace kolvane {

class Preferences;

// The user's choice of approximate subtitles over the video. Read once; a
// missing store, a missing key or an unreadable value all mean false.
class PreviewForceApproximate
{
public:
    explicit PreviewForceApproximate(const Preferences *preferences);
    [[nodiscard]] bool value() const { return m_value; }

    static constexpr const char *kKey = "preview.forceApproximate";

private:
    bool m_value = false;
};

// The font configuration the preview renders with, once it is known.
struct PreviewConf
{
    QString path;
    qint64 revision = 0;
    friend bool operator==(const PreviewConf &, const PreviewConf &) = default;
};

// Holds the current configuration and tells its listeners when it changes;
// the application root feeds it from the fonts state.
class PreviewConfProvider : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] const std::optional<PreviewConf> &value() const { return m_value; }
    void setValue(std::optional<PreviewConf> value);

signals:
    void changed(const std::optional<kolvane::PreviewConf> &value);

private:
    std::optional<PreviewConf> m_value;
};

} // namespace kolvane

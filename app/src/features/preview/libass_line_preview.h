#pragma once

#include "core/ass/ass_model.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace kolvane {

class ApproximateSubtitleRenderer;
class SubtitleEngine;
class SubtitleImage;
class TimerHandle;
class Timers;

// One line, rendered on its own through the engine's detached context, in
// the script's shape; the approximate output when asked for or when the
// engine has failed.
class LibassLinePreview : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDebounce{30};

    LibassLinePreview(SubtitleEngine &engine, Timers &timers, QWidget *parent = nullptr);
    ~LibassLinePreview() override;

    // A different text, duration or style re-renders after 30 ms.
    void setLine(const AssEvent &line, const AssStyle &style, const AssScriptInfo &info);
    void setForceApproximate(bool on);
    void request(QSize pixelSize);

    [[nodiscard]] double aspect() const;
    [[nodiscard]] bool approximated() const;
    [[nodiscard]] SubtitleImage *image() const { return m_image; }
    [[nodiscard]] QSize requestedSize() const { return m_requested; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void chooseOutput();

    SubtitleEngine &m_engine;
    Timers &m_timers;
    std::optional<AssEvent> m_line;
    AssStyle m_style;
    AssScriptInfo m_info;
    bool m_forceApproximate = false;
    QSize m_requested{0, 0};
    qint64 m_generation = 0;
    std::unique_ptr<TimerHandle> m_debounce;
    SubtitleImage *m_image;
    ApproximateSubtitleRenderer *m_approximate;
};

} // namespace kolvane

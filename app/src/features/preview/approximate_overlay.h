#pragma once

#include "core/ass/ass_model.h"
#include "core/preview/approximate_layout.h"

#include <QWidget>

#include <chrono>
#include <memory>

class QLabel;

namespace kolvane {

class CurrentLocalizations;

// Draws one line with its style through the toolkit's own text layout.
class ApproximateSubtitleRenderer : public QWidget
{
    Q_OBJECT
public:
    explicit ApproximateSubtitleRenderer(QWidget *parent = nullptr);
    void setLine(const AssEvent &line, const AssStyle &style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<std::pair<AssEvent, AssStyle>> m_line;
    ParseCache m_parses; // playback repaints the same few lines
};

// The approximate subtitles over the video at the playhead, with the chip
// that warns they may differ from the export.
class ApproximateOverlay : public QWidget
{
    Q_OBJECT
public:
    ApproximateOverlay(CurrentLocalizations &l10n, QWidget *parent = nullptr);

    void setDocument(std::shared_ptr<const AssDocument> document);
    void setPlayhead(std::chrono::microseconds playhead);
    [[nodiscard]] QLabel *chip() const { return m_chip; }
    // The line drawn now, if any.
    [[nodiscard]] std::optional<AssEvent> shownLine() const { return m_shown; }
    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void retranslate();

    CurrentLocalizations &m_l10n;
    std::shared_ptr<const AssDocument> m_document;
    std::chrono::microseconds m_playhead{0};
    std::optional<AssEvent> m_shown;
    bool m_off = false;   // hidden on purpose: nothing is looked up
    bool m_stale = false; // the playhead or document moved meanwhile
    ApproximateSubtitleRenderer *m_renderer;
    QLabel *m_chip;
};

} // namespace kolvane

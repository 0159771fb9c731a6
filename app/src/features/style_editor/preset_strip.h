#pragma once

#include "core/ass/ass_presets.h"

#include <QAbstractButton>
#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace kolvane {

class CurrentLocalizations;

// The preset's name in the current language, or its id when it has none.
[[nodiscard]] QString presetName(const StylePreset &preset, const CurrentLocalizations &l10n);

// One preset: a 64 by 48 tile with a painted "Aa" sample in the preset's look,
// and its name under it on up to two lines. A long name widens the chip up to
// kMaxWidth before it wraps, so names are read whole rather than cut.
class PresetChip : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kTileWidth = 64;
    static constexpr int kTileHeight = 48;
    static constexpr int kMaxWidth = 104;

    PresetChip(StylePreset preset, const CurrentLocalizations &l10n, QWidget *parent = nullptr);
    [[nodiscard]] const StylePreset &preset() const { return m_preset; }
    [[nodiscard]] QSize sizeHint() const override;
    void retranslate();
    // The name as drawn: one or two lines, the second elided only when even
    // two lines of kMaxWidth cannot hold it.
    [[nodiscard]] const QStringList &nameLines() const { return m_nameLines; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintSample(QPainter &painter, const QRectF &tile) const;
    [[nodiscard]] QFont nameFont() const;

    StylePreset m_preset;
    const CurrentLocalizations &m_l10n;
    QStringList m_nameLines;
    int m_nameWidth = 0;
};

// "Presets" and one sideways-scrolling row of the ten built-in presets.
class PresetStrip : public QWidget
{
    Q_OBJECT
public:
    explicit PresetStrip(const CurrentLocalizations &l10n, QWidget *parent = nullptr);
    void setLive(bool live);
    [[nodiscard]] const QList<PresetChip *> &chips() const { return m_chips; }

signals:
    void chosen(const kolvane::StylePreset &preset);

private:
    void retranslate();

    const CurrentLocalizations &m_l10n;
    QLabel *m_label;
    QList<PresetChip *> m_chips;
};

} // namespace kolvane

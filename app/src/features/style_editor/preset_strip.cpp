/*
 * Draws the preset row of the style pane. Each PresetChip paints a grey tile with an "Aa" sample
 * in its preset's fill, outline, shadow or box, and puts its localised name below the tile.
 * retranslate measures the name, wraps it to two lines when it is wider than kMaxWidth, and fixes
 * the chip's size from that measurement. PresetStrip makes one chip for each entry of
 * StylePreset::all(), lays them out in a row that scrolls sideways, and re-emits a chip's click as
 * chosen with that chip's preset.
 */
#include "features/style_editor/preset_strip.h"

#include "common/theme/app_theme.h"
#include "core/l10n/current_localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace kolvane {
namespace {

// The pixel gap between the tile and the name below it.
constexpr int kNameGap = 4;
constexpr int kSampleSize = 22;

QColor qColour(ArgbColor colour)
{
    // Alpha is carried through, so a translucent preset colour also paints translucent.
    return QColor::fromRgba(colour.toArgb());
}

// `name` broken where its script allows into at most two lines of `width`.
QStringList wrappedName(const QString &name, const QFont &font, int width)
{
    QTextLayout layout(name, font);
    QTextOption option;
    // Lines break at spaces, and inside a word only when the word alone is too wide, so names in
    // scripts without spaces still wrap.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // On the second pass the rest of the name starts at this line; a name that would need
        // three lines keeps its first line whole and has everything after it elided onto one line.
        if (lines.size() == 1) {
            // The rest goes on the second line, cut only if it still overflows.
            const QString rest = name.mid(line.textStart()).trimmed();
            lines << QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        // trimmed drops the space left over at the break.
        lines << name.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// The width of the widest line of `lines`.
int widthOf(const QStringList &lines, const QFont &font)
{
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    return widest;
}

} // namespace

QString presetName(const StylePreset &preset, const CurrentLocalizations &l10n)
{
    // The key is converted because text takes a char pointer, which stays valid only while key
    // lives.
    const QByteArray key = preset.nameKey().toLatin1();
    const QString name = l10n.text(key.constData());
    // Without a text the lookup gives the key back.
    return name.isEmpty() || name == preset.nameKey() ? preset.id : name;
}

PresetChip::PresetChip(StylePreset preset, const CurrentLocalizations &l10n, QWidget *parent)
    : QAbstractButton(parent)
    , m_preset(std::move(preset))
    , m_l10n(l10n)
{
    setObjectName(QStringLiteral("preset-") + m_preset.id);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    retranslate();
}

QFont PresetChip::nameFont() const
{
    QFont small = font();
    // The name is drawn at 85% of the chip's font size.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    return small;
}

QSize PresetChip::sizeHint() const
{
    // Two lines, with room for scripts whose fallback fonts stand taller than
    // the UI font; every chip has the same height so the row stays even.
    const int lines = QFontMetrics(nameFont()).height() * 5 / 2;
    // The chip is never narrower than the 64 px tile; a wider name widens it up to the cap.
    return {std::max(kTileWidth, m_nameWidth), kTileHeight + kNameGap + lines};
}

void PresetChip::retranslate()
{
    const QString name = presetName(m_preset, m_l10n);
    setText(name);
    setToolTip(name);
    setAccessibleName(name);
    const QFont small = nameFont();
    const int natural = QFontMetrics(small).horizontalAdvance(name);
    // A name 90 px wide stays on one line and makes the chip 90 wide; one 150 px wide wraps at
    // 104.
    m_nameLines = natural <= kMaxWidth ? QStringList{name} : wrappedName(name, small, kMaxWidth);
    m_nameWidth = std::min(kMaxWidth, widthOf(m_nameLines, small));
    // The size is fixed so the layout never stretches the chip. m_nameWidth has to be set first,
    // because sizeHint reads it.
    setFixedSize(sizeHint());
    update();
}

void PresetChip::paintEvent(QPaintEvent *)
{
    const AppThemeData &theme = AppTheme::dark();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.4);
    // The tile is centred in a chip that may be wider than the tile, and the 0.5 offsets put the 1
    // px pen on pixel centres.
    const qreal left = (width() - kTileWidth) / 2.0;
    const QRectF tile(left + 0.5, 0.5, kTileWidth - 1, kTileHeight - 1);
    // A mid-grey tile: both the white and the black looks stay readable.
    painter.setPen(QPen(hasFocus() ? theme.primary : theme.outline, hasFocus() ? 2 : 1));
    // Hover shading shows only on an enabled chip.
    painter.setBrush(underMouse() && isEnabled() ? theme.sampleTileHover : theme.sampleTile);
    painter.drawRoundedRect(tile, 10, 10);
    paintSample(painter, tile);

    painter.setFont(nameFont());
    painter.setPen(palette().color(QPalette::WindowText));
    // The name box fills the space below the tile; the joined newline makes drawText put the
    // second line under the first.
    const QRect nameRect(0, kTileHeight + kNameGap, width(), height() - kTileHeight - kNameGap);
    painter.drawText(
        nameRect, Qt::AlignHCenter | Qt::AlignTop, m_nameLines.join(QLatin1Char('\n')));
}

void PresetChip::paintSample(QPainter &painter, const QRectF &tile) const
{
    QFont sample = font();
    sample.setPixelSize(kSampleSize);
    sample.setWeight(m_preset.bold ? QFont::ExtraBold : QFont::DemiBold);
    const QString text = QStringLiteral("Aa");
    const QFontMetricsF metrics(sample);
    // The baseline sits (ascent − descent) / 2 below the centre, which centres the ink: ascent 20
    // and descent 5 put it 7.5 px down.
    const QPointF origin(tile.center().x() - metrics.horizontalAdvance(text) / 2,
                         tile.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    QPainterPath path;
    path.addText(origin, sample, text);

    // The box look fills a rounded rectangle in the outline colour, padded 6 px across and 4 px
    // down, behind the text, and draws neither shadow nor outline.
    if (m_preset.box) {
        const QRectF box = path.boundingRect().adjusted(-6, -4, 6, 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(qColour(m_preset.outlineColour));
        painter.drawRoundedRect(box, 3, 3);
    } else {
        if (m_preset.shadow > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(qColour(m_preset.backColour));
            // The shadow is the text shape offset by the shadow value on both axes and filled with
            // the back colour.
            painter.drawPath(path.translated(m_preset.shadow, m_preset.shadow));
        }
        if (m_preset.outline > 0) {
            // The outline is clamped to 1–4 and then scaled by 1.5, so 0.5 gives 1.5 px and 10
            // gives 6 px. The pen is centred on the path, and the fill drawn afterwards covers its
            // inner half.
            const double width = std::clamp(m_preset.outline, 1.0, 4.0) * 1.5;
            painter.setPen(QPen(qColour(m_preset.outlineColour),
                                width,
                                Qt::SolidLine,
                                Qt::RoundCap,
                                Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
        }
    }
    // The fill goes last, over the shadow and the outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColour(m_preset.primaryColour));
    painter.drawPath(path);
}

PresetStrip::PresetStrip(const CurrentLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , m_l10n(l10n)
    , m_label(new QLabel)
{
    setObjectName(QStringLiteral("preset-strip"));
    auto *row = new QWidget;
    auto *chips = new QHBoxLayout(row);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(8);
    for (const StylePreset &preset : StylePreset::all()) {
        auto *chip = new PresetChip(preset, m_l10n);
        connect(chip, &PresetChip::clicked, this, [this, chip] { emit chosen(chip->preset()); });
        chips->addWidget(chip);
        m_chips.append(chip);
    }
    chips->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("preset-scroll"));
    scroll->setWidget(row);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The height leaves room for the horizontal scroll bar, so when the bar appears it neither
    // covers the chips nor changes the layout.
    scroll->setFixedHeight(row->sizeHint().height()
                           + scroll->horizontalScrollBar()->sizeHint().height() + 2);
    // With both backgrounds unfilled, the pane shows through behind the chips.
    scroll->viewport()->setAutoFillBackground(false);
    row->setAutoFillBackground(false);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(m_label);
    column->addWidget(scroll);
    connect(&m_l10n, &CurrentLocalizations::changed, this, &PresetStrip::retranslate);
    retranslate();
}

// Only the chips change; the "Presets" label stays enabled.
void PresetStrip::setLive(bool live)
{
    for (PresetChip *chip : std::as_const(m_chips))
        chip->setEnabled(live);
}

void PresetStrip::retranslate()
{
    m_label->setText(m_l10n.text("stylePresets"));
    for (PresetChip *chip : std::as_const(m_chips))
        chip->retranslate();
}

} // namespace kolvane

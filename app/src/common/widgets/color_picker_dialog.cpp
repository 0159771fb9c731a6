/*
 * Implements an HSV colour picker made of three painted widgets that share the picker's state.
 * ColourArea and ColourBar read m_h, m_s, m_v and m_a directly and write them only through
 * changeHsva, which repaints all three and emits colourChanged; setColour changes the state
 * without emitting. ColorPickerDialog keeps m_latest and the hex field in step with that signal.
 * It sets m_result only on Select or a swatch click, so result() stays empty after Cancel or
 * closing. pickColor runs the dialog modally and returns that result.
 */
#include "common/widgets/color_picker_dialog.h"

#include "common/theme/app_theme.h"
#include "common/widgets/swatch.h"
#include "core/l10n/app_localizations.h"
#include "core/style_editor/hex_colour.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace kolvane {
namespace {

// Height of the saturation-value area; its width is HsvColourPicker::kWidth.
constexpr int kAreaHeight = 170;
constexpr int kBarHeight = 18;
// One arrow press moves a value by 2 % of its range, so 50 presses cross it.
constexpr double kKeyStep = 0.02;
// Margin around the area's gradient that leaves room for the handle when it sits on an edge.
constexpr double kInset = 9;

// A grey checkerboard of 6 px cells that shows through the transparent end of the opacity
// gradient. Each row starts at column y % 2, so the dark cells alternate from row to row.
void paintChecker(QPainter &painter, const QRectF &rect)
{
    constexpr int cell = 6;
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, QColor(0xCC, 0xCC, 0xCC));
    for (int y = 0; y * cell < rect.height(); ++y) {
        for (int x = (y % 2); x * cell < rect.width(); x += 2)
            painter.fillRect(QRectF(rect.left() + x * cell, rect.top() + y * cell, cell, cell),
                             QColor(0x88, 0x88, 0x88));
    }
    painter.restore();
}

// A black ring with a thinner white ring on top, so the handle stays visible on both light and
// dark colours.
void paintHandle(QPainter &painter, const QPointF &at, qreal radius)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(at, radius, radius);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawEllipse(at, radius, radius);
}

// Maps a position to [0, 1]. The length is floored at 1 so a collapsed widget cannot divide by
// zero. Example: 141 of 282 gives 0.5, and -5 gives 0.
double fraction(double position, double length)
{
    return std::clamp(position / std::max(1.0, length), 0.0, 1.0);
}

} // namespace

// The saturation (across) and value (up) of the current hue.
class ColourArea : public QWidget
{
public:
    explicit ColourArea(HsvColourPicker &picker)
        : m_picker(picker)
    {
        setFixedSize(HsvColourPicker::kWidth, kAreaHeight);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::CrossCursor);
    }

protected:
    // Three layers inside a rounded clip: the pure hue, then white fading out from left to right
    // (saturation), then black growing from top to bottom (value).
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r = field();
        QPainterPath clip;
        clip.addRoundedRect(r, 6, 6);
        painter.setClipPath(clip);
        painter.fillRect(r, QColor::fromHsvF(float(m_picker.m_h), 1, 1));
        QLinearGradient white(r.topLeft(), r.topRight());
        white.setColorAt(0, Qt::white);
        white.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillRect(r, white);
        QLinearGradient black(r.topLeft(), r.bottomLeft());
        black.setColorAt(0, QColor(0, 0, 0, 0));
        black.setColorAt(1, Qt::black);
        painter.fillRect(r, black);
        painter.setClipping(false);
        // Saturation runs across and value runs upward, so v = 1 sits at the top. The handle grows
        // by one pixel while the area has focus.
        paintHandle(
            painter,
            {r.left() + m_picker.m_s * r.width(), r.top() + (1 - m_picker.m_v) * r.height()},
            hasFocus() ? 8 : 7);
    }
    void mousePressEvent(QMouseEvent *event) override { pick(event->position()); }
    void mouseMoveEvent(QMouseEvent *event) override { pick(event->position()); }
    // Left and Right change saturation, Up and Down change value; any other key goes to QWidget so
    // that focus keys still work.
    void keyPressEvent(QKeyEvent *event) override
    {
        double s = m_picker.m_s;
        double v = m_picker.m_v;
        switch (event->key()) {
        case Qt::Key_Left:
            s -= kKeyStep;
            break;
        case Qt::Key_Right:
            s += kKeyStep;
            break;
        case Qt::Key_Up:
            v += kKeyStep;
            break;
        case Qt::Key_Down:
            v -= kKeyStep;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
        }
        // Values are clamped to [0, 1], and hue and alpha are kept. changeHsva emits even when the
        // value is already at its limit.
        m_picker.changeHsva(
            m_picker.m_h, std::clamp(s, 0.0, 1.0), std::clamp(v, 0.0, 1.0), m_picker.m_a);
    }

private:
    // The gradient, inset so that the handle stays whole at the edges.
    [[nodiscard]] QRectF field() const
    {
        return QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
    }
    // With the 300 px width, the field is 282 px wide. A press 141 px right of its left edge gives
    // s = 0.5; y is inverted so that the top gives v = 1.
    void pick(QPointF at)
    {
        const QRectF r = field();
        m_picker.changeHsva(m_picker.m_h,
                            fraction(at.x() - r.left(), r.width()),
                            1 - fraction(at.y() - r.top(), r.height()),
                            m_picker.m_a);
    }
    HsvColourPicker &m_picker;
};

// A horizontal bar for the hue or the opacity.
class ColourBar : public QWidget
{
public:
    ColourBar(HsvColourPicker &picker, bool opacity)
        : m_picker(picker)
        , m_opacity(opacity)
    {
        setFixedSize(HsvColourPicker::kWidth, kBarHeight + 6);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The bar is inset by half its height on each side, so the handle's centre runs from 9 to
        // width − 9. The clip widens it back to the full width with round ends.
        const QRectF bar(kBarHeight / 2.0, 3, width() - kBarHeight, kBarHeight);
        QPainterPath clip;
        clip.addRoundedRect(bar.adjusted(-kBarHeight / 2.0, 0, kBarHeight / 2.0, 0),
                            kBarHeight / 2.0,
                            kBarHeight / 2.0);
        painter.setClipPath(clip);
        QLinearGradient gradient(bar.topLeft(), bar.topRight());
        if (m_opacity) {
            paintChecker(painter, clip.boundingRect());
            const QColor solid
                = QColor::fromHsvF(float(m_picker.m_h), float(m_picker.m_s), float(m_picker.m_v));
            QColor clear = solid;
            clear.setAlpha(0);
            gradient.setColorAt(0, clear);
            gradient.setColorAt(1, solid);
        } else {
            // Seven stops at hue 0, 1/6 … 1. The last stop uses i % 6 = 0, so the bar ends in the
            // same red it starts with.
            for (int i = 0; i <= 6; ++i)
                gradient.setColorAt(i / 6.0, QColor::fromHsvF(float(i % 6) / 6.0f, 1, 1));
        }
        painter.fillRect(clip.boundingRect(), gradient);
        painter.setClipping(false);
        // The handle's position along the bar is the opacity or the hue, each in [0, 1].
        const double at = m_opacity ? m_picker.m_a : m_picker.m_h;
        paintHandle(painter,
                    {bar.left() + at * bar.width(), bar.center().y()},
                    hasFocus() ? kBarHeight / 2.0 + 1 : kBarHeight / 2.0 - 1);
    }
    void mousePressEvent(QMouseEvent *event) override { pick(event->position().x()); }
    void mouseMoveEvent(QMouseEvent *event) override { pick(event->position().x()); }
    void keyPressEvent(QKeyEvent *event) override
    {
        // The comparison flips the direction in a right-to-left bar. The picker sets left to
        // right, so here Right moves forward.
        const bool forward
            = (event->key() == Qt::Key_Right) != (layoutDirection() == Qt::RightToLeft);
        if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
            QWidget::keyPressEvent(event);
            return;
        }
        set(std::clamp(value() + (forward ? kKeyStep : -kKeyStep), 0.0, 1.0));
    }

private:
    [[nodiscard]] double value() const { return m_opacity ? m_picker.m_a : m_picker.m_h; }
    // Uses the same inset as paintEvent, so a press lands on the value under the handle.
    void pick(double x) { set(fraction(x - kBarHeight / 2.0, width() - kBarHeight)); }
    void set(double value)
    {
        if (m_opacity)
            m_picker.changeHsva(m_picker.m_h, m_picker.m_s, m_picker.m_v, value);
        else
            m_picker.changeHsva(std::min(value, 0.9999), m_picker.m_s, m_picker.m_v, m_picker.m_a);
    }
    HsvColourPicker &m_picker;
    bool m_opacity;
};

HsvColourPicker::HsvColourPicker(ArgbColor start, QWidget *parent)
    : QWidget(parent)
    , m_area(new ColourArea(*this))
    , m_hue(new ColourBar(*this, false))
    , m_opacity(new ColourBar(*this, true))
{
    // The gradients run left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    // The object names identify the three parts, for example in tests.
    m_area->setObjectName(QStringLiteral("color-picker-area"));
    m_hue->setObjectName(QStringLiteral("color-picker-hue"));
    m_opacity->setObjectName(QStringLiteral("color-picker-opacity"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(m_area);
    column->addWidget(m_hue);
    column->addWidget(m_opacity);
    // Shows the start colour without emitting colourChanged.
    setColour(start);
}

ArgbColor HsvColourPicker::colour() const
{
    // Converts the stored HSV floats through QColor into an ARGB value.
    const QColor colour = QColor::fromHsvF(float(m_h), float(m_s), float(m_v), float(m_a));
    return ArgbColor::fromArgb(colour.rgba());
}

void HsvColourPicker::setColour(ArgbColor colour)
{
    const QColor c = QColor::fromRgba(colour.toArgb());
    float h = 0, s = 0, v = 0, a = 0;
    // For achromatic colours getHsvF reports a hue of -1, which the next step handles.
    c.getHsvF(&h, &s, &v, &a);
    // Greys have no hue of their own: keep the one shown.
    m_h = h < 0 ? m_h : h;
    m_s = s;
    m_v = v;
    m_a = a;
    // Repaints the three parts as well, since their painting reads the state just replaced.
    update();
    m_area->update();
    m_hue->update();
    m_opacity->update();
}

void HsvColourPicker::changeHsva(double h, double s, double v, double a)
{
    m_h = h;
    m_s = s;
    m_v = v;
    m_a = a;
    m_area->update();
    m_hue->update();
    m_opacity->update();
    // Emits on every call, even when nothing changed, so listeners must tolerate repeats.
    emit colourChanged(colour());
}

ColorPickerDialog::ColorPickerDialog(const AppLocalizations &l10n,
                                     ArgbColor start,
                                     const QList<ArgbColor> &quickPicks,
                                     QWidget *parent)
    : QDialog(parent)
    , m_picker(new HsvColourPicker(start))
    , m_hex(new QLineEdit(hexColourText(start)))
{
    setObjectName(QStringLiteral("color-picker-dialog"));
    setWindowTitle(l10n.text("pickColor"));
    m_picker->hueSlider()->setAccessibleName(l10n.text("pickColor"));
    m_picker->area()->setAccessibleName(l10n.text("pickColor"));
    const QString opacity = l10n.text("opacityPercent");
    // Names the opacity slider with the percentage: alpha is on a 0–255 scale, so a = 128 reads as
    // 50.
    const auto nameOpacity = [this, opacity](ArgbColor colour) {
        m_picker->opacitySlider()->setAccessibleName(opacity.arg(qRound(colour.a / 2.55)));
    };
    nameOpacity(start);
    m_latest = start;
    // setText does not fire editingFinished, so updating the hex text here cannot loop back into
    // takeHex.
    connect(m_picker, &HsvColourPicker::colourChanged, this, [this, nameOpacity](ArgbColor c) {
        m_latest = c;
        nameOpacity(c);
        m_hex->setText(hexColourText(c));
    });
    m_hex->setObjectName(QStringLiteral("color-picker-hex"));
    m_hex->setAccessibleName(l10n.text("hexColour"));
    m_hex->setPlaceholderText(QStringLiteral("#RRGGBB"));
    // Ten characters leave room beyond "#RRGGBB".
    m_hex->setMaxLength(10);
    m_hex->setLayoutDirection(Qt::LeftToRight); // a code, not a word
    // Fires on Return or when the field loses focus.
    connect(m_hex, &QLineEdit::editingFinished, this, &ColorPickerDialog::takeHex);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(m_picker);
    auto *hexRow = new QHBoxLayout;
    auto *hexLabel = new QLabel(l10n.text("hexColour"));
    hexLabel->setBuddy(m_hex);
    hexRow->addWidget(hexLabel);
    hexRow->addWidget(m_hex, 1);
    column->addLayout(hexRow);
    if (!quickPicks.isEmpty()) {
        auto *row = new QGridLayout;
        row->setSpacing(8);
        for (int i = 0; i < quickPicks.size(); ++i) {
            auto *swatch = new Swatch(false);
            swatch->setObjectName(QStringLiteral("color-pick-%1").arg(i));
            swatch->setColour(quickPicks[i]);
            swatch->setLabel(
                QColor::fromRgba(quickPicks[i].toArgb()).name(QColor::HexRgb).toUpper());
            // A swatch returns its own colour at once, regardless of what the picker shows.
            connect(swatch, &Swatch::clicked, this, [this, colour = quickPicks[i]] {
                m_result = colour;
                accept();
            });
            // Five swatches per row: index 7 goes to row 1, column 2.
            row->addWidget(swatch, i / 5, i % 5);
        }
        column->addLayout(row);
    }
    auto *scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Starts the scroll area large enough to show the whole content; the 4 px gives it a little
    // slack. It scrolls only when the dialog is made smaller.
    scroll->setMinimumSize(content->sizeHint() + QSize(4, 4));

    auto *buttons = new QDialogButtonBox;
    QPushButton *cancel = buttons->addButton(l10n.text("cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("color-picker-cancel"));
    QPushButton *select = buttons->addButton(l10n.text("select"), QDialogButtonBox::AcceptRole);
    select->setObjectName(QStringLiteral("color-picker-select"));
    select->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Select gives m_latest, the picker's last colour or the last hex text that parsed.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        m_result = m_latest;
        accept();
    });

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 16);
    outer->setSpacing(16);
    outer->addWidget(scroll, 1);
    outer->addWidget(buttons);
}

void ColorPickerDialog::takeHex()
{
    // The current opacity is passed along with the typed text.
    const std::optional<ArgbColor> typed = parseHexColour(m_hex->text(), m_latest.a);
    if (!typed) {
        m_hex->setText(hexColourText(m_latest)); // what does not read puts back what is picked
        return;
    }
    m_latest = *typed;
    // setColour does not emit, so m_latest was set above and the text is rewritten below by hand.
    m_picker->setColour(*typed);
    // Writes the accepted colour back in hexColourText's form.
    m_hex->setText(hexColourText(*typed));
}

std::optional<ArgbColor> pickColor(QWidget *parent,
                                   const AppLocalizations &l10n,
                                   ArgbColor start,
                                   const QList<ArgbColor> &quickPicks)
{
    // result() is empty unless Select or a swatch accepted the dialog.
    ColorPickerDialog dialog(l10n, start, quickPicks, parent);
    dialog.exec();
    return dialog.result();
}

} // namespace kolvane

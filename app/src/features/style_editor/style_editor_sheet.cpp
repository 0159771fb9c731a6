#include "features/style_editor/style_editor_sheet.h"

#include "common/theme/app_theme.h"
#include "common/theme/icons.h"
#include "common/widgets/message_bars.h"
#include "core/editor/editor_controller.h"
#include "core/style_editor/style_sliders.h"
#include "core/style_editor/synced_field.h"
#include "features/style_editor/alignment_field.h"
#include "features/style_editor/color_strip.h"
#include "features/style_editor/new_style_dialog.h"
#include "features/style_editor/preset_strip.h"
#include "features/style_editor/style_slider_row.h"
#include "features/style_editor/toggle_switch.h"
#include "features/style_editor/transition_section.h"

#include "features/style_editor/wheel_guard.h"
#include <QButtonGroup>
#include <QComboBox>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace kolvane {
namespace {

constexpr int kPadding = 16;
constexpr int kFieldHeight = 32;
constexpr QColor kWarning{0xFF, 0xB7, 0x4D};

QFrame *divider()
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: rgba(147, 143, 156, 60);"));
    return line;
}

// A small round "i", for hints.
QPixmap infoMark(const QColor &colour)
{
    constexpr int size = 18;
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.6));
    painter.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(size / 2.0, 8), QPointF(size / 2.0, 12.5));
    painter.drawPoint(QPointF(size / 2.0, 5.2));
    return pixmap;
}

const struct
{
    const char *id;
    const char *key;
    LineProperty property;
} kFormats[] = {{"bold", "toolBold", LineProperty::bold},
                {"italic", "formatItalic", LineProperty::italic},
                {"underline", "formatUnderline", LineProperty::underline},
                {"strikeOut", "formatStrikethrough", LineProperty::strikeOut}};

const struct
{
    const char *id;
    const char *key;
    LineProperty property;
} kMargins[] = {{"margin-left", "marginLeft", LineProperty::marginL},
                {"margin-right", "marginRight", LineProperty::marginR},
                {"margin-vertical", "marginVertical", LineProperty::marginV}};

const char *const kTabKeys[]
    = {"styleTabText", "styleTabStroke", "styleTabShadow", "styleTabBackground"};
const char *const kTabIds[] = {"text", "stroke", "shadow", "background"};

QVBoxLayout *columnIn(QWidget *box, int spacing)
{
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

void syncField(QLineEdit *field, const QString &value)
{
    if (const auto text = syncedText(field->text(), field->hasFocus(), value))
        field->setText(*text);
}

} // namespace

StyleEditorSheet::StyleEditorSheet(StyleEditorServices services, QWidget *parent)
    : QFrame(parent)
    , m_services(std::move(services))
    , m_model(m_services.editor)
{
    setObjectName(QStringLiteral("styleEditor"));
    setProperty("card", true);
    if (!m_services.pickFont)
        m_services.pickFont = shippedFontPicker();
    if (!m_services.importFont)
        m_services.importFont = [this] {
            return m_services.editor.importFont();
        };

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("style-editor-content"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kPadding, 12, kPadding, kPadding);
    column->setSpacing(12);
    column->addWidget(buildHeader());
    m_lockedHint = hintRow(QStringLiteral("style-locked-hint"), "selectSubtitleToEdit");
    column->addWidget(m_lockedHint);
    m_presets = new PresetStrip;
    connect(m_presets, &PresetStrip::chosen, this, &StyleEditorSheet::choosePreset);
    column->addWidget(m_presets);
    column->addWidget(buildApplyToAll());
    column->addWidget(buildActiveStyle());
    column->addWidget(divider());
    column->addWidget(buildTabs());
    column->addWidget(divider());
    column->addWidget(buildFormatToggles());
    for (const char *id : {"spacing", "scaleX", "scaleY", "angle"})
        column->addWidget(addSlider(id));
    column->addWidget(buildFontField());
    m_alignment = new AlignmentField;
    connect(m_alignment, &AlignmentField::chosen, this, [this](int alignment) {
        m_model.set(LineProperty::alignment, alignment);
    });
    column->addWidget(m_alignment);
    column->addWidget(buildMargins());
    column->addWidget(divider());
    m_transitions = new TransitionSection(m_services.editor);
    column->addWidget(m_transitions);
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, #style-editor-content { background: transparent; }"));
    // Thin bars without arrows, as elsewhere on the screen.
    setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: 6px; background: transparent; margin: 2px; }"
        "QScrollBar:horizontal { height: 6px; background: transparent; margin: 1px 0; }"
        "QScrollBar::handle { background: rgba(255, 255, 255, 56); border-radius: 2px; }"
        "QScrollBar::handle:vertical { min-height: 24px; }"
        "QScrollBar::handle:horizontal { min-width: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 4, 0, 4);
    outer->addWidget(scroll);

    connect(&m_services.editor, &EditorController::changed, this, &StyleEditorSheet::refresh);
    retranslate();
}

StyleEditorSheet::~StyleEditorSheet()
{
    // Closing the window takes the focus from a field, which would rebuild
    // the pane after its members are gone.
    for (QLineEdit *field : std::as_const(m_margins))
        field->disconnect(this);
    m_font->removeEventFilter(this);
}

QWidget *StyleEditorSheet::buildHeader()
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel;
    QFont bold = m_title->font();
    bold.setWeight(QFont::Bold);
    bold.setPointSizeF(bold.pointSizeF() * 1.1);
    m_title->setFont(bold);
    m_selected = new QLabel;
    m_selected->setObjectName(QStringLiteral("style-selected-count"));
    const AppThemeData &theme = AppTheme::dark();
    m_selected->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: 10px;"
                       " padding: 2px 10px; }")
            .arg(theme.primary.name(), theme.onPrimary.name()));
    row->addWidget(m_title, 1);
    row->addWidget(m_selected);
    return header;
}

QWidget *StyleEditorSheet::hintRow(const QString &name, const char *key)
{
    auto *hint = new QWidget;
    hint->setObjectName(name);
    auto *row = new QHBoxLayout(hint);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *icon = new QLabel;
    icon->setPixmap(infoMark(AppTheme::dark().onSurfaceVariant));
    icon->setAlignment(Qt::AlignTop);
    auto *text = new QLabel;
    text->setObjectName(name + QStringLiteral("-text"));
    text->setWordWrap(true);
    text->setForegroundRole(QPalette::PlaceholderText);
    text->setProperty("textKey", QByteArray(key));
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return hint;
}

QWidget *StyleEditorSheet::buildApplyToAll()
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_applyLabel = new QLabel;
    m_applyHint = new QLabel;
    m_applyHint->setObjectName(QStringLiteral("apply-to-all-hint"));
    m_applyHint->setWordWrap(true);
    m_applyHint->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(m_applyLabel);
    texts->addWidget(m_applyHint);
    m_applySwitch = new ToggleSwitch;
    m_applySwitch->setObjectName(QStringLiteral("apply-to-all"));
    connect(m_applySwitch, &ToggleSwitch::toggled, this, [this](bool on) {
        m_model.setApplyToAll(on);
        refresh();
    });
    row->addLayout(texts, 1);
    row->addWidget(m_applySwitch, 0, Qt::AlignVCenter);
    return box;
}

QWidget *StyleEditorSheet::buildActiveStyle()
{
    auto *box = new QWidget;
    auto *column = columnIn(box, 6);
    m_activeLabel = new QLabel;
    m_activeStyle = new WheelGuarded<QComboBox>;
    m_activeStyle->setObjectName(QStringLiteral("active-style"));
    m_activeStyle->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_activeStyle->setMinimumContentsLength(8);
    m_activeStyle->setMinimumHeight(kFieldHeight);
    m_activeLabel->setBuddy(m_activeStyle);
    connect(m_activeStyle, &QComboBox::activated, this, [this](int index) {
        m_services.editor.setStyleOfSelected(m_activeStyle->itemText(index));
    });
    m_newStyle = new QPushButton(appIcon(QStringLiteral("add")), {});
    m_newStyle->setObjectName(QStringLiteral("new-style"));
    m_newStyle->setProperty("tonal", true);
    m_newStyle->setFixedHeight(kFieldHeight);
    // Half the height: larger radii are dropped.
    m_newStyle->setStyleSheet(
        QStringLiteral("QPushButton { border-radius: 16px; padding: 0 14px; }"));
    connect(m_newStyle, &QPushButton::clicked, this, &StyleEditorSheet::newStyle);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(m_activeStyle, 1);
    row->addWidget(m_newStyle);
    column->addWidget(m_activeLabel);
    column->addLayout(row);
    return box;
}

QWidget *StyleEditorSheet::buildTabs()
{
    const AppThemeData &theme = AppTheme::dark();
    auto *box = new QWidget;
    auto *column = columnIn(box, 12);
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("style-tabs"));
    bar->setStyleSheet(
        QStringLiteral(
            "#style-tabs QPushButton { border: none; border-bottom: 2px solid transparent;"
            " padding: 6px 10px; color: %1; background: transparent; }"
            "#style-tabs QPushButton:checked { color: %2; border-bottom-color: %2; }"
            "#style-tabs QPushButton:focus { background: %3; border-radius: 4px; }")
            .arg(theme.onSurfaceVariant.name(), theme.primary.name(), theme.surfaceHigh.name()));
    auto *tabs = new QHBoxLayout(bar);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(2);
    auto *group = new QButtonGroup(this);
    auto *pages = new QWidget;
    auto *pageColumn = columnIn(pages, 0);
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton;
        button->setObjectName(QStringLiteral("style-tab-") + QLatin1String(kTabIds[i]));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::TabFocus);
        group->addButton(button, i);
        tabs->addWidget(button);
        m_tabButtons.append(button);
        m_pages.append(buildTabPage(Tab(i)));
        pageColumn->addWidget(m_pages.last());
    }
    tabs->addStretch(1);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { setTab(Tab(id)); });
    auto *scroll = new QScrollArea;
    scroll->setWidget(bar);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setFixedHeight(bar->sizeHint().height() + 2);
    scroll->viewport()->setAutoFillBackground(false);
    bar->setAutoFillBackground(false);
    column->addWidget(scroll);
    column->addWidget(pages);
    setTab(Tab::text);
    return box;
}

QWidget *StyleEditorSheet::buildTabPage(Tab tab)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("style-page-") + QLatin1String(kTabIds[int(tab)]));
    auto *column = columnIn(page, 12);
    switch (tab) {
    case Tab::text:
        column->addWidget(
            addStrip(QStringLiteral("text"), "textColor", LineProperty::primaryColour));
        column->addWidget(addSlider("fontSize"));
        break;
    case Tab::stroke:
        m_strokeHint = hintRow(QStringLiteral("stroke-box-hint"), "strokeReplacedByBox");
        column->addWidget(m_strokeHint);
        column->addWidget(
            addStrip(QStringLiteral("stroke"), "outlineColor", LineProperty::outlineColour));
        column->addWidget(addSlider("outline"));
        break;
    case Tab::shadow:
        column->addWidget(
            addStrip(QStringLiteral("shadow"), "shadowColor", LineProperty::backColour));
        column->addWidget(addSlider("shadow"));
        break;
    case Tab::background: {
        auto *row = new QHBoxLayout;
        m_boxLabel = new QLabel;
        m_boxSwitch = new ToggleSwitch;
        m_boxSwitch->setObjectName(QStringLiteral("background-box"));
        connect(m_boxSwitch, &ToggleSwitch::clicked, this, [this](bool on) {
            m_model.setBackgroundBox(on);
        });
        row->addWidget(m_boxLabel, 1);
        row->addWidget(m_boxSwitch);
        column->addLayout(row);
        m_boxHint = hintRow(QStringLiteral("background-box-hint"), "backgroundBoxStyleOnly");
        column->addWidget(m_boxHint);
        column->addWidget(addStrip(QStringLiteral("box"), "boxColor", LineProperty::outlineColour));
        column->addWidget(addSlider("boxPadding"));
        break;
    }
    }
    column->addStretch(1);
    return page;
}

StyleSliderRow *StyleEditorSheet::addSlider(const char *id)
{
    auto *row = new StyleSliderRow(StyleSlider::byId(QString::fromLatin1(id)));
    const QString sliderId = QString::fromLatin1(id);
    connect(row, &StyleSliderRow::dragStarted, this, [this] { m_model.beginDrag(); });
    connect(row, &StyleSliderRow::dragEnded, this, [this, sliderId] { m_model.endDrag(sliderId); });
    connect(row, &StyleSliderRow::moved, this, [this, row](double value) {
        m_model.set(row->spec().property, value);
    });
    m_sliders.insert(sliderId, row);
    return row;
}

ColorStrip *
StyleEditorSheet::addStrip(const QString &id, const char *labelKey, LineProperty property)
{
    auto *strip = new ColorStrip(id, labelKey);
    connect(strip, &ColorStrip::picked, this, [this, property](ArgbColor colour) {
        if (!m_model.view().locked())
            m_model.set(property, colour);
    });
    m_strips.insert(id, strip);
    m_stripProperties.insert(id, property);
    return strip;
}

QWidget *StyleEditorSheet::buildFormatToggles()
{
    const AppThemeData &theme = AppTheme::dark();
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("format-toggles"));
    box->setStyleSheet(
        QStringLiteral("#format-toggles QToolButton { border: 1px solid %1; border-radius: 0px;"
                       " min-width: 40px; min-height: 34px; }"
                       "#format-toggles QToolButton:checked { background: %2; color: %3; }"
                       "#format-toggles QToolButton:disabled { color: %1; }")
            .arg(theme.outline.name(), theme.primary.name(), theme.onPrimary.name()));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const auto &format : kFormats) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("format-") + QLatin1String(format.id));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        // The letters stand for the icons: each is drawn in its own look.
        QFont look = button->font();
        look.setPointSizeF(look.pointSizeF() * 1.1);
        look.setBold(format.property == LineProperty::bold);
        look.setItalic(format.property == LineProperty::italic);
        look.setUnderline(format.property == LineProperty::underline);
        look.setStrikeOut(format.property == LineProperty::strikeOut);
        button->setFont(look);
        const QString letter = format.property == LineProperty::bold        ? QStringLiteral("B")
                               : format.property == LineProperty::italic    ? QStringLiteral("I")
                               : format.property == LineProperty::underline ? QStringLiteral("U")
                                                                            : QStringLiteral("S");
        button->setText(letter);
        const LineProperty property = format.property;
        connect(button, &QToolButton::clicked, this, [this, button, property] {
            // The button already flipped; what it shows now is the wish.
            m_model.set(property, button->isChecked());
            refresh();
        });
        row->addWidget(button);
        m_formats.append(button);
    }
    row->addStretch(1);
    return box;
}

QWidget *StyleEditorSheet::buildFontField()
{
    auto *box = new QWidget;
    auto *column = columnIn(box, 6);
    m_fontLabel = new QLabel;
    m_fontMissing = new QLabel;
    m_fontMissing->setObjectName(QStringLiteral("font-missing"));
    m_fontMissing->setPixmap(appIcon(QStringLiteral("warning"), kWarning).pixmap(20, 20));
    m_font = new QLineEdit;
    m_font->setObjectName(QStringLiteral("font-name-field"));
    m_font->setReadOnly(true);
    m_font->setPlaceholderText(QStringLiteral("Arimo"));
    m_font->setCursor(Qt::PointingHandCursor);
    m_font->setMinimumHeight(kFieldHeight);
    m_font->installEventFilter(this);
    m_fontLabel->setBuddy(m_font);
    m_fontImport = new QToolButton;
    m_fontImport->setObjectName(QStringLiteral("font-import"));
    m_fontImport->setIcon(appIcon(QStringLiteral("upload_file")));
    m_fontImport->setIconSize(QSize(20, 20));
    m_fontImport->setAutoRaise(true);
    connect(m_fontImport, &QToolButton::clicked, this, &StyleEditorSheet::pickFont);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(m_fontMissing);
    row->addWidget(m_font, 1);
    row->addWidget(m_fontImport);
    column->addWidget(m_fontLabel);
    column->addLayout(row);
    return box;
}

QWidget *StyleEditorSheet::buildMargins()
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    for (const auto &margin : kMargins) {
        auto *column = new QVBoxLayout;
        column->setSpacing(4);
        auto *label = new QLabel;
        auto *field = new QLineEdit;
        field->setObjectName(QLatin1String(margin.id));
        field->setInputMethodHints(Qt::ImhDigitsOnly);
        field->setMinimumWidth(48);
        field->setMinimumHeight(kFieldHeight);
        label->setBuddy(field);
        const LineProperty property = margin.property;
        connect(field, &QLineEdit::returnPressed, this, [this, field, property] {
            m_model.submitMargin(property, field->text());
            // The field now shows what was stored, also when nothing changed.
            field->setText(QString::number(
                lineValueInteger(styleValue(m_model.view().shown, property)).value_or(0)));
        });
        connect(field, &QLineEdit::editingFinished, this, [this] {
            if (!m_margins.isEmpty())
                refresh();
        });
        column->addWidget(label);
        column->addWidget(field);
        row->addLayout(column, 1);
        m_marginLabels.append(label);
        m_margins.append(field);
    }
    return box;
}

void StyleEditorSheet::setTab(Tab tab)
{
    m_tab = tab;
    for (int i = 0; i < m_tabButtons.size(); ++i)
        m_tabButtons[i]->setChecked(i == int(tab));
    // Only the shown page takes room: a stack would keep the tallest one's height.
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == int(tab));
}

void StyleEditorSheet::refresh()
{
    const EditorState &state = m_services.editor.state();
    const StyleSheetView view = m_model.view();
    const bool locked = view.locked();
    const AssStyle &shown = view.shown;
    const bool box = view.base.borderStyle == 3;

    m_selected->setVisible(!state.selectedIds.isEmpty());
    m_selected->setText(qtTrId("selectedCount").arg(state.selectedIds.size()));
    m_lockedHint->setVisible(locked);
    m_presets->setLive(!locked);
    m_applyLabel->setEnabled(!locked);
    m_applySwitch->setEnabled(!locked);
    m_applyHint->setVisible(m_model.applyToAll());
    m_applyHint->setText(qtTrId("applyToAllSubtitlesHint").arg(view.base.name));

    {
        const QSignalBlocker block(m_activeStyle);
        const QStringList names = state.document->styles().names();
        QStringList shownNames;
        for (int i = 0; i < m_activeStyle->count(); ++i)
            shownNames.append(m_activeStyle->itemText(i));
        if (shownNames != names) {
            m_activeStyle->clear();
            m_activeStyle->addItems(names);
        }
        // Locked, the pane shows the base style's values: name it too,
        // rather than leave an empty box over them.
        m_activeStyle->setCurrentIndex(
            int(names.indexOf(view.anchor ? view.anchor->style() : view.base.name)));
        m_activeStyle->setEnabled(!locked);
    }
    m_newStyle->setEnabled(!locked);

    m_strokeHint->setVisible(box);
    m_boxSwitch->setChecked(box);
    m_boxSwitch->setEnabled(!locked && m_model.applyToAll());
    m_boxLabel->setEnabled(m_boxSwitch->isEnabled());
    m_boxHint->setVisible(!m_model.applyToAll());
    m_strips.value(QStringLiteral("box"))->setVisible(box);
    m_sliders.value(QStringLiteral("boxPadding"))->setVisible(box);
    for (auto it = m_strips.cbegin(); it != m_strips.cend(); ++it) {
        it.value()->setColour(lineValueColour(styleValue(shown, m_stripProperties.value(it.key())))
                                  .value_or(ArgbColor{}));
        it.value()->setLive(!locked && !(box && it.key() == QLatin1String("stroke")));
    }
    for (StyleSliderRow *row : std::as_const(m_sliders)) {
        row->setValue(row->spec().valueOf(shown));
        const bool boxed = box && QLatin1String(row->spec().id) == QLatin1String("outline");
        row->setEnabled(!locked && !boxed);
    }
    for (int i = 0; i < m_formats.size(); ++i) {
        m_formats[i]->setChecked(
            lineValueYesNo(styleValue(shown, kFormats[i].property)).value_or(false));
        m_formats[i]->setEnabled(!locked);
    }
    syncField(m_font, shown.fontName);
    m_font->setEnabled(!locked);
    m_fontImport->setEnabled(!locked);
    refreshFontWarning();
    m_alignment->setAlignment(shown.alignment);
    m_alignment->setEnabled(!locked);
    for (int i = 0; i < m_margins.size(); ++i) {
        syncField(
            m_margins[i],
            QString::number(lineValueInteger(styleValue(shown, kMargins[i].property)).value_or(0)));
        m_margins[i]->setEnabled(!locked);
    }
}

void StyleEditorSheet::refreshFontWarning()
{
    const QString font = m_model.view().shown.fontName;
    const std::optional<FamilyMatch> match
        = m_services.fontMatch ? m_services.fontMatch(font) : FamilyMatch{font};
    m_fontMissing->setVisible(!match);
    m_fontMissing->setToolTip(match ? QString() : qtTrId("fontMissingTooltip").arg(font));
    m_fontMissing->setAccessibleName(m_fontMissing->toolTip());
    const bool standIn = match && match->standIn;
    m_font->setToolTip(standIn ? qtTrId("fontStandInTooltip").arg(font, match->face) : QString());
    m_font->setAccessibleDescription(m_font->toolTip());
}

void StyleEditorSheet::openPicker()
{
    const StyleSheetView view = m_model.view();
    if (view.locked())
        return;
    if (const std::optional<QString> family = m_services.pickFont(this, view.shown.fontName))
        m_model.chooseFont(*family);
}

void StyleEditorSheet::pickFont()
{
    QPointer<StyleEditorSheet> alive(this);
    const std::optional<QString> family = m_services.importFont();
    if (!family || !alive)
        return;
    m_model.set(LineProperty::fontName, *family);
    m_services.messages.show({qtTrId("fontLoaded").arg(*family)});
}

void StyleEditorSheet::newStyle()
{
    if (m_model.view().locked())
        return;
    if (const std::optional<QString> name = NewStyleDialog::ask(this))
        m_model.newStyle(*name);
}

void StyleEditorSheet::choosePreset(const StylePreset &preset)
{
    if (m_model.view().locked())
        return;
    if (m_model.applyPreset(preset) == StyleSheetModel::PresetResult::refusedBox)
        m_services.messages.show({qtTrId("backgroundBoxStyleOnly")});
}

void StyleEditorSheet::retranslate()
{
    m_title->setText(qtTrId("styleEditor"));
    setAccessibleName(qtTrId("styleEditor"));
    for (QLabel *text : findChildren<QLabel *>()) {
        const QByteArray key = text->property("textKey").toByteArray();
        if (!key.isEmpty())
            text->setText(qtTrId(key.constData()));
    }
    m_applyLabel->setText(qtTrId("applyToAllSubtitles"));
    m_applySwitch->setAccessibleName(qtTrId("applyToAllSubtitles"));
    m_activeLabel->setText(qtTrId("activeStyle"));
    m_activeStyle->setAccessibleName(qtTrId("activeStyle"));
    m_newStyle->setText(qtTrId("newStyle"));
    for (int i = 0; i < m_tabButtons.size(); ++i)
        m_tabButtons[i]->setText(qtTrId(kTabKeys[i]));
    m_boxLabel->setText(qtTrId("backgroundBox"));
    m_boxSwitch->setAccessibleName(qtTrId("backgroundBox"));
    for (int i = 0; i < m_formats.size(); ++i) {
        m_formats[i]->setToolTip(qtTrId(kFormats[i].key));
        m_formats[i]->setAccessibleName(qtTrId(kFormats[i].key));
    }
    m_fontLabel->setText(qtTrId("font"));
    m_font->setAccessibleName(qtTrId("font"));
    m_fontImport->setToolTip(qtTrId("importFontEllipsis"));
    m_fontImport->setAccessibleName(qtTrId("importFontEllipsis"));
    for (int i = 0; i < m_margins.size(); ++i) {
        m_marginLabels[i]->setText(qtTrId(kMargins[i].key));
        m_margins[i]->setAccessibleName(qtTrId(kMargins[i].key));
    }
    refresh();
}

void StyleEditorSheet::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

bool StyleEditorSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_font && m_font->isEnabled()) {
        const bool click = event->type() == QEvent::MouseButtonRelease;
        const auto *key
            = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
        const bool pressed = key
                             && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
                                 || key->key() == Qt::Key_Space);
        if (click || pressed) {
            openPicker();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace kolvane

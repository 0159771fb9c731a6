/*
 * Builds and runs the dialog that edits one subtitle line: its style, its start and end times, and
 * its text with override tags that can be hidden. m_text holds the raw text and produces the shown
 * text plus caret. The toolbar, format buttons and hide switch all go through m_text and then
 * showText, while m_showing keeps that programmatic fill from being read back as typing. Time,
 * text and style changes refresh the libass preview, and save writes the edited copy through the
 * editor only when something changed.
 */
#include "features/edit_dialog/subtitle_edit_dialog.h"

#include "common/layout/flow_layout.h"
#include "common/theme/theme_styles.h"
#include "common/widgets/color_picker_dialog.h"
#include "common/widgets/field_error.h"
#include "common/widgets/missing_glyphs.h"
#include "core/edit_dialog/hide_tags_controller.h"
#include "core/edit_dialog/line_times.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/preview/line_preview_document.h"
#include "features/edit_dialog/spelling_highlighter.h"
#include "features/edit_dialog/subtitle_text_field.h"
#include "features/preview/libass_line_preview.h"
#include "features/edit_dialog/reading_speed_label.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kolvane {
namespace {

constexpr int kContentWidth = 520;
constexpr int kTextLines = 5;
constexpr int kPreviewHeight = 140;
constexpr int kMaxOpenHeight = 640;

// The label serves as text, tool tip and accessible name; callers may change the text afterwards,
// as the format buttons do.
QToolButton *toolButton(const QString &label, const QString &name)
{
    auto *button = new QToolButton;
    button->setText(label);
    button->setToolTip(label);
    button->setAccessibleName(label);
    button->setObjectName(name);
    button->setAutoRaise(true);
    return button;
}

// The field starts with the line's time in ASS form, and the placeholder shows that form once it
// is emptied.
QLineEdit *timeField(const QString &label, const QString &name, AssTime time)
{
    auto *field = new QLineEdit(formatAssTime(time));
    field->setObjectName(name);
    field->setAccessibleName(label);
    field->setPlaceholderText(QStringLiteral("0:00:00.00"));
    return field;
}

} // namespace

// Built on the first call and shared by every dialog after that.
const QList<ArgbColor> &SubtitleEditDialog::colourQuickPicks()
{
    // The common highlight colours, white, black and the program's accent.
    static const QList<ArgbColor> picks{ArgbColor::fromArgb(0xFFF44336),
                                        ArgbColor::fromArgb(0xFFFFEB3B),
                                        ArgbColor::fromArgb(0xFF4CAF50),
                                        ArgbColor::fromArgb(0xFF00BCD4),
                                        ArgbColor::fromArgb(0xFF2196F3),
                                        ArgbColor::fromArgb(0xFF9C27B0),
                                        ArgbColor::fromArgb(0xFFFF9800),
                                        ArgbColor::fromArgb(0xFFFFFFFF),
                                        ArgbColor::fromArgb(0xFF000000),
                                        ArgbColor::fromArgb(0xFF6C5CE7)};
    return picks;
}

// The initializers read m_line rather than line, which has been moved from by then; m_text starts
// in the hide-tags controller's current state.
SubtitleEditDialog::SubtitleEditDialog(EditDialogServices services, AssEvent line, QWidget *parent)
    : QDialog(parent)
    , m_services(std::move(services))
    , m_editor(m_services.editor)
    , m_hideTags(m_services.hideTags)
    , m_line(std::move(line))
    , m_text(m_line.text(), m_hideTags.state())
    , m_style(m_line.style())
{
    // Without a font picker from the caller, the shipped-fonts picker is used.
    if (!m_services.pickFont)
        m_services.pickFont = shippedFontPicker(m_services.l10n);
    setObjectName(QStringLiteral("subtitle-edit-dialog"));
    setWindowTitle(m_services.l10n.text("editSubtitle"));
    setModal(true);

    auto *content = new QWidget;
    content->setFixedWidth(kContentWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The builders run in this order because the reading-speed label needs m_field from buildText
    // and the time fields from buildFields.
    column->addWidget(buildFields());
    column->addWidget(buildToolbar());
    column->addWidget(buildText());
    if (m_services.checks)
        column->addWidget(makeReadingSpeedLabel(
            *m_services.checks, m_services.l10n, *m_field, *m_start, *m_end));
    column->addWidget(buildPreview());
    // The fonts' missing-glyph line is placed here; empty, it takes no room.
    m_missingGlyphsSlot = new QWidget;
    m_missingGlyphsSlot->setObjectName(QStringLiteral("missing-glyphs-slot"));
    auto *slotLayout = new QVBoxLayout(m_missingGlyphsSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_missingGlyphsSlot);
    // The missing-glyphs check reads the raw text, tags included, and runs again on each text
    // change.
    if (m_services.fonts) {
        auto *warning = new MissingGlyphs(m_services.l10n);
        slotLayout->addWidget(warning);
        warning->watch(*m_services.fonts, [this] { return m_text.raw(); });
        connect(m_field, &QPlainTextEdit::textChanged, warning, [warning, content] {
            warning->refresh();
            content->adjustSize(); // the scroll area does not follow its content by itself
        });
    }
    auto *tip = new QLabel(m_services.l10n.text("editTip"));
    tip->setWordWrap(true);
    tip->setEnabled(false); // drawn dimmed: a hint, not content
    column->addWidget(tip);

    auto *scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(false);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar's width is added so the fixed-width content is not clipped once the bar
    // appears.
    scroll->setMinimumWidth(kContentWidth + scroll->verticalScrollBar()->sizeHint().width());
    // Tall enough to show everything at once on any usual screen; the
    // scroll bar is for small windows only.
    content->adjustSize();
    // Content taller than kMaxOpenHeight scrolls instead of making the dialog taller.
    scroll->setMinimumHeight(std::min(content->sizeHint().height(), kMaxOpenHeight));

    auto *buttons = new QDialogButtonBox;
    QPushButton *cancel
        = buttons->addButton(m_services.l10n.text("cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("edit-cancel"));
    m_save = buttons->addButton(m_services.l10n.text("save"), QDialogButtonBox::AcceptRole);
    m_save->setObjectName(QStringLiteral("edit-save"));
    m_save->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &SubtitleEditDialog::save);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 16);
    outer->addWidget(scroll, 1);
    outer->addWidget(buttons);

    // Runs now that m_save exists, so Save starts enabled only for readable times in the right
    // order.
    checkTimes();
    fillStyles();
    // The style list and the preview follow the document's styles while open.
    connect(&m_editor, &EditorController::changed, this, [this](EditorChanges what) {
        // Only document changes refill the style list and redraw the preview.
        if (!(what & EditorChange::document))
            return;
        fillStyles();
        updatePreview();
    });
    connect(&m_hideTags, &HideTagsController::changed, this, &SubtitleEditDialog::followHideTags);
    // Fills the field through the guarded path; its textChanged still reaches typed, which draws
    // the first preview.
    showText(m_text.shown());
    // Attached after the text is shown, so the highlighter starts from the field's current text
    // and checks it once.
    if (m_services.spelling)
        attachSpelling(*m_field, *m_services.spelling, m_editor.timers(), m_services.l10n);
    m_field->setFocus();
}

QWidget *SubtitleEditDialog::buildFields()
{
    auto *box = new QWidget;
    auto *form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    m_styles = new QComboBox;
    m_styles->setObjectName(QStringLiteral("edit-style"));
    m_styles->setAccessibleName(m_services.l10n.text("style"));
    // activated fires only for user picks, so the index set by fillStyles never changes m_style.
    connect(m_styles, &QComboBox::activated, this, [this](int index) {
        m_style = m_styles->itemText(index);
        updatePreview();
    });
    form->addRow(m_services.l10n.text("style"), m_styles);

    auto *times = new QHBoxLayout;
    m_start
        = timeField(m_services.l10n.text("start"), QStringLiteral("edit-start"), m_line.start());
    m_end = timeField(m_services.l10n.text("end"), QStringLiteral("edit-end"), m_line.end());
    times->addWidget(new QLabel(m_services.l10n.text("start")));
    times->addWidget(m_start, 1);
    times->addSpacing(12);
    times->addWidget(new QLabel(m_services.l10n.text("end")));
    times->addWidget(m_end, 1);
    form->addRow(times);
    m_timeError = makeFieldError("edit-time-error");
    form->addRow(m_timeError);
    for (QLineEdit *field : {m_start, m_end}) {
        connect(field, &QLineEdit::textChanged, this, &SubtitleEditDialog::checkTimes);
        connect(field, &QLineEdit::textChanged, this, &SubtitleEditDialog::updatePreview);
    }
    return box;
}

QWidget *SubtitleEditDialog::buildToolbar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("edit-tools"));
    // Long translations wrap onto a second row instead of widening the
    // dialog or hiding behind a scroll bar.
    auto *row = new FlowLayout(4, bar);
    m_hideSwitch = toolButton(m_services.l10n.text("hideTags"), QStringLiteral("edit-hide-tags"));
    m_hideSwitch->setCheckable(true);
    // The switch changes the shared hide-tags controller, not m_text; the controller's changed
    // signal comes back through followHideTags, which redraws this field.
    connect(
        m_hideSwitch, &QToolButton::clicked, this, [this] { m_hideTags.set(!m_text.hidden()); });
    row->addWidget(m_hideSwitch);

    // Each tool button gets its label from a localization key and runs onClick with this dialog as
    // context.
    const auto add = [&](const char *key, const char *name, auto onClick) {
        QToolButton *button = toolButton(m_services.l10n.text(key), QString::fromLatin1(name));
        connect(button, &QToolButton::clicked, this, onClick);
        row->addWidget(button);
    };
    add("toolColor", "edit-tool-color", [this] { pickColour(); });
    add("toolFont", "edit-tool-font", [this] { pickFont(); });
    add("toolOutline", "edit-tool-outline", [this] {
        insertTag(QString::fromUtf16(edit_tags::kOutline));
    });
    add("toolShadow", "edit-tool-shadow", [this] {
        insertTag(QString::fromUtf16(edit_tags::kShadow));
    });
    addFormatButtons(*row);
    auto *hint = new QLabel(m_services.l10n.text("applyToSelectedText"));
    hint->setObjectName(QStringLiteral("edit-tools-hint"));
    hint->setEnabled(false);
    hint->setWordWrap(true);

    auto *strip = new QWidget;
    auto *column = new QVBoxLayout(strip);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(bar);
    column->addWidget(hint);
    return strip;
}

QWidget *SubtitleEditDialog::buildText()
{
    m_field = new SubtitleTextField;
    m_field->setObjectName(QStringLiteral("edit-text"));
    m_field->setAccessibleName(m_services.l10n.text("subtitleTextHint"));
    m_field->setPlaceholderText(m_services.l10n.text("subtitleTextHint"));
    m_field->setTabChangesFocus(true);
    const QFontMetrics metrics(m_field->font());
    // Five line spacings plus both frames plus 12: at a line spacing of 17 and a frame width of 1
    // that is 85 + 2 + 12 = 99 pixels.
    m_field->setFixedHeight(metrics.lineSpacing() * kTextLines + 2 * m_field->frameWidth() + 12);
    connect(m_field, &QPlainTextEdit::textChanged, this, &SubtitleEditDialog::typed);
    return m_field;
}

QWidget *SubtitleEditDialog::buildPreview()
{
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("edit-preview"));
    box->setFixedHeight(kPreviewHeight);
    applyThemeStyle(*box, ThemeStyle::previewBox);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without an engine and timers the box stays an empty frame of kPreviewHeight.
    if (m_services.engine && m_services.timers) {
        m_preview = new LibassLinePreview(*m_services.engine, *m_services.timers);
        m_preview->setObjectName(QStringLiteral("edit-line-preview"));
        // The whole picture across the dialog, so the line shows at a readable size.
        const double aspect = linePreviewAspect(m_editor.state().document->info());
        // The box takes the script's aspect across the full width: at 16/9, 520 / 1.778 gives
        // 292.5, which lround makes 293.
        box->setFixedHeight(int(std::lround(kContentWidth / aspect)));
        m_preview->setFixedSize(kContentWidth, box->height());
        layout->addWidget(m_preview, 0, Qt::AlignCenter);
    }
    return box;
}

AssEvent SubtitleEditDialog::previewLine() const
{
    const QString raw = m_text.raw();
    AssEventFields fields;
    fields.id = QStringLiteral("preview");
    fields.style = m_style;
    fields.start = parseAssTime(m_start->text());
    fields.end = parseAssTime(m_end->text());
    // An empty line is previewed with the localized placeholder text so that something shows.
    fields.text = raw.isEmpty() ? m_services.l10n.text("emptyText") : raw;
    return AssEvent(std::move(fields));
}

void SubtitleEditDialog::checkTimes()
{
    // The start field is marked only when unreadable, the end field also when it lies before the
    // start; in the message, an unreadable time wins over wrong order.
    const LineTimes times = readLineTimes(m_start->text(), m_end->text());
    markFieldWrong(m_start, !times.start);
    markFieldWrong(m_end, !times.end || times.endBeforeStart());
    QString error;
    if (!times.start || !times.end)
        error = m_services.l10n.text("timeUnreadable");
    else if (times.endBeforeStart())
        error = m_services.l10n.text("endBeforeStart");
    showFieldError(m_timeError, error);
    // m_save is created after the time fields are connected, so it may still be null here.
    if (m_save)
        m_save->setEnabled(times.valid());
}

void SubtitleEditDialog::updatePreview()
{
    // The preview is missing without an engine, and either widget may be missing while the dialog
    // is still being built.
    if (!m_preview || !m_field)
        return;
    const AssDocument &document = *m_editor.state().document;
    const AssStyle *own = document.styles().find(m_style);
    // A style the document lacks is drawn with a default style under the same name.
    const AssStyle style = own ? *own : AssStyle::defaultStyle(m_style);
    m_preview->setLine(previewLine(), style, document.info());
}

void SubtitleEditDialog::fillStyles()
{
    QStringList names;
    for (const AssStyle &style : m_editor.state().document->styles().values())
        names.append(style.name);
    QStringList shown;
    for (int i = 0; i < m_styles->count(); ++i)
        shown.append(m_styles->itemText(i));
    // Refilling resets an open list's highlight: only when the names changed.
    if (names == shown)
        return;
    // The blocker keeps clear and addItems from emitting signals while the list is rebuilt.
    const QSignalBlocker block(m_styles);
    m_styles->clear();
    m_styles->addItems(names);
    // A style that no longer exists shows the first one but stays chosen.
    m_styles->setCurrentIndex(std::max(0, int(names.indexOf(m_style))));
}

void SubtitleEditDialog::followHideTags(bool hidden)
{
    // Nothing to do when the text is already in that state; otherwise m_text converts it and maps
    // the caret into the new text.
    if (hidden == m_text.hidden())
        return;
    showText(m_text.setHidden(hidden, m_field->textCursor().position()));
}

void SubtitleEditDialog::typed()
{
    // Skipped while showText fills the field, since that text came from m_text; user typing is
    // handed to m_text together with the caret.
    if (!m_showing)
        m_text.typed(m_field->toPlainText(), m_field->textCursor().position());
    updatePreview();
}

void SubtitleEditDialog::showText(const ShownText &shown)
{
    m_showing = true;
    m_field->setPlainText(shown.text);
    QTextCursor cursor = m_field->textCursor();
    // The caret is clamped to the text length, so a caret past the end is never set.
    cursor.setPosition(int(std::min(shown.caret, qsizetype(shown.text.size()))));
    m_field->setTextCursor(cursor);
    m_showing = false;
    // The switch names the opposite action: while tags are hidden it is checked and labelled to
    // show them.
    const bool hidden = m_text.hidden();
    const char *key = hidden ? "showTags" : "hideTags";
    m_hideSwitch->setChecked(hidden);
    m_hideSwitch->setText(m_services.l10n.text(key));
    m_hideSwitch->setToolTip(m_services.l10n.text(key));
    m_hideSwitch->setAccessibleName(m_services.l10n.text(key));
}

void SubtitleEditDialog::addFormatButtons(QLayout &row)
{
    struct Format
    {
        char16_t letter;
        const char *key;
        const char *name;
        QKeySequence keys;
    };
    // Each entry gives the tag letter, the label key, the object name and the standard shortcut.
    const Format formats[] = {
        {u'b', "toolBold", "edit-tool-bold", QKeySequence::Bold},
        {u'i', "formatItalic", "edit-tool-italic", QKeySequence::Italic},
        {u'u', "formatUnderline", "edit-tool-underline", QKeySequence::Underline},
    };
    for (const Format &f : formats) {
        QToolButton *button = toolButton(m_services.l10n.text(f.key), QString::fromLatin1(f.name));
        // The letter in its own look, as word processors show these buttons.
        button->setText(QString(QChar(f.letter)).toUpper());
        QFont look = button->font();
        look.setBold(f.letter == u'b');
        look.setItalic(f.letter == u'i');
        look.setUnderline(f.letter == u'u');
        button->setFont(look);
        button->setShortcut(f.keys);
        // The tool tip gains the shortcut in the platform's own notation.
        button->setToolTip(button->toolTip() + QStringLiteral(" (")
                           + f.keys.toString(QKeySequence::NativeText) + QLatin1Char(')'));
        connect(button, &QToolButton::clicked, this, [this, letter = f.letter] {
            const QTextCursor cursor = m_field->textCursor();
            // Anchor and position pass on the selection in whichever direction it was made.
            showText(m_text.toggleFormat(letter, cursor.anchor(), cursor.position()));
            m_field->setFocus();
        });
        row.addWidget(button);
    }
}

void SubtitleEditDialog::insertTag(const QString &tag)
{
    const QTextCursor cursor = m_field->textCursor();
    showText(m_text.insertTag(tag, cursor.anchor(), cursor.position()));
    // Focus goes back to the field after a toolbar click.
    m_field->setFocus();
}

void SubtitleEditDialog::pickColour()
{
    // The selection is read before the picker takes the focus.
    const QTextCursor cursor = m_field->textCursor();
    if (const auto colour
        = pickColor(this, m_services.l10n.state(), kColourStart, colourQuickPicks())) {
        // The saved cursor is restored before the tag goes in, so the tag applies to the selection
        // made before the picker opened.
        m_field->setTextCursor(cursor);
        insertTag(edit_tags::colour(*colour));
    }
}

void SubtitleEditDialog::pickFont()
{
    const QTextCursor cursor = m_field->textCursor();
    // When the picker returns no family, nothing is inserted.
    const auto family = m_services.pickFont(this, QString());
    // A name "\fn" cannot carry is left out rather than breaking the line.
    if (const auto tag = family ? edit_tags::font(*family) : std::nullopt) {
        m_field->setTextCursor(cursor);
        insertTag(*tag);
    }
}

void SubtitleEditDialog::save()
{
    const LineTimes times = readLineTimes(m_start->text(), m_end->text());
    if (!times.valid())
        return; // Save is disabled; this guards other ways of accepting
    const AssTime start = *times.start;
    const AssTime end = *times.end;
    const QString text = m_text.raw();
    // Saving an untouched line is no edit: nothing to undo afterwards.
    const bool unchanged = start == m_line.start() && end == m_line.end()
                           && m_style == m_line.style() && text == m_line.text();
    if (!unchanged) {
        // copyWith gets only start, end, style and text, and the event is replaced under its own
        // id.
        m_editor.updateEvent(
            m_line.id(),
            m_line.copyWith({.start = start, .end = end, .style = m_style, .text = text}));
    }
    // The dialog closes as accepted whether or not anything changed.
    accept();
}

SubtitleEditDialog *
showSubtitleEditDialog(QWidget *parent, const EditDialogServices &services, const QString &id)
{
    // The line is found by id among the document's events; with no match no dialog opens and
    // nullptr is returned.
    for (const AssEvent &line : services.editor.state().document->events()) {
        if (line.id() != id)
            continue;
        auto *dialog = new SubtitleEditDialog(services, line, parent);
        // The dialog does not block and is deleted on close, so the returned pointer is valid only
        // until then.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        return dialog;
    }
    return nullptr;
}

} // namespace kolvane

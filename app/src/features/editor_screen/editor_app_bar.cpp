/*
 * Builds the editor's top bar from icon buttons wired straight to EditorController, plus an
 * overflow menu. setCompact and setExportVideoAvailable store a flag and call refreshVisibility,
 * which swaps the export video icon for the tonal button and hides import and export ASS while
 * compact. overflowValues reads the same compact flag, so those two entries move into the menu
 * then. The menu is rebuilt each time it is about to show: file entries first, then one action per
 * value, each sent through chooseOverflow, which either calls the editor or emits a signal for the
 * screen.
 */
#include "features/editor_screen/editor_app_bar.h"

#include "common/theme/icons.h"
#include "common/widgets/retranslate.h"
#include "core/editor/editor_controller.h"
#include "core/editor/editor_file_commands.h"
#include "core/history/history_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/storage/recent_files.h"
#include "features/editor_screen/app_bar_title.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace kolvane {
namespace {

// Makes an auto-raised 22-pixel icon button whose tooltip and accessible name are reread on each
// language change. l10n is held by reference and tooltipKey as a raw pointer, so both must outlive
// the button; every call here passes a literal key.
QToolButton *iconButton(const char *objectName,
                        const QString &icon,
                        const char *tooltipKey,
                        const CurrentLocalizations &l10n)
{
    auto *b = new QToolButton;
    b->setObjectName(QString::fromLatin1(objectName));
    b->setIcon(appIcon(icon));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    retranslateOnLanguageChange(b, [b, tooltipKey, &l10n] {
        b->setToolTip(l10n.text(tooltipKey));
        b->setAccessibleName(l10n.text(tooltipKey));
    });
    return b;
}

QFrame *verticalDivider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setObjectName(QStringLiteral("appBarDivider"));
    line->setFixedHeight(24);
    return line;
}

} // namespace

UndoRedoButtons::UndoRedoButtons(EditorController &editor,
                                 HistoryController &history,
                                 const CurrentLocalizations &l10n,
                                 QWidget *parent)
    : QWidget(parent)
    , m_history(history)
    , m_undo(iconButton("undo", QStringLiteral("undo"), "undoTooltip", l10n))
    , m_redo(iconButton("redo", QStringLiteral("redo"), "redoTooltip", l10n))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(m_undo);
    row->addWidget(m_redo);
    // Clicks go to the editor, not the history; only the enabled state follows the history.
    connect(m_undo, &QToolButton::clicked, &editor, &EditorController::undo);
    connect(m_redo, &QToolButton::clicked, &editor, &EditorController::redo);
    connect(&history, &HistoryController::changed, this, &UndoRedoButtons::refresh);
    // Run once so the buttons start right before any history change arrives.
    refresh();
}

void UndoRedoButtons::refresh()
{
    m_undo->setEnabled(m_history.state().canUndo());
    m_redo->setEnabled(m_history.state().canRedo());
}

EditorAppBar::EditorAppBar(EditorController &editor,
                           HistoryController &history,
                           const CurrentLocalizations &l10n,
                           QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_l10n(l10n)
    , m_row(new QHBoxLayout(this))
    , m_title(new AppBarTitle)
    , m_exportVideoIcon(iconButton("exportVideo", QStringLiteral("movie"), "exportVideo", l10n))
    , m_exportVideoTonal(new QPushButton)
    , m_import(
          iconButton("importSubtitles", QStringLiteral("upload_file"), "importSubtitles", l10n))
    , m_exportAss(iconButton("exportAss", QStringLiteral("save"), "exportAssTooltip", l10n))
    , m_overflow(iconButton("overflow", QStringLiteral("more_vert"), "moreOptions", l10n))
    , m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("appBar"));
    setFixedHeight(56);
    m_row->setContentsMargins(16, 0, 8, 0);
    m_row->setSpacing(4);
    // Stretch 1 gives the title all spare width, and AppBarTitle picks what to show from that
    // width.
    m_row->addWidget(m_title, 1);
    m_row->addSpacing(8);
    // Created without a parent; adding it to the row reparents it to the bar.
    m_row->addWidget(new UndoRedoButtons(editor, history, l10n));
    m_row->addWidget(verticalDivider());
    QToolButton *add = iconButton("addSubtitle", QStringLiteral("add"), "addSubtitleTooltip", l10n);
    connect(add, &QToolButton::clicked, &editor, &EditorController::addSubtitle);
    m_row->addWidget(add);

    m_exportVideoTonal->setObjectName(QStringLiteral("exportVideoTonal"));
    m_exportVideoTonal->setProperty("tonal", true);
    m_exportVideoTonal->setIcon(appIcon(QStringLiteral("movie")));
    retranslateOnLanguageChange(m_exportVideoTonal, [this] {
        m_exportVideoTonal->setText(m_l10n.text("exportVideo"));
        m_exportVideoTonal->setAccessibleName(m_l10n.text("exportVideo"));
    });
    // Both export video buttons emit the same signal and both sit in the row; refreshVisibility
    // shows at most one of them.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(m_exportVideoIcon),
                               static_cast<QAbstractButton *>(m_exportVideoTonal)}) {
        connect(b, &QAbstractButton::clicked, this, &EditorAppBar::exportVideoRequested);
        m_row->addWidget(b);
    }

    QToolButton *video
        = iconButton("pickVideo", QStringLiteral("video_library"), "pickVideoTooltip", l10n);
    connect(video, &QToolButton::clicked, &editor, &EditorController::pickVideo);
    m_row->addWidget(video);
    connect(m_import, &QToolButton::clicked, &editor, &EditorController::importAss);
    connect(m_exportAss, &QToolButton::clicked, &editor, &EditorController::exportAss);
    m_row->addWidget(m_import);
    m_row->addWidget(m_exportAss);

    // InstantPopup opens the menu on any press of the button.
    m_overflow->setPopupMode(QToolButton::InstantPopup);
    m_overflow->setMenu(m_menu);
    // Built when opened, so that it follows the width and the language.
    connect(m_menu, &QMenu::aboutToShow, this, &EditorAppBar::buildOverflow);
    m_row->addWidget(m_overflow);
    // Applies the starting state: not compact and no export video, so both export video buttons
    // start hidden.
    refreshVisibility();
}

void EditorAppBar::setCompact(bool compact)
{
    // An unchanged flag returns early, skipping the margin and visibility work.
    if (compact == m_compact)
        return;
    m_compact = compact;
    // Compact narrows the leading margin from 16 to 8; the trailing margin stays 8.
    m_row->setContentsMargins(compact ? 8 : 16, 0, 8, 0);
    refreshVisibility();
}

void EditorAppBar::setExportVideoAvailable(bool available)
{
    m_exportVideoAvailable = available;
    refreshVisibility();
}

void EditorAppBar::refreshVisibility()
{
    // Available and compact shows the icon, available and wide shows the tonal button, unavailable
    // hides both.
    m_exportVideoIcon->setVisible(m_exportVideoAvailable && m_compact);
    m_exportVideoTonal->setVisible(m_exportVideoAvailable && !m_compact);
    // Hidden while compact; overflowValues then lists import and export in their place.
    m_import->setVisible(!m_compact);
    m_exportAss->setVisible(!m_compact);
}

QStringList EditorAppBar::overflowValues() const
{
    QStringList values;
    // For example, compact with a file open gives import, export, exportSrt, exportVtt,
    // reopenEncoding, then the six fixed entries: eleven in all.
    if (m_compact)
        values << QStringLiteral("import") << QStringLiteral("export");
    values << QStringLiteral("exportSrt") << QStringLiteral("exportVtt");
    // reopenEncoding is offered only while the file commands report an opened file.
    if (m_editor.files().openedFile())
        values << QStringLiteral("reopenEncoding");
    values << QStringLiteral("checkSpelling") << QStringLiteral("spellingLanguage");
    values << QStringLiteral("preferences") << QStringLiteral("language");
    values << QStringLiteral("clear") << QStringLiteral("about");
    return values;
}

void EditorAppBar::buildOverflow()
{
    struct Entry
    {
        const char *icon;
        const char *key;
    };
    // Maps each value from overflowValues to an icon name and a translation key; an empty icon
    // name means no icon. Every value overflowValues can return needs a row here, since
    // entries.value gives a default Entry otherwise.
    const QHash<QString, Entry> entries{
        {QStringLiteral("import"), {"upload_file", "importSubtitles"}},
        {QStringLiteral("export"), {"save", "exportAss"}},
        {QStringLiteral("exportSrt"), {"save", "exportSrt"}},
        {QStringLiteral("exportVtt"), {"save", "exportVtt"}},
        {QStringLiteral("reopenEncoding"), {"", kReopenWithEncodingAction}},
        {QStringLiteral("language"), {"language", "language"}},
        {QStringLiteral("clear"), {"delete_sweep", "clearAll"}},
        {QStringLiteral("about"), {"", "about"}}, // the icon set has no "info"
        {QStringLiteral("preferences"), {"", "preferencesMenu"}},
        {QStringLiteral("checkSpelling"), {"", "checkSpelling"}},
        {QStringLiteral("spellingLanguage"), {"", "spellingLanguage"}}};

    // Cleared first because this runs on every aboutToShow; without it the entries would pile up.
    m_menu->clear();
    addFileEntries(*m_menu);
    for (const QString &value : overflowValues()) {
        const Entry e = entries.value(value);
        // An empty icon name gives an empty QIcon rather than a lookup.
        const QIcon icon = *e.icon ? appIcon(QString::fromLatin1(e.icon)) : QIcon();
        QAction *action = m_menu->addAction(icon, m_l10n.text(e.key));
        // Object names are the value behind a prefix, as in overflow-exportSrt.
        action->setObjectName(QStringLiteral("overflow-") + value);
        // value is captured by copy, so each action keeps its own choice after the loop.
        connect(action, &QAction::triggered, this, [this, value] { chooseOverflow(value); });
    }
}

void EditorAppBar::addFileEntries(QMenu &menu)
{
    QAction *save = menu.addAction(appIcon(QStringLiteral("save")), m_l10n.text("save"));
    save->setObjectName(QStringLiteral("overflow-saveInPlace"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S)); // shown only: the screen has the key
    // WidgetShortcut confines the key to the action's own widget, so the menu only displays Ctrl+S
    // and does not compete with the screen's shortcut.
    save->setShortcutContext(Qt::WidgetShortcut);
    connect(save, &QAction::triggered, &m_editor, &EditorController::save);

    QMenu *recent = menu.addMenu(m_l10n.text("openRecent"));
    recent->setObjectName(QStringLiteral("openRecentMenu"));
    // Without a recent files store the list is empty, which disables the submenu below.
    const QList<RecentFile> files
        = m_editor.recentFiles() ? m_editor.recentFiles()->files() : QList<RecentFile>{};
    recent->setEnabled(!files.isEmpty());
    for (const RecentFile &file : files) {
        // Shows only the file name; the full path goes in the tooltip, made visible by
        // setToolTipsVisible below.
        QAction *entry = recent->addAction(QFileInfo(file.path).fileName());
        entry->setToolTip(file.path);
        // A file that is gone stays listed, greyed out.
        entry->setEnabled(file.exists);
        // The path is copied into the lambda so each entry opens its own file.
        connect(entry, &QAction::triggered, this, [this, path = file.path] {
            m_editor.openRecentFile(path);
        });
    }
    recent->setToolTipsVisible(true);
    // Separates these file entries from the value entries buildOverflow adds after them.
    menu.addSeparator();
}

void EditorAppBar::chooseOverflow(const QString &value)
{
    // Unknown values do nothing. import and export call the editor as the bar's buttons do, SRT
    // and WebVTT go through the file commands, and the rest are handed to the screen as signals.
    if (value == QLatin1String("import"))
        m_editor.importAss();
    else if (value == QLatin1String("export"))
        m_editor.exportAss();
    else if (value == QLatin1String("exportSrt"))
        m_editor.files().exportAs(QStringLiteral("srt"));
    else if (value == QLatin1String("exportVtt"))
        m_editor.files().exportAs(QStringLiteral("vtt"));
    else if (value == QLatin1String("reopenEncoding"))
        emit reopenEncodingRequested();
    else if (value == QLatin1String("language"))
        emit languageRequested();
    else if (value == QLatin1String("clear"))
        emit clearRequested();
    else if (value == QLatin1String("about"))
        emit aboutRequested();
    else if (value == QLatin1String("preferences"))
        emit preferencesRequested();
    else if (value == QLatin1String("checkSpelling"))
        emit checkSpellingRequested();
    else if (value == QLatin1String("spellingLanguage"))
        emit spellingLanguageRequested();
}

} // namespace kolvane

#include "core/editor/editor_services.h"

#include <QCoreApplication>

#include <cstring>

namespace kolvane {
namespace {

struct Entry
{
    const char *key;
    const char *one; // singular form of plural keys
    const char *other;
};

// Stands in for the text tables where none is given (tests, tools).
constexpr Entry kTexts[] = {
    {"demoWelcome", nullptr, "Welcome to Kolvane!"},
    {"demoEditHere", nullptr, "Edit your subtitle here"},
    {"demoSecondLine", nullptr, "Second line"},
    {"demoWord1", nullptr, "Colorful"},
    {"demoWord2", nullptr, "and"},
    {"demoWord3", nullptr, "mixed"},
    {"newSubtitleText", nullptr, "New subtitle"},
    {"setEdgeTooShort",
     nullptr,
     "Not changed: the subtitle would be shorter than 200 ms or end before it starts"},
    {"undone", nullptr, "Undone"},
    {"redone", nullptr, "Redone"},
    {"filesOpened", nullptr, "Opened: %1"},
    {"unsupportedFiles", nullptr, "Unsupported file: %1"},
    {"assExported", nullptr, "ASS exported: %1"},
    {"assExportFailed", nullptr, "Couldn't export ASS: %1"},
    {"videoOpenFailed", nullptr, "Couldn't open video: %1"},
    {"saveAssDialogTitle", nullptr, "Save ASS file"},
    {"backupRestored", nullptr, "Backup restored"},
    {"backupNotOpened",
     nullptr,
     "Couldn't open the backup; it is kept and will be restored as soon as it opens"},
    {"repairedTransitions", "Repaired %n old transition line", "Repaired %n old transition lines"},
    {"migratedFontNames", "Updated %n font name", "Updated %n font names"},
};

const Entry *find(const char *key)
{
    for (const Entry &e : kTexts) {
        if (std::strcmp(e.key, key) == 0)
            return &e;
    }
    return nullptr;
}

} // namespace

// Keys of other parts (the status of an export) come from the installed
// table, when there is one; without one qtTrId gives the key back.
QString EnglishEditorTexts::text(const char *key) const
{
    const Entry *e = find(key);
    return e ? QString::fromUtf8(e->other) : qtTrId(key);
}

QString EnglishEditorTexts::text(const char *key, const QString &argument) const
{
    return text(key).replace(QLatin1String("%1"), argument);
}

QString EnglishEditorTexts::plural(const char *key, qint64 count) const
{
    const Entry *e = find(key);
    if (!e)
        return qtTrId(key, int(count));
    const char *form = (count == 1 && e->one) ? e->one : e->other;
    return QString::fromUtf8(form).replace(QLatin1String("%n"), QString::number(count));
}

} // namespace kolvane

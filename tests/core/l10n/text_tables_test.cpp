#include "core/l10n/app_localizations.h"
#include "core/l10n/supported_locales.h"
#include "core/style_editor/style_sliders.h"
#include "core/style_editor/transition_names.h"
#include "support/english_table_keys.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

namespace kolvane {
namespace {

using Key = test::TableKey;

QList<Key> englishKeys()
{
    return test::englishTableKeys();
}

TEST(TextTables, EveryKeyResolvesInEveryTable)
{
    const QList<Key> keys = englishKeys();
    ASSERT_GT(keys.size(), 200);
    const QString marker = QStringLiteral("\u27e6arg%2\u27e7");
    for (const SupportedLocale &s : supportedLocales()) {
        const AppLocalizations l10n = lookupAppLocalizations(s.locale);
        ASSERT_TRUE(l10n.hasTable()) << s.tableName.toStdString();
        for (const Key &key : keys) {
            const std::string where = s.tableName.toStdString() + " " + key.id.toStdString();
            if (key.plural) {
                for (int n : {0, 1, 2, 3, 5, 11, 21, 101}) {
                    const QString text = l10n.plural(key.id.constData(), n);
                    EXPECT_TRUE(text.contains(QString::number(n))) << where << " " << n;
                    EXPECT_FALSE(text.contains(QLatin1String("%n"))) << where;
                }
                continue;
            }
            const QString text = key.hasArgument ? l10n.text(key.id.constData(), marker)
                                                 : l10n.text(key.id.constData());
            EXPECT_FALSE(text.trimmed().isEmpty()) << where;
            EXPECT_NE(text, QString::fromUtf8(key.id)) << where;
            EXPECT_EQ(text.contains(marker), key.hasArgument) << where;
            EXPECT_FALSE(text.contains(QLatin1String("%1"))) << where;
        }
    }
}

TEST(TextTables, EnglishTexts)
{
    const AppLocalizations en = lookupAppLocalizations(AppLocale::fromTag(u"en"));
    EXPECT_EQ(en.plural("subtitlesDeleted", 1), QStringLiteral("1 subtitle deleted"));
    EXPECT_EQ(en.plural("subtitlesDeleted", 3), QStringLiteral("3 subtitles deleted"));
    EXPECT_EQ(en.plural("subtitlesDeleted", 0), QStringLiteral("0 subtitles deleted"));
    EXPECT_EQ(en.plural("migratedFontNames", 1), QStringLiteral("Updated 1 font name"));
    EXPECT_EQ(en.plural("repairedTransitions", 2),
              QStringLiteral("Repaired 2 old transition lines"));
    EXPECT_EQ(en.text("applyToAllSubtitlesHint", QStringLiteral("Default")),
              QStringLiteral(
                  u"Edits the style \"\u2068Default\u2069\": every subtitle using it changes"));
    EXPECT_EQ(en.text("opacityPercent", QStringLiteral("80")),
              QStringLiteral("80% opaque"));
    // An argument that itself looks like a placeholder is inserted as it is;
    // a path is set apart left to right.
    EXPECT_EQ(en.text("assExported", QStringLiteral("/tmp/%2 %1.ass")),
              QStringLiteral(u"ASS exported: \u2066/\u2066tmp\u2069/\u2066%2 %1.ass\u2069\u2069"));
    EXPECT_EQ(
        en.text("exportErrNotDelivered",
                {QStringLiteral("C:\\a %2.mp4"), QStringLiteral("/tmp/b.mp4")}),
        QStringLiteral(u"The video was finished but couldn't be saved as "
                       u"\u2066\u2066C:\u2069\\\u2066a %2.mp4\u2069\u2069. It was kept at "
                       u"\u2066/\u2066tmp\u2069/\u2066b.mp4\u2069\u2069."));
    EXPECT_EQ(en.text("noSubtitlesBody"),
              QStringLiteral("Add one with + on the timeline\nor import an ASS/SRT file."));
    EXPECT_EQ(en.text("exportErrorOk"), QStringLiteral("OK"));
    EXPECT_EQ(en.text("noSuchKey"), QStringLiteral("noSuchKey"));
}

// Every text of a table under a key: plural keys give their singular and plural.
QStringList textsOf(const AppLocalizations &l10n, const Key &key)
{
    const char *id = key.id.constData();
    if (key.plural)
        return {l10n.plural(id, 1), l10n.plural(id, 2)};
    return {l10n.text(id, QStringLiteral("x"))};
}

TEST(TextTables, LatinAmericanSpanishNeverUsesTheFormsOfSpain)
{
    const AppLocalizations es = lookupAppLocalizations(AppLocale::fromTag(u"es"));
    const AppLocalizations latam = lookupAppLocalizations(AppLocale::fromTag(u"es-419"));
    // Spain writes "vídeo", the present perfect for a finished action, "añadir",
    // "pulsar" and «» quotes; Latin America "video", the simple past,
    // "agregar", "presionar" and straight quotes. One screen mixing the two
    // reads as careless, so none of Spain's forms may leak into a text.
    const QStringList spainOnly = {QStringLiteral("vídeo"),
                                   QStringLiteral("ha podido"),
                                   QStringLiteral("se ha "),
                                   QStringLiteral("se han "),
                                   QStringLiteral("añad"),
                                   QStringLiteral("pulsa"),
                                   QStringLiteral("«")};
    const QList<Key> keys = englishKeys();
    QStringList spain;
    for (const Key &key : keys)
        spain << textsOf(es, key);
    for (const QString &form : spainOnly)
        EXPECT_TRUE(spain.join(QLatin1Char('\n')).contains(form, Qt::CaseInsensitive))
            << "Spain's table no longer says " << form.toStdString();
    // The box is "caja" throughout, never "recuadro".
    const QStringList avoided = spainOnly + QStringList{QStringLiteral("recuadro")};
    for (const Key &key : keys) {
        for (const QString &text : textsOf(latam, key)) {
            for (const QString &form : avoided)
                EXPECT_FALSE(text.contains(form, Qt::CaseInsensitive))
                    << key.id.constData() << ": " << text.toStdString();
        }
    }
    // The keys whose wording differs by region have a text of their own.
    for (const char *id : {"add",
                           "addSubtitle",
                           "addSubtitleTooltip",
                           "applyToAllSubtitlesHint",
                           "backgroundBoxStyleOnly",
                           "clearSelection",
                           "dropFilesHere",
                           "exportErrSameAsSource",
                           "exportOptionsTitle",
                           "exportVideo",
                           "noSubtitlesBody",
                           "onboardingStep2",
                           "presetFastHint",
                           "setEndToPlayhead",
                           "strokeReplacedByBox",
                           "timelineBlockHint",
                           "videoOpenFailed"})
        EXPECT_NE(es.text(id, QStringLiteral("x")), latam.text(id, QStringLiteral("x"))) << id;
}

// A button's name without the shortcut its tooltip adds: "Redo (Ctrl+Y)" -> "Redo".
QString withoutShortcut(QString text)
{
    static const QRegularExpression shortcut(QStringLiteral("\\s*[(\uff08]Ctrl\\+[A-Z][)\uff09]$"));
    return text.remove(shortcut);
}

TEST(TextTables, CommandsOfOneScreenHaveDistinctNames)
{
    for (const SupportedLocale &s : supportedLocales()) {
        const AppLocalizations l10n = lookupAppLocalizations(s.locale);
        const QList<std::pair<const char *, QString>> names = {
            {"add", l10n.text("add")},
            {"delete", l10n.text("delete")},
            {"duplicateSubtitles", l10n.text("duplicateSubtitles")},
            {"undo", l10n.text("undo")},
            {"redoTooltip", withoutShortcut(l10n.text("redoTooltip"))},
            {"clearAll", l10n.text("clearAll")},
            {"clearSelection", l10n.text("clearSelection")},
            {"selectAll", l10n.text("selectAll")},
            {"splitAtPlayhead", l10n.text("splitAtPlayhead")},
        };
        for (qsizetype i = 0; i < names.size(); ++i) {
            for (qsizetype j = i + 1; j < names.size(); ++j)
                EXPECT_NE(names[i].second.toCaseFolded(), names[j].second.toCaseFolded())
                    << s.tableName.toStdString() << ": " << names[i].first << " and "
                    << names[j].first;
        }
    }
}

// The style pane shows the transition menus under the look sliders: a
// transition named like a slider ("Rotation", "Letter spacing") reads as that
// setting.
TEST(TextTables, TransitionNamesDifferFromTheLookSliders)
{
    for (const SupportedLocale &s : supportedLocales()) {
        const AppLocalizations l10n = lookupAppLocalizations(s.locale);
        for (const TransitionPreset preset : allTransitionPresets()) {
            const QString transition = l10n.text(transitionNameKey(preset)).toCaseFolded();
            for (const StyleSlider &slider : StyleSlider::all())
                EXPECT_NE(transition, l10n.text(slider.labelKey).toCaseFolded())
                    << s.tableName.toStdString() << ": " << transitionNameKey(preset) << " and "
                    << slider.labelKey;
        }
    }
}

// Qt takes the direction of a paragraph from its first strong letter, so an
// Arabic text that begins with a Latin name is laid out left to right and
// its Arabic words come out in reversed order.
TEST(TextTables, ArabicTextsReadRightToLeftWhateverTheirArgument)
{
    const AppLocalizations ar = lookupAppLocalizations(AppLocale::fromTag(u"ar"));
    // These take a number; every other argument may be a Latin name or path.
    const QSet<QByteArray> counts
        = {"activeCount", "selectedCount", "subtitlesHeader", "opacityPercent"};
    for (const Key &key : englishKeys()) {
        const char *id = key.id.constData();
        const QString argument
            = counts.contains(key.id) ? QStringLiteral("12") : QStringLiteral("Arimo");
        const QStringList texts = key.plural ? QStringList{ar.plural(id, 1), ar.plural(id, 12)}
                                             : QStringList{ar.text(id, argument)};
        for (const QString &text : texts)
            EXPECT_TRUE(text.isRightToLeft()) << id << ": " << text.toStdString();
    }
}

// The plural forms a table's source file gives for each plural key, in Qt's
// order (which is CLDR's order of categories).
QHash<QByteArray, QStringList> pluralForms(const QString &tableName)
{
    QFile file(QStringLiteral(KOLVANE_SOURCE_DIR "/app/l10n/kolvane_%1.ts").arg(tableName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tableName.toStdString();
    QHash<QByteArray, QStringList> forms;
    QByteArray current;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message"))
            current = xml.attributes().value(QLatin1String("id")).toUtf8();
        else if (xml.name() == QLatin1String("numerusform"))
            forms[current] << xml.readElementText();
    }
    return forms;
}

// CLDR plural categories of whole numbers, as the index of the form to use.
using Category = std::function<int(int)>;

int oneOther(int n)
{
    return n == 1 ? 0 : 1;
}
int zeroOneOther(int n)
{
    return n <= 1 ? 0 : 1;
}
int fewOf(int n)
{
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
}
int eastSlavic(int n)
{
    if (n % 10 == 1 && n % 100 != 11)
        return 0;
    return fewOf(n) ? 1 : 2;
}
int polish(int n)
{
    if (n == 1)
        return 0;
    return fewOf(n) ? 1 : 2;
}
int arabic(int n)
{
    if (n <= 2)
        return n;
    if (n % 100 >= 3 && n % 100 <= 10)
        return 3;
    if (n % 100 >= 11)
        return 4;
    return 5;
}
int single(int)
{
    return 0;
}

TEST(TextTables, PluralFormsFollowCldr)
{
    const QHash<QString, Category> rules = {
        {"en", oneOther},     {"de", oneOther},   {"es", oneOther},     {"es_419", oneOther},
        {"it", oneOther},     {"nl", oneOther},   {"fr", zeroOneOther}, {"pt", zeroOneOther},
        {"hi", zeroOneOther}, {"ru", eastSlavic}, {"uk", eastSlavic},   {"pl", polish},
        {"ar", arabic},       {"ja", single},     {"ko", single},       {"zh", single},
        {"zh_Hant", single},  {"th", single},     {"vi", single},       {"id", single},
        {"tr", single},
    };
    const int counts[] = {0, 1, 2, 3, 4, 5, 10, 11, 12, 14, 21, 22, 25, 100, 101, 102, 111, 1000};
    for (const SupportedLocale &s : supportedLocales()) {
        ASSERT_TRUE(rules.contains(s.tableName)) << s.tableName.toStdString();
        const Category category = rules.value(s.tableName);
        const AppLocalizations l10n = lookupAppLocalizations(s.locale);
        const QHash<QByteArray, QStringList> forms = pluralForms(s.tableName);
        for (const char *key : {"subtitlesDeleted", "migratedFontNames", "repairedTransitions"}) {
            for (int n : counts) {
                const std::string where
                    = s.tableName.toStdString() + " " + key + " " + std::to_string(n);
                const QString form = forms.value(key).value(category(n));
                ASSERT_FALSE(form.isEmpty()) << where;
                EXPECT_EQ(l10n.plural(key, n),
                          QString(form).replace(QLatin1String("%n"), QString::number(n)))
                    << where;
            }
        }
    }
}

// The toolkit's own dialogs (the file dialog, standard buttons) speak the
// interface's language where the system has a table for it.
TEST(TextTables, TheToolkitsOwnTextsFollowTheLanguage)
{
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    ASSERT_EQ(lookIn(), "Look in:");
    for (const char *tag : {"de", "ar", "uk", "zh-Hant", "pt"}) {
        TranslatorInstaller installer;
        installer.install(lookupAppLocalizations(AppLocale::fromTag(QString::fromLatin1(tag))));
        EXPECT_NE(lookIn(), "Look in:") << tag;
    }
    {
        TranslatorInstaller installer; // no toolkit table for Hindi: English, no failure
        installer.install(lookupAppLocalizations(AppLocale::fromTag(u"hi")));
        EXPECT_EQ(lookIn(), "Look in:");
    }
    EXPECT_EQ(lookIn(), "Look in:") << "removed with its installer";
}

} // namespace
} // namespace kolvane

/*
 * Registers the Noto faces shipped for subtitles with Qt's font database and lists them as
 * fallbacks after the application font's first family. loadFor registers the non-Han faces and the
 * one Han face that matches the language, and loadRest registers whatever is left; both end in
 * applyOrder, which rebuilds the whole family list from scratch. m_families records each file
 * once, with an empty family when it failed to load, so no file is tried twice and failed files
 * are skipped when ordering. loadRest orders for the language stored in m_orderedFor by the last
 * applyOrder.
 */
#include "common/theme/ui_script_fonts.h"

#include "core/log/dev_log.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>

namespace kolvane {
namespace {

struct ScriptFace
{
    const char *file;
    const char *family;
    // The locale whose Han face this is; empty for the other scripts.
    const char *hanLocale;
};

constexpr ScriptFace kFaces[] = {
    {"NotoSansArabic-Regular.ttf", "Noto Sans Arabic", ""},
    {"NotoSansDevanagari-Regular.ttf", "Noto Sans Devanagari", ""},
    {"NotoSansThai-Regular.ttf", "Noto Sans Thai", ""},
    {"NotoSansJP-Regular.ttf", "Noto Sans JP", "ja"},
    {"NotoSansKR-Regular.ttf", "Noto Sans KR", "ko"},
    {"NotoSansSC-Regular.ttf", "Noto Sans SC", "zh"},
    {"NotoSansTC-Regular.ttf", "Noto Sans TC", "zh_Hant"},
};

// Non-Han faces never match. Examples: "zh_CN" matches only the SC face, "zh_TW" and "zh_Hant_HK"
// only the TC face, and "ja_JP" only the JP face.
bool isHanLocaleOf(const ScriptFace &face, const QString &localeName)
{
    const QString han = QString::fromLatin1(face.hanLocale);
    if (han.isEmpty())
        return false;
    // zh_TW, zh_HK and zh_Hant take the traditional face; other zh the simplified.
    const bool traditional = localeName.startsWith(QLatin1String("zh_Hant"))
                             || localeName == QLatin1String("zh_TW")
                             || localeName == QLatin1String("zh_HK");
    // The TC face matches only the traditional names listed above.
    if (han == QLatin1String("zh_Hant"))
        return traditional;
    // The SC face takes every other Chinese locale.
    if (han == QLatin1String("zh"))
        return localeName.startsWith(QLatin1String("zh")) && !traditional;
    // JP and KR match by prefix, so "ko_KR" takes the face tagged "ko".
    return localeName.startsWith(han);
}

} // namespace

void UiScriptFonts::load(const QString &shippedDir, const char *fileName)
{
    const QString file = QString::fromLatin1(fileName);
    // A file that already has an entry was tried before, whether it loaded or not, so it is not
    // registered again.
    if (m_families.contains(file))
        return;
    const int id = QFontDatabase::addApplicationFont(QDir(shippedDir).filePath(file));
    if (id < 0) {
        qCWarning(logApp).noquote() << "interface script font missing:" << file;
        // The empty family marks the failure, so applyOrder skips this file and later calls do not
        // retry it.
        m_families.insert(file, QString());
        return;
    }
    // value(0) gives an empty family when the registered file names none, and that is treated like
    // a failure.
    m_families.insert(file, QFontDatabase::applicationFontFamilies(id).value(0));
}

void UiScriptFonts::loadFor(QApplication &app, const QString &shippedDir, const QString &localeName)
{
    for (const ScriptFace &face : kFaces) {
        // The non-Han faces load for every language; of the Han faces, only the language's own
        // face loads here.
        if (QLatin1String(face.hanLocale).isEmpty() || isHanLocaleOf(face, localeName))
            load(shippedDir, face.file);
    }
    applyOrder(app, localeName);
}

void UiScriptFonts::loadRest(QApplication &app, const QString &shippedDir)
{
    for (const ScriptFace &face : kFaces)
        load(shippedDir, face.file);
    applyOrder(app, m_orderedFor);
}

void UiScriptFonts::applyOrder(QApplication &app, const QString &localeName)
{
    // Stored so that loadRest can repeat the same order once the remaining Han faces are in.
    m_orderedFor = localeName;
    QFont font = app.font();
    // Only the current first family is kept, so repeated calls replace the fallbacks instead of
    // piling them up; family() covers a font whose families() list is empty.
    QStringList families{font.families().value(0, font.family())};
    QStringList han;
    for (const ScriptFace &face : kFaces) {
        const QString family = m_families.value(QString::fromLatin1(face.file));
        if (family.isEmpty())
            continue;
        if (QLatin1String(face.hanLocale).isEmpty())
            families.append(family);
        else if (isHanLocaleOf(face, localeName))
            han.prepend(family);
        else
            han.append(family);
    }
    // Non-Han faces come before Han faces. For "ko" after loadRest the list is: primary, Arabic,
    // Devanagari, Thai, KR, JP, SC, TC.
    font.setFamilies(families + han);
    app.setFont(font);
}

} // namespace kolvane

/*
 * Builds the pieces for putting an ASS file into a container as a subtitle track without
 * re-encoding the picture: the ffmpeg argument list, the font families a document uses and the
 * files behind them, a track language code, and a disk-space estimate. documentFontFamilies feeds
 * fontFilesFor, and its files and trackLanguageCode's code match the fields of SubtitleTrackExtras
 * that buildMuxArgs reads.
 */
#include "core/export/soft_subtitle_plan.h"

#include "core/ass/ass_model.h"
#include "core/container/container_reader.h"
#include "core/fonts/font_registry.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

namespace kolvane {
namespace {

// 64 MiB is added to the source size.
constexpr qint64 kMuxMarginBytes = 64LL * 1024 * 1024;

void addFamily(QStringList &families, QSet<QString> &seen, QString family)
{
    // Duplicates are judged case-insensitively and the first spelling is kept. After "Arial", both
    // "@Arial" and "arial" are dropped.
    family = family.trimmed();
    // "@Name" asks for the vertical form of the same family.
    if (family.startsWith(QLatin1Char('@')))
        family.remove(0, 1);
    if (!family.isEmpty() && !seen.contains(family.toLower())) {
        seen.insert(family.toLower());
        families.append(family);
    }
}

} // namespace

QStringList buildMuxArgs(const QString &assPath,
                         ExportContainer container,
                         const QString &outputPath,
                         const QString &videoPath,
                         const SubtitleTrackExtras &extras)
{
    const bool matroska = container == ExportContainer::mkv;
    // The "?" maps make video and audio optional, so a source without audio still muxes, and 1:s:0
    // takes the first subtitle stream of the ASS input. "-c copy" covers all streams, then "-c:s"
    // overrides the subtitles: copied in Matroska, converted to mov_text otherwise.
    QStringList args{QStringLiteral("-y"),
                     QStringLiteral("-i"),
                     videoPath,
                     QStringLiteral("-i"),
                     assPath,
                     QStringLiteral("-map"),
                     QStringLiteral("0:v?"),
                     QStringLiteral("-map"),
                     QStringLiteral("0:a?"),
                     QStringLiteral("-map"),
                     QStringLiteral("1:s:0"),
                     QStringLiteral("-c"),
                     QStringLiteral("copy"),
                     QStringLiteral("-c:s"),
                     matroska ? QStringLiteral("copy") : QStringLiteral("mov_text")};
    if (matroska) {
        // Attachment i gets its mimetype through metadata index i on the attachment streams (s:t),
        // so the list order and the indices stay in step.
        for (qsizetype i = 0; i < extras.fonts.size(); ++i)
            args << QStringLiteral("-attach") << extras.fonts[i]
                 << QStringLiteral("-metadata:s:t:%1").arg(i)
                 << QStringLiteral("mimetype=") + fontMimeType(extras.fonts[i]);
    }
    if (!extras.language.isEmpty())
        args << QStringLiteral("-metadata:s:s:0") << QStringLiteral("language=") + extras.language;
    args << QStringLiteral("-disposition:s:0") << QStringLiteral("default");
    // faststart applies only to MP4 and MOV; it places the index at the front of the file.
    if (!matroska)
        args << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    args << QStringLiteral("-f") << containerMuxer(container) << outputPath;
    return args;
}

QStringList documentFontFamilies(const AssDocument &document)
{
    // `blocks` captures the inside of each {...} override block, and `fn` captures what follows
    // \fn up to the next backslash or brace.
    static const QRegularExpression blocks(QStringLiteral("\\{([^}]*)\\}"));
    static const QRegularExpression fn(QStringLiteral("\\\\fn([^\\\\}]*)"));
    QStringList families;
    QSet<QString> seen;
    QSet<QString> styles;
    for (const AssEvent &event : document.events()) {
        // Each distinct style name's font is looked up once, however many lines use it.
        if (!styles.contains(event.style())) {
            styles.insert(event.style());
            addFamily(families, seen, document.styleOf(event).fontName);
        }
        // This plain substring test skips the regular expressions for lines with no \fn.
        if (!event.text().contains(QLatin1String("\\fn")))
            continue;
        for (const QRegularExpressionMatch &block : blocks.globalMatch(event.text()))
            for (const QRegularExpressionMatch &tag : fn.globalMatch(block.captured(1)))
                addFamily(families, seen, tag.captured(1));
    }
    return families;
}

QStringList fontFilesFor(const QStringList &families, const QList<FontFace> &faces)
{
    const FontRegistry registry = FontRegistry::fromFaces(faces, {}, {}, true);
    QStringList files;
    QSet<QString> seen;
    for (const QString &family : families) {
        const std::optional<FamilyMatch> match = registry.match(family);
        if (!match)
            continue;
        for (const FontFace &face : faces) {
            // Every face of the matched family is taken, such as regular and bold. Faces without a
            // file, and files already listed, are skipped.
            if (face.family.compare(match->face, Qt::CaseInsensitive) != 0 || face.file.isEmpty()
                || seen.contains(face.file))
                continue;
            seen.insert(face.file);
            files.append(face.file);
        }
    }
    return files;
}

QString trackLanguageCode(const QString &documentLanguage)
{
    const QString tag = documentLanguage.trimmed();
    if (tag.isEmpty())
        return {};
    // Three letters are taken as ISO 639-2 already.
    if (tag.size() == 3 && tag.toLower() == tag && tag.front().isLetter())
        return tag;
    // For example, "pt-BR" reads as Portuguese and gives "por". A tag read as C or AnyLanguage
    // gives an empty code.
    const QLocale::Language language = QLocale(tag).language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(language, QLocale::ISO639Part2B);
}

qint64 estimatedMuxBytes(qint64 sourceBytes)
{
    // A negative size counts as zero, so the estimate is never below the margin.
    return std::max<qint64>(0, sourceBytes) + kMuxMarginBytes;
}

} // namespace kolvane

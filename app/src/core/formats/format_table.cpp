#include "core/formats/format_table.h"

#include "core/formats/ass/ass_format.h"
#include "core/formats/srt/srt_format.h"
#include "core/formats/webvtt/webvtt_format.h"

#include <QFileInfo>

namespace kolvane {

QByteArray utf8FileBytes(const QString &text, const FormatWriteOptions &options)
{
    const QByteArray bytes = text.toUtf8();
    return options.byteOrderMark ? QByteArray("\xEF\xBB\xBF") + bytes : bytes;
}

const QList<SubtitleFormat> &subtitleFormats()
{
    // Most telling sniff first: an ASS section header or a WEBVTT line says
    // more than a SubRip timing line, which WebVTT cues look like too.
    static const QList<SubtitleFormat> formats{assFormat(), webVttFormat(), srtFormat()};
    return formats;
}

const SubtitleFormat *formatForFileName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix.isEmpty())
        return nullptr;
    for (const SubtitleFormat &format : subtitleFormats()) {
        if (format.extensions.contains(suffix))
            return &format;
    }
    return nullptr;
}

const SubtitleFormat &formatForReading(QStringView text, const QString &fileName)
{
    const SubtitleFormat *named = formatForFileName(fileName);
    if (named && named->sniff(text))
        return *named;
    for (const SubtitleFormat &format : subtitleFormats()) {
        if (format.sniff(text))
            return format;
    }
    return named ? *named : subtitleFormats().first();
}

} // namespace kolvane

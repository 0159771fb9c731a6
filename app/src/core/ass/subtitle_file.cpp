#include "core/ass/subtitle_file.h"

#include "core/ass/ass_parser.h"
#include "core/ass/srt_converter.h"
#include "core/ass/subtitle_text_decoder.h"

namespace kolvane {

bool isSrtFileName(const QString &fileName)
{
    return fileName.toLower().endsWith(QLatin1StringView(".srt"));
}

AssDocument readSubtitleBytes(QByteArrayView bytes,
                              const QString &fileName,
                              bool turkish,
                              const QString &uiLanguage)
{
    const QString text = decodeSubtitleText(bytes, turkish);
    if (isSrtFileName(fileName))
        return srtToAss(text, uiLanguage);
    return AssParser::parse(text);
}

} // namespace kolvane

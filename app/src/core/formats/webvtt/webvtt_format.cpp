/*
 * Registers WebVTT in the format table, with looksLikeWebVtt to recognise it, readWebVtt to read
 * it and writeWebVtt to write it.
 */
#include "core/formats/webvtt/webvtt_format.h"

#include "core/formats/webvtt/webvtt_reader.h"
#include "core/formats/webvtt/webvtt_writer.h"

namespace kolvane {

SubtitleFormat webVttFormat()
{
    return {
        .name = QStringLiteral("WebVTT"),
        .extensions = {QStringLiteral("vtt")},
        .sniff = &looksLikeWebVtt,
        .read = &readWebVtt,
        .write = &writeWebVtt,
    };
}

} // namespace kolvane

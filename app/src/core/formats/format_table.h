#pragma once

#include "core/ass/ass_model.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kolvane {

struct FormatReadOptions
{
    QString uiLanguage{};     // the Language of documents made from other formats
    bool keepSrtTags = false; // SubRip markup stays text instead of becoming overrides
};

struct FormatReadResult
{
    std::optional<AssDocument> document{}; // nothing when the text was refused
    QString error{};                       // why it was refused
};

struct FormatWriteOptions
{
    bool byteOrderMark = false; // UTF-8 mark first, for players that need one
};

// One subtitle file format: how to recognise, read and write it. Reading
// takes decoded text (decoding is shared by every format) and never fails on
// bad input: it refuses with a one-line reason or gives a document. Writing
// gives the file's bytes.
struct SubtitleFormat
{
    QString name;           // "ASS", "SubRip", "WebVTT"
    QStringList extensions; // lower case, without the dot; the first is the one to save with
    bool (*sniff)(QStringView text);
    FormatReadResult (*read)(QStringView text, const FormatReadOptions &options);
    QByteArray (*write)(const AssDocument &document, const FormatWriteOptions &options);
};

// The bytes of a text file: UTF-8, after a byte-order mark when asked.
[[nodiscard]] QByteArray utf8FileBytes(const QString &text, const FormatWriteOptions &options);

// Every format, in the order their sniffs are tried.
[[nodiscard]] const QList<SubtitleFormat> &subtitleFormats();

// The format a file name's extension names, in any letter case; nullptr for
// any other name.
[[nodiscard]] const SubtitleFormat *formatForFileName(const QString &fileName);

// The format to read text with: the one its name says when the text looks
// like it, else the first whose sniff knows the text (a WebVTT file saved as
// .srt), else the one its name says, else ASS, so that the refusal comes from
// the reader the user expects.
[[nodiscard]] const SubtitleFormat &formatForReading(QStringView text, const QString &fileName);

} // namespace kolvane

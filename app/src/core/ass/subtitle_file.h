#pragma once

#include "core/ass/ass_model.h"
#include "core/ass/ass_repair.h"

#include <QByteArrayView>

#include <optional>

namespace kolvane {

struct SubtitleReadOptions
{
    bool turkish = false; // files in no clear encoding hold Turkish letters
    QString uiLanguage{}; // given to documents converted from SubRip
    QString encoding{};   // read the bytes in this encoding; empty: find it out
};

struct SubtitleReadResult
{
    std::optional<AssDocument> document{}; // nothing when the file was refused
    QString error{};                       // why it was refused
    QString encoding{};                    // what the bytes were read in
};

// The one way from a subtitle file's bytes to a document, for the editor, the
// autosave and the command line alike: decoded in any common encoding, then
// converted from SubRip when the lower-cased file name ends in ".srt" and read
// as ASS otherwise. Refuses an unknown forced encoding, a SubRip file without
// a single cue and ASS text without any section the reader knows, so that a
// web page or a file of another format never becomes an empty document.
[[nodiscard]] SubtitleReadResult readSubtitleBytes(QByteArrayView bytes,
                                                   const QString &fileName,
                                                   const SubtitleReadOptions &options = {});

// A subtitle file read as the editor opens one: its bytes through
// readSubtitleBytes, then the repairs made right after opening. The command
// line reads through this so that what it converts, renders and burns is the
// document the editor would show for the same file.
[[nodiscard]] SubtitleReadResult readSubtitleFile(const QString &path,
                                                  const SubtitleReadOptions &options = {},
                                                  const FontAliasMap &aliases = {});

[[nodiscard]] bool isSrtFileName(const QString &fileName);

} // namespace kolvane

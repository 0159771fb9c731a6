#pragma once

#include "core/ass/ass_model.h"
#include "core/ass/ass_repair.h"

#include <QByteArrayView>

#include <optional>

namespace kolvane {

struct SubtitleReadOptions
{
    bool turkish = false;     // files in no clear encoding hold Turkish letters
    QString uiLanguage{};     // given to documents converted from other formats; picks
                              // between close encoding guesses
    QString encoding{};       // read the bytes in this encoding; empty: find it out
    bool keepSrtTags = false; // SubRip markup stays text instead of becoming overrides
};

struct SubtitleReadResult
{
    std::optional<AssDocument> document{}; // nothing when the file was refused
    QString error{};                       // why it was refused
    QString encoding{};                    // what the bytes were read in
};

// The one way from a subtitle file's bytes to a document, for the editor, the
// autosave and the command line alike: decoded in any common encoding, then
// read by the format its extension names or its text shows (the format
// table). Refuses an unknown forced encoding, a SubRip file without a single
// cue, ASS text without any section the reader knows and WebVTT text without
// its header, so that a web page or a file of another format never becomes
// an empty document.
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

} // namespace kolvane

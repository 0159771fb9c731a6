#pragma once

#include "core/export/export_types.h"

#include <QString>

#include <functional>

namespace kolvane {

// The path with the container's extension. A name with another video
// container's extension has it replaced ("clip.mp4" as MKV gives "clip.mkv"),
// any other name gets it added ("Trip.final" gives "Trip.final.mp4"), so the
// name always says what the file holds.
[[nodiscard]] QString withContainerExtension(const QString &path, ExportContainer container);

// Where the save dialog starts: beside the video, under a name not taken yet,
// "clip (subtitled).mp4", then "clip (subtitled 2).mp4" and so on. `tag` is
// the word in the brackets, in the user's language; `exists` tells taken
// names, the file system when not given.
[[nodiscard]] QString suggestedExportPath(const QString &videoPath,
                                          ExportContainer container,
                                          const QString &tag,
                                          const std::function<bool(const QString &)> &exists = {});

} // namespace kolvane

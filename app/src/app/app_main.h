#pragma once

#include <QStringList>

#include <memory>

class QMainWindow;

namespace kolvane {

class EditorController;
class MethodChannels;
class Providers;

// The application library's entry point, called by the host once the
// application object, the main window and the window channel exist. Runs the
// start-up sequence and mounts the root view as the window's central widget.
// `arguments` are files to open, as if dropped on the window. The returned
// providers must outlive the window, whose widgets refer to them.
std::unique_ptr<Providers>
appMain(QMainWindow &window, MethodChannels &channels, const QStringList &arguments);

// Opens `paths` as a drop of them would, queued behind the editor's start-up
// tasks so that the restore of the autosave does not replace them; logs
// "opened from <from>: N files".
void openAsDropped(EditorController &editor, const QStringList &paths, const char *from);

} // namespace kolvane

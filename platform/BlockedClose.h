#pragma once
// The window system's close of a window that a modal window blocks: Qt drops it, so the window stays and
// the program goes on behind the modal window. A window that honours its close all the same (the main
// window, whose close ends the program) is closed as its own close does, right after the request.

#include <QWidget>

namespace platform {

// From now on, while the window lives, the window system's close of the window closes it even while a
// modal window blocks it. Nothing where the window system has no such request (a headless run).
void HonourCloseWhileBlocked(QWidget& window);

}  // namespace platform

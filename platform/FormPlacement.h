#pragma once
// Where a window keeps its bounds: the owner's settings file, in a section named after the window (its
// objectName). A window that keeps its place takes one, loads it when it is made and saves it when it
// closes; the main window's (app/ProgramFiles.h) brings it whole onto a screen (app/WindowPlacement.h).

#include <functional>

class QWidget;

namespace platform {

struct TFormPlacement {
  std::function<void(QWidget&)> Load;
  std::function<void(const QWidget&)> Save;
};

}  // namespace platform

#pragma once
// The event loop of a modal run that a window of another folder shows itself: Run inside the showForReal of
// its RunModal (platform/ModalRun.h), which a close of the program ends; Quit from the window's own end.
// Outside platform/ no code runs a modal loop of its own (the fence check refuses one).

#include <QEventLoop>

namespace platform {

class TModalLoop {
 public:
  // Runs until Quit; aborts when no modal run is under way.
  void Run();
  void Quit();

 private:
  QEventLoop loop_;
};

}  // namespace platform

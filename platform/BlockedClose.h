#pragma once
// The window system's close of a window that a modal window blocks: Qt drops it, so the window stays and
// the program goes on behind the modal window. A window that honours its close all the same (the main
// window, whose close ends the program) is closed as its own close does, right after the request. And the
// closes refused while a close of the window asks the user something.

#include <QObject>
#include <QWidget>
#include <memory>

namespace platform {

// From now on, while the window lives, the window system's close of the window closes it even while a
// modal window blocks it. Nothing where the window system has no such request (a headless run).
void HonourCloseWhileBlocked(QWidget& window);

// While it lives, every further close of the window, its own or the window system's (a blocked one
// honoured too), is refused and changes nothing. A close that asks the user something holds one while it
// asks: Qt would take a second close as done and end the window behind the question.
class TClosesRefused {
 public:
  explicit TClosesRefused(QWidget& window);
  ~TClosesRefused();
  TClosesRefused(const TClosesRefused&) = delete;
  TClosesRefused& operator=(const TClosesRefused&) = delete;

 private:
  std::unique_ptr<QObject> filter_;
};

}  // namespace platform

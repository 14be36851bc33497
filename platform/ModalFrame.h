#pragma once
// What a window run modally gets for the run: its owner (the window it blocks, which the window manager
// keeps it with) and a frame without a minimise button. A minimised modal window would leave every other
// window blocked with nothing on the screen to bring it back; should a window manager minimise it all the
// same, it comes back at once, and so does any owner minimised with it.

#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace platform {

class TModalFrame {
 public:
  explicit TModalFrame(QWidget& window);
  ~TModalFrame();  // the window's own flags and owner come back
  TModalFrame(const TModalFrame&) = delete;
  TModalFrame& operator=(const TModalFrame&) = delete;

  // The flags of a window run modally: those given, with a title and a close button, no minimise button.
  static Qt::WindowFlags ModalFlags(Qt::WindowFlags flags);

 private:
  class Keeper;

  QPointer<QWidget> window_;
  Qt::WindowFlags ownFlags_;
  QPointer<QWindow> ownOwner_;  // the native window's own owner, when the run gave it another
  bool ownerSet_ = false;
  std::unique_ptr<Keeper> keeper_;
};

}  // namespace platform

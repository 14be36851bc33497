#include "platform/ModalFrame.h"

#include "platform/ModalRun.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace platform {

namespace {

// The window that owns window: its parent's window, else the one its native window is transient for.
QWidget* OwnerWindow(const QWidget& window)
{
  if (const QWidget* parent = window.parentWidget())
    return parent->window();
  const QWindow* handle = window.windowHandle();
  const QWindow* owner = handle ? handle->transientParent() : nullptr;
  if (!owner)
    return nullptr;
  for (QWidget* candidate : QApplication::topLevelWidgets())
    if (candidate->windowHandle() == owner)
      return candidate;
  return nullptr;
}

void Unminimise(QWidget& window)
{
  if (window.windowState() & Qt::WindowMinimized)
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

}  // namespace

// Brings the window (and its owners) back when it is minimised during the run.
class TModalFrame::Keeper : public QObject {
 public:
  explicit Keeper(QWidget& window) : window_(&window) { window.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (watched == window_ && event->type() == QEvent::WindowStateChange && window_->isMinimized())
      // After the change has been taken in: the window system may still be minimising it.
      QTimer::singleShot(0, this, [this] { BringBack(); });
    return false;
  }

 private:
  void BringBack()
  {
    if (!window_)
      return;
    for (QWidget* w = window_; w; w = OwnerWindow(*w))
      Unminimise(*w);
    if (IsHeadless())
      return;  // nothing to raise or activate without a screen
    window_->raise();
    window_->activateWindow();
  }

  QPointer<QWidget> window_;
};

Qt::WindowFlags TModalFrame::ModalFlags(Qt::WindowFlags flags)
{
  const Qt::WindowFlags hints = flags & ~Qt::WindowType_Mask & ~Qt::WindowMinimizeButtonHint;
  return Qt::Dialog | hints | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

TModalFrame::TModalFrame(QWidget& window) : window_(&window), ownFlags_(window.windowFlags())
{
  const Qt::WindowFlags modal = ModalFlags(ownFlags_);
  if (modal != ownFlags_)
    window.setWindowFlags(modal);
  if (!window.parentWidget()) {
    if (QWidget* owner = ModalOwner(&window)) {
      window.winId();  // the native window, to hang on the owner's
      if (QWindow* ownerHandle = owner->window()->windowHandle()) {
        ownOwner_ = window.windowHandle()->transientParent();
        window.windowHandle()->setTransientParent(ownerHandle);
        ownerSet_ = true;
      }
    }
  }
  keeper_ = std::make_unique<Keeper>(window);
}

TModalFrame::~TModalFrame()
{
  keeper_.reset();
  if (!window_)
    return;
  if (ownerSet_ && window_->windowHandle())
    window_->windowHandle()->setTransientParent(ownOwner_);
  if (window_->windowFlags() != ownFlags_)
    window_->setWindowFlags(ownFlags_);
}

}  // namespace platform

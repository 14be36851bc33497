#include "platform/BlockedClose.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::uint16_t(qstrlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Sees the window system's events before Qt does; a close request for the window while a modal window
// is shown closes it after the event at hand.
class TBlockedCloseFilter : public QObject, public QAbstractNativeEventFilter {
 public:
  TBlockedCloseFilter(QWidget& window, xcb_atom_t protocols, xcb_atom_t deleteWindow)
      : QObject(&window), window_(&window), protocols_(protocols), deleteWindow_(deleteWindow)
  {
    qApp->installNativeEventFilter(this);
  }
  ~TBlockedCloseFilter() override { qApp->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
  {
    if (eventType != "xcb_generic_event_t" || !window_ || !QGuiApplication::modalWindow())
      return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
      return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    if (request->format != 32 || request->type != protocols_ || request->data.data32[0] != deleteWindow_ ||
        request->window != xcb_window_t(window_->winId()))
      return false;
    QTimer::singleShot(0, window_, [window = window_] {
      if (window)
        window->close();
    });
    return true;
  }

 private:
  QPointer<QWidget> window_;
  xcb_atom_t protocols_;
  xcb_atom_t deleteWindow_;
};

// Ignores every close event of the objects it filters.
class TCloseRefusal : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() != QEvent::Close)
      return false;
    event->ignore();
    return true;
  }
};

}  // namespace

TClosesRefused::TClosesRefused(QWidget& window) : filter_(std::make_unique<TCloseRefusal>())
{
  // The window's own close reaches its window handle first; a close event sent to the widget alone too.
  window.installEventFilter(filter_.get());
  if (QWindow* handle = window.windowHandle())
    handle->installEventFilter(filter_.get());
}

TClosesRefused::~TClosesRefused() = default;

void HonourCloseWhileBlocked(QWidget& window)
{
  const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection())
    return;
  new TBlockedCloseFilter(window, Atom(x11->connection(), "WM_PROTOCOLS"), Atom(x11->connection(), "WM_DELETE_WINDOW"));
}

}  // namespace platform

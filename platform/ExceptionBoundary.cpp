/*
 * Turns the exception in flight into a message and shows it in an error box, either at once or
 * from a zero-delay timer after the current event; if the box itself fails, the message goes to
 * standard error.
 */
#include "platform/ExceptionBoundary.h"

#include "platform/Exceptions.h"
#include "platform/MessageDlg.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <cstdio>

namespace platform {

namespace {

QString CurrentMessage()
{
  try {
    // Rethrows the exception being handled, so this works only inside a catch block; each catch
    // picks the message by type.
    throw;
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
}

bool deferredMessageWaiting = false;

void ShowErrorBox(const QString& message) noexcept
{
  try {
    MessageDlg(message, mtError, mbOK);
  } catch (...) {
    std::fprintf(stderr, "Unhandled error: %s\n", message.toLocal8Bit().constData());
  }
}

}  // namespace

void ShowCurrentExceptionLater() noexcept
{
  try {
    const QString message = CurrentMessage();
    if (deferredMessageWaiting || !QCoreApplication::instance())
      return;
    // Set before the timer fires and cleared only once the box has closed, so exceptions raised
    // meanwhile are dropped, not queued.
    deferredMessageWaiting = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [message] {
      ShowErrorBox(message);
      deferredMessageWaiting = false;
    });
  } catch (...) {
  }
}

void ShowCurrentException() noexcept
{
  // The box itself must not throw back into Qt either; a failure here is only logged.
  try {
    ShowErrorBox(CurrentMessage());
  } catch (...) {
  }
}

}  // namespace platform

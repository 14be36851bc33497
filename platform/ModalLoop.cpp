/*
 * Runs the window's event loop only inside a RunModal; Quit ends it.
 */
#include "platform/ModalLoop.h"

#include "platform/ModalRun.h"

namespace platform {

void TModalLoop::Run()
{
  if (!ModalRunUnderway())
    qFatal("A modal loop runs inside RunModal only");
  loop_.exec();
}

void TModalLoop::Quit()
{
  loop_.quit();
}

}  // namespace platform

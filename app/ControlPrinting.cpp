/*
 * Prints one control's contents inside a platform print job that carries the given title and
 * destination text.
 */
#include "app/ControlPrinting.h"

#include "platform/PrintJob.h"
#include "tools/PrintComponents.h"

namespace app {

void PrintControl(QWidget* control, const QString& title, const QString& printedTo)
{
  platform::RunPrintJob(title, printedTo, [&] { tools::PrintControlContents(control, title); });
}

}  // namespace app

/*
 * Names and titles an editor dialog, limits its frame to a title bar, system menu and close box,
 * and refills it through FormShow on each show the program causes.
 */
#include "chart/editor/ShownDialog.h"

#include <QShowEvent>

namespace chart {

TShownDialog::TShownDialog(QWidget* owner, const char* name, const QString& title) : Form(owner)
{
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(title);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
}

void TShownDialog::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  if (!event->spontaneous())
    FormShow();
}

}  // namespace chart

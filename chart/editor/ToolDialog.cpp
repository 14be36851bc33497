#include "chart/editor/ToolDialog.h"

#include "chart/editor/ColorGroup.h"

#include <QPushButton>
#include <QShowEvent>

namespace chart {

TToolDialog::TToolDialog(QWidget* owner, const char* name, const QString& title) : Form(owner)
{
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(title);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
}

void TToolDialog::MakeColorGroupAndButtons()
{
  ColorGroup = new TColorGroup(this);
  ColorGroup->OnClick = [this] { ColorClick(); };
  OkButton = new QPushButton(QStringLiteral("OK"), this);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  BindModalButton(OkButton, platform::mrOk);
  BindModalButton(CancelButton, platform::mrCancel);
  SetDefaultButton(OkButton);
  SetCancelButton(CancelButton);
}

bool TToolDialog::Execute()
{
  const bool ok = ShowModal() == platform::mrOk;
  if (!ok)
    RestoreTool();
  ForgetKeptTool();
  return ok;
}

void TToolDialog::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  if (!event->spontaneous())
    FormShow();
}

}  // namespace chart

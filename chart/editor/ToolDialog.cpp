/*
 * Builds the colour group and the OK and Cancel buttons that tool dialogs share, and runs such a
 * dialog modally.
 */
#include "chart/editor/ToolDialog.h"

#include "chart/editor/ColorGroup.h"

#include <QPushButton>

namespace chart {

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
  // Any result but OK, including closing the window, restores the tool's kept settings.
  if (!ok)
    RestoreTool();
  // The kept settings are dropped on every result, after any restore.
  ForgetKeptTool();
  return ok;
}

}  // namespace chart

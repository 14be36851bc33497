#pragma once
// What the pen and brush dialogs share: a dialog that edits a drawing tool in place, with the colour
// group and OK and Cancel; any answer but OK gives the tool back its settings from when the dialog
// was shown.

#include "chart/editor/ShownDialog.h"

class QPushButton;

namespace chart {

class TColorGroup;

class TToolDialog : public TShownDialog {
public:
  // Runs the dialog. True on OK.
  bool Execute();

  TColorGroup* ColorGroup = nullptr;
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;

protected:
  using TShownDialog::TShownDialog;
  // Makes the colour group and the buttons, after the dialog's own controls (the tab order).
  void MakeColorGroupAndButtons();

  // FormShow fills the controls from the tool and keeps its settings.
  virtual void ColorClick() = 0;
  // Gives the tool back the kept settings.
  virtual void RestoreTool() = 0;
  virtual void ForgetKeptTool() = 0;
};

}  // namespace chart

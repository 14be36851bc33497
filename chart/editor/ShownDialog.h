#pragma once
// A modal dialog of the chart editor: named, with the title bar and close box alone, and its controls
// filled from what it edits each time it is shown.

#include "platform/Form.h"

namespace chart {

class TShownDialog : public platform::Form {
protected:
  TShownDialog(QWidget* owner, const char* name, const QString& title);

  void showEvent(QShowEvent* event) override;
  virtual void FormShow() = 0;
};

}  // namespace chart

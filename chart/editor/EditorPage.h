#pragma once
// A page of the chart editor, or a series editor form: a borderless form that fills the tab sheet it is
// parented into and fills its controls from the object it edits each time it is shown. Creating is set
// from construction to the end of the first fill, so the handlers of numeric edits can ignore the change
// events the fill fires.

#include <QWidget>

namespace chart {

class TEditorPage : public QWidget {
 public:
  explicit TEditorPage(QWidget* owner);

  bool Creating() const { return creating_; }

 protected:
  // Fills the controls from the edited object; runs on every show.
  virtual void FormShow() = 0;
  void showEvent(QShowEvent* event) override;

 private:
  bool creating_ = true;
};

}  // namespace chart

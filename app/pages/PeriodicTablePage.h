#pragma once
// The Periodic table page: a button for each element, which shows the element window for it.

#include <QObject>
#include <memory>

class QWidget;

namespace tools {
class TfrnPT;
}

namespace app {

class TPeriodicTablePage : public QObject {
 public:
  TPeriodicTablePage();
  ~TPeriodicTablePage() override;

  QWidget* TabSheet2;                    // the page
  std::unique_ptr<tools::TfrnPT> frnPT;  // the element window, made with the page

  void PTClick(int tag);  // shows the element window for an element button's tag
};

}  // namespace app

#pragma once
// The "Operations" page of the properties dialog: new series made from those of the graph, the
// derivative of one, its least-squares polynomial, and the sum, difference, product or quotient
// of two.

#include "plotui/series/SeriesOperations.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform {
class ListBox;
}

namespace plotui {

class TfmGraphProperties;
class TSeries;

class TOperationsPage : public QWidget {
public:
  TOperationsPage(TfmGraphProperties& dialog, QWidget* parent);

  // Lists the graph's series from the top layer down; the operands are cleared.
  void Fill();
  // Lists the graph's series again; the operands and the selected entry stay.
  void Refresh();
  // A series leaves the graph: its entry goes, and it is no operand any more.
  void SeriesDeleted(const TSeries* series);

  TSeries* FirstSeries = nullptr;
  TSeries* SecondSeries = nullptr;

  platform::ListBox* tbSeries;
  QToolButton* SpeedButton7;  // ">>" to the first operand
  QToolButton* SpeedButton8;  // ">>" to the second operand
  QLineEdit* edFirst;
  QLineEdit* edSecond;
  QPushButton* btDeriv2;
  QLabel* lbDegree;
  QLineEdit* edDegree;
  QPushButton* btFit;
  QToolButton* sbAdd;
  QToolButton* sbSubtract;
  QToolButton* sbMultiply;
  QToolButton* sbDivide;

private:
  void Build();
  void Connect();
  void ListSeries();
  // Runs an operation; the series it makes appear in the dialog's lists at once.
  void Operate(const std::function<void()>& operation);
  TSeries* SelectedSeries() const;
  void tbSeriesClick();
  void ChooseOperand(bool first);
  void EnableOperators();
  void btDeriv2Click();
  void btFitClick();
  void Combine(TSeriesOperator op);
  // A Line series in a free colour, not yet in the graph.
  std::unique_ptr<TSeries> NewResultSeries(const QString& name) const;
  void AddLegendEntry(TSeries& series) const;

  TfmGraphProperties& d_;
  std::vector<TSeries*> entries_;  // the series of each list entry
};

}  // namespace plotui

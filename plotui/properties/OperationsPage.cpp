/*
 * Builds the Operations page, which derives new series from the graph's series. It offers a
 * derivative or a polynomial fit of the selected series, or the sum, difference, product or
 * quotient of two chosen operands. ListSeries mirrors the graph's TSeries layers, topmost first,
 * into the list box and keeps entries_ in step with its rows, so a row index is also an entries_
 * index. Each operation runs through Operate, which afterwards asks the dialog to refresh its
 * series lists, and each result becomes a new graph layer with its own legend entry. Fill clears
 * the operands, Refresh rebuilds the list while keeping the selection, and SeriesDeleted drops a
 * removed series from the rows and the operands.
 */
#include "plotui/properties/OperationsPage.h"

#include "plotui/properties/GraphProperties.h"
#include "plotui/properties/PropertiesWidgets.h"
#include "plotui/series/FitSeries.h"
#include "plotui/series/Series.h"
#include "plotui/series/SeriesLegend.h"

#include "plot/graph/Graph.h"
#include "plot/support/GraphValidates.h"

#include "platform/ListBox.h"
#include "platform/MessageDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace plotui {

namespace {

// Passed as the third argument of every TFitSeries built here.
constexpr int kFitPoints = 200;

// Tool buttons that never take keyboard focus, so clicking one leaves the focus where it was.
QToolButton* NamedToolButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {})
{
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setText(caption);
  button->setToolTip(hint);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// A count of one gets the singular wording. Any other count fills the plural message, e.g. 3 gives
// the text with 3 points ignored.
QString DivisionWarning(int count)
{
  if (count == 1)
    return QStringLiteral("Devision by zero. Point ignored.");
  return QStringLiteral("Devision by zero. %1 points ignored.").arg(count);
}

// Every refusal other than an ill-conditioned one is reported as too few distinct X values. For an
// ill-conditioned fit the condition number is printed in E notation with one decimal, e.g. 12345
// as 1.2E+04, or as infinite when it is not finite.
QString FitRefusalText(const TFitOutcome& outcome, int degree)
{
  if (outcome.Refusal != TFitRefusal::IllConditioned)
    return QStringLiteral("The series has too few different X values for a polynomial of degree %1.").arg(degree);
  const QString condition = std::isfinite(outcome.Condition)
                                ? QString::number(static_cast<double>(outcome.Condition), 'E', 1)
                                : QStringLiteral("infinite");
  return QStringLiteral("The X values of the series determine a polynomial of degree %1 too poorly to fit it: its "
                        "condition number %2 leaves fewer than %3 significant digits. Choose a lower degree.")
      .arg(degree)
      .arg(condition)
      .arg(kFitDigits);
}

}  // namespace

TOperationsPage::TOperationsPage(TfmGraphProperties& dialog, QWidget* parent) : QWidget(parent), d_(dialog)
{
  Build();
  Connect();
}

void TOperationsPage::Build()
{
  tbSeries = new platform::ListBox(this);
  tbSeries->setObjectName(QStringLiteral("tbSeries"));
  SpeedButton7 = NamedToolButton(this, "SpeedButton7", QStringLiteral(">>"));
  SpeedButton8 = NamedToolButton(this, "SpeedButton8", QStringLiteral(">>"));
  edFirst = NamedEdit(this, "edFirst");
  edFirst->setReadOnly(true);
  edSecond = NamedEdit(this, "edSecond");
  edSecond->setReadOnly(true);
  sbAdd = NamedToolButton(this, "sbAdd", QStringLiteral("+"), QStringLiteral("Add"));
  sbSubtract = NamedToolButton(this, "sbSubtract", QStringLiteral("-"), QStringLiteral("Subtract"));
  sbMultiply = NamedToolButton(this, "sbMultiply", QStringLiteral("x"), QStringLiteral("Multpy"));
  sbDivide = NamedToolButton(this, "sbDivide", QStringLiteral("/"), QStringLiteral("Divide"));
  btDeriv2 = NamedButton(this, "btDeriv2", QStringLiteral("Derivative"));
  lbDegree = Caption(this, QStringLiteral("Degrees"));
  edDegree = NamedEdit(this, "edDegree", QStringLiteral("1"));
  edDegree->setMaximumWidth(48);
  btFit = NamedButton(this, "btFit", QStringLiteral("Fit"));
  // No row is selected and no operands are chosen yet, so derivative, fit and the four operators
  // start disabled until tbSeriesClick and EnableOperators turn them on.
  for (QWidget* w : std::initializer_list<QWidget*>{btDeriv2, lbDegree, edDegree, btFit, sbAdd, sbSubtract,
                                                    sbMultiply, sbDivide})
    w->setEnabled(false);

  auto* operands = new QGridLayout;
  operands->addWidget(Caption(this, QStringLiteral("1st Series")), 0, 0);
  operands->addWidget(SpeedButton7, 0, 1);
  operands->addWidget(edFirst, 0, 2);
  operands->addWidget(Caption(this, QStringLiteral("2nd Series")), 1, 0);
  operands->addWidget(SpeedButton8, 1, 1);
  operands->addWidget(edSecond, 1, 2);
  auto* operators = new QHBoxLayout;
  for (QToolButton* b : {sbAdd, sbSubtract, sbMultiply, sbDivide})
    operators->addWidget(b);
  operators->addStretch();
  auto* fit = new QHBoxLayout;
  fit->addWidget(lbDegree);
  fit->addWidget(edDegree);
  fit->addWidget(btFit);
  fit->addStretch();
  auto* side = new QVBoxLayout;
  side->addLayout(operands);
  side->addLayout(operators);
  side->addSpacing(12);
  side->addWidget(btDeriv2, 0, Qt::AlignLeft);
  side->addLayout(fit);
  side->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tbSeries, 1);
  layout->addLayout(side, 2);
}

void TOperationsPage::Connect()
{
  // A selection change only updates which buttons are enabled; it does not pick an operand.
  connect(tbSeries, &QListWidget::itemSelectionChanged, this, [this] { tbSeriesClick(); });
  connect(SpeedButton7, &QToolButton::clicked, this, [this] { ChooseOperand(true); });
  connect(SpeedButton8, &QToolButton::clicked, this, [this] { ChooseOperand(false); });
  connect(btDeriv2, &QPushButton::clicked, this, [this] { Operate([this] { btDeriv2Click(); }); });
  // textEdited reacts only to typing, not to setText. When a validator is registered for the
  // degree edit, it filters what was typed.
  connect(edDegree, &QLineEdit::textEdited, this, [this] {
    if (plot::TIntValidate* v = d_.IntValidator(edDegree))
      v->FilterInput();
  });
  connect(btFit, &QPushButton::clicked, this, [this] { Operate([this] { btFitClick(); }); });
  // Each operator button is paired with its TSeriesOperator and connected in one loop; all four go
  // through Operate, like the derivative and fit buttons.
  const std::pair<QToolButton*, TSeriesOperator> operators[] = {{sbAdd, TSeriesOperator::Add},
                                                                {sbSubtract, TSeriesOperator::Subtract},
                                                                {sbMultiply, TSeriesOperator::Multiply},
                                                                {sbDivide, TSeriesOperator::Divide}};
  for (const auto& [button, op] : operators)
    connect(button, &QToolButton::clicked, this, [this, op] { Operate([this, op] { Combine(op); }); });
}

// The dialog's series lists are refreshed after every operation, even one that returned early
// without adding a series.
void TOperationsPage::Operate(const std::function<void()>& operation)
{
  operation();
  d_.SeriesListsChanged();
}

// Signals are blocked so that clearing and refilling the list do not run tbSeriesClick halfway
// through. Layers are walked from last to first, so the topmost layer is listed first. Layers that
// are not TSeries get no row, which keeps row i and entries_[i] the same series.
void TOperationsPage::ListSeries()
{
  const QSignalBlocker quiet(tbSeries);
  tbSeries->clear();
  entries_.clear();
  const auto& layers = d_.Graph->Layers;
  for (auto it = layers.rbegin(); it != layers.rend(); ++it)
    if (auto* series = dynamic_cast<TSeries*>(it->get())) {
      entries_.push_back(series);
      tbSeries->addItem(series->Name);
    }
}

// The selected series is remembered by pointer rather than row because rows shift when layers
// change: a derivative inserted as the first layer, for example, gets the last row. The old series
// is reselected without signals if it is still listed, and tbSeriesClick then sets the buttons
// once.
void TOperationsPage::Refresh()
{
  TSeries* const selected = SelectedSeries();
  ListSeries();
  const auto row = std::find(entries_.begin(), entries_.end(), selected);
  if (selected && row != entries_.end()) {
    const QSignalBlocker quiet(tbSeries);
    tbSeries->setCurrentRow(int(row - entries_.begin()));
  }
  tbSeriesClick();
}

// Operands from an earlier run are dropped, so the operators start disabled.
void TOperationsPage::Fill()
{
  ListSeries();
  FirstSeries = SecondSeries = nullptr;
  edFirst->clear();
  edSecond->clear();
  EnableOperators();
  tbSeriesClick();
}

void TOperationsPage::SeriesDeleted(const TSeries* series)
{
  // The loop walks from the end so that erasing a row does not shift rows still to be visited.
  // Every row holding the series is removed, and takeItem hands over the item so it can be
  // deleted.
  for (std::size_t i = entries_.size(); i-- > 0;)
    if (entries_[i] == series) {
      entries_.erase(entries_.begin() + std::ptrdiff_t(i));
      delete tbSeries->takeItem(int(i));
    }
  if (FirstSeries == series) {
    FirstSeries = nullptr;
    edFirst->clear();
  }
  if (SecondSeries == series) {
    SecondSeries = nullptr;
    edSecond->clear();
  }
  EnableOperators();
  tbSeriesClick();
}

// currentRow can stay set while its item is not selected, so both are required; -1 or an
// out-of-range row gives null.
TSeries* TOperationsPage::SelectedSeries() const
{
  const int row = tbSeries->currentRow();
  if (row < 0 || row >= int(entries_.size()) || !tbSeries->item(row)->isSelected())
    return nullptr;
  return entries_[std::size_t(row)];
}

void TOperationsPage::tbSeriesClick()
{
  const bool chosen = SelectedSeries() != nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{btDeriv2, btFit, lbDegree, edDegree})
    w->setEnabled(chosen);
}

// Puts the selected series into the first or second operand slot and shows its name; the same
// series may fill both slots. Without a selection nothing changes.
void TOperationsPage::ChooseOperand(bool first)
{
  TSeries* series = SelectedSeries();
  if (!series)
    return;
  (first ? FirstSeries : SecondSeries) = series;
  (first ? edFirst : edSecond)->setText(series->Name);
  EnableOperators();
}

void TOperationsPage::EnableOperators()
{
  const bool both = FirstSeries && SecondSeries;
  for (QToolButton* b : {sbAdd, sbSubtract, sbMultiply, sbDivide})
    b->setEnabled(both);
}

// Creates a line-style series on the graph, coloured with the graph's free colour, or black when
// GetFreeColor has none.
std::unique_ptr<TSeries> TOperationsPage::NewResultSeries(const QString& name) const
{
  return std::make_unique<TSeries>(*d_.Graph, name, plot::kStyleLine,
                                   d_.Graph->GetFreeColor().value_or(platform::clBlack));
}

// The legend entry is filled from the series before ownership passes to the graph's legend.
void TOperationsPage::AddLegendEntry(TSeries& series) const
{
  auto entry = std::make_unique<TSeriesLegend>(*d_.Graph);
  series.UpdateLegend(*entry);
  d_.Graph->Legend->Add(std::move(entry));
}

// The derivative is named after its source with a prime added, e.g. Temp gives Temp'. It is
// painted at once through Paint rather than through MarkChanged and ApplyIfLive.
void TOperationsPage::btDeriv2Click()
{
  TSeries* source = SelectedSeries();
  if (!source) {
    platform::MessageDlg(QStringLiteral("Select series for create derivative"), platform::mtWarning, platform::mbOK);
    return;
  }
  std::unique_ptr<TSeries> derivative = NewResultSeries(source->Name + QStringLiteral("'"));
  for (const plot::TFloatPoint& p : DerivativePoints(*source))
    derivative->AddPoint(p.X, p.Y, 0, QString());
  AddLegendEntry(*derivative);
  // The first layer: drawn under all others.
  d_.Graph->Layers.insert(d_.Graph->Layers.begin(), std::move(derivative));
  d_.Graph->Paint();
}

// Needs a degree its validator accepts and a selected series; without either it returns with no
// message of its own.
void TOperationsPage::btFitClick()
{
  plot::TIntValidate* degree = d_.IntValidator(edDegree);
  if (!degree || !degree->Check())
    return;
  TSeries* source = SelectedSeries();
  if (!source)
    return;
  const int n = degree->GetValue();
  auto fit = std::make_unique<TFitSeries>(*source, n, kFitPoints);
  // A refused fit is reported and discarded, and nothing joins the graph.
  if (!fit->Fitted()) {
    platform::MessageDlg(FitRefusalText(fit->Outcome(), n), platform::mtWarning, platform::mbOK);
    return;
  }
  // The reference is taken before the fit moves into the graph, so the legend entry can still be
  // built from it.
  TSeries& added = *fit;
  d_.Graph->AddLayer(std::move(fit));
  AddLegendEntry(added);
  d_.MarkChanged();
  d_.ApplyIfLive();
}

// The result is named from the first operand's name, the operator's text and the second operand's
// name, in that order.
void TOperationsPage::Combine(TSeriesOperator op)
{
  if (!FirstSeries || !SecondSeries)
    return;
  TSeries& a = *FirstSeries;
  TSeries& b = *SecondSeries;
  const QString name = a.Name + OperatorText(op) + b.Name;
  int divisionsByZero = 0;
  // Any std::exception raised while building, combining or adding shows an error and returns
  // before the change is marked or a division warning is shown.
  try {
    std::unique_ptr<TSeries> result = NewResultSeries(name);
    const TCombinedPoints combined = CombineSeries(a, b, op);
    for (const plot::TFloatPoint& p : combined.Points)
      result->AddPoint(p.X, p.Y, 0, QString());
    divisionsByZero = combined.DivisionsByZero;
    TSeries& added = *result;
    d_.Graph->AddLayer(std::move(result));
    AddLegendEntry(added);
  } catch (const std::exception&) {
    platform::MessageDlg(QStringLiteral("Can not create Series ") + name, platform::mtError, platform::mbOK);
    return;
  }
  // The result is kept even when points were dropped for division by zero; the count only drives
  // the warning.
  if (divisionsByZero > 0)
    platform::MessageDlg(DivisionWarning(divisionsByZero), platform::mtWarning, platform::mbOK);
  d_.MarkChanged();
  d_.ApplyIfLive();
}

}  // namespace plotui

/*
 * Builds the Data Source tab and keeps it in step with one series at a time. Fill reads the series
 * to choose a style; for a function it fills the function combo and the available and selected
 * source lists. Choosing no data or random values in the style combo changes the series at once.
 * Moving sources or picking another function only sets functionChanged_, and ApplyChanges later
 * checks for circular sources, then rewrites the sources and the function. The period button
 * applies pending edits first, then edits the function's period through TFormPeriod.
 */
#include "chart/editor/series/SeriesDataSourceTab.h"

#include "chart/model/ChartSeries.h"
#include "chart/model/FunctionKinds.h"
#include "chart/model/SeriesChart.h"
#include "chart/model/SeriesList.h"
#include "chart/model/SeriesRegistry.h"
#include "chart/model/TeeFunction.h"
#include "chart/support/ChartExceptions.h"
#include "chart/support/LibraryItems.h"
#include "chart/support/Messages.h"
#include "platform/ExceptionBoundary.h"
#include "platform/ListBox.h"
#include "platform/MessageDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace chart {

namespace {

// Each list row keeps its series pointer under this role, and SeriesOfItem reads it back from the
// same role.
constexpr int kSeriesRole = Qt::UserRole;

// Uses the title, or the name when the title is empty.
QString SeriesText(const TChartSeries& series) { return series.Title().isEmpty() ? series.Name() : series.Title(); }

void AddSeriesItem(platform::ListBox& list, TChartSeries& series)
{
  auto* item = new QListWidgetItem(SeriesText(series));
  item->setData(kSeriesRole, QVariant::fromValue(static_cast<void*>(&series)));
  list.addItem(item);
}

TChartSeries* SeriesOfItem(const QListWidgetItem& item)
{
  return static_cast<TChartSeries*>(item.data(kSeriesRole).value<void*>());
}

// Whether series is among the sources of start at any depth, or is start itself.
bool DependsOn(const TChartSeries& start, const TChartSeries& series)
{
  // This is a depth-first walk with an explicit stack. The seen list skips a series reached twice,
  // so a loop among existing sources still ends. Example: C has source B and B has source A;
  // DependsOn(C, A) pops C and pushes B, pops B and pushes A, then pops A and returns true.
  std::vector<const TChartSeries*> pending{&start};
  std::vector<const TChartSeries*> seen;
  while (!pending.empty()) {
    const TChartSeries* current = pending.back();
    pending.pop_back();
    // The match is tested before the seen check, so start itself counts as a dependency.
    if (current == &series) return true;
    if (std::find(seen.begin(), seen.end(), current) != seen.end()) continue;
    seen.push_back(current);
    for (const TChartSeries* source : current->DataSources()) pending.push_back(source);
  }
  return false;
}

// Holds a function's recalculation back until the scope ends, then recalculates once.
class TFunctionUpdate {
public:
  // The constructor calls BeginUpdate and the destructor calls EndUpdate, so they pair up even if
  // a setter in the scope throws. Copying is deleted so EndUpdate runs only once.
  explicit TFunctionUpdate(TTeeFunction& function) : function_(function) { function_.BeginUpdate(); }
  ~TFunctionUpdate() { function_.EndUpdate(); }
  TFunctionUpdate(const TFunctionUpdate&) = delete;
  TFunctionUpdate& operator=(const TFunctionUpdate&) = delete;

private:
  TTeeFunction& function_;
};

QPushButton* SourceButton(const QString& caption, QWidget* parent)
{
  auto* button = new QPushButton(caption, parent);
  // The button is not auto-default, so focusing it does not make Enter press it.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TSeriesDataSourceTab::TSeriesDataSourceTab(QWidget* parent) : QWidget(parent)
{
  auto* layout = new QVBoxLayout(this);
  cbStyle_ = new QComboBox(this);
  cbStyle_->setObjectName(QStringLiteral("CBDataSourcestyle"));
  // The rows are in TDataSourceStyle order, so a style value is also its combo index.
  cbStyle_->addItems({QStringLiteral("No Data"), QStringLiteral("Random Values"), QStringLiteral("Function")});
  layout->addWidget(cbStyle_);

  pcData_ = new QWidget(this);
  pcData_->setObjectName(QStringLiteral("PCData"));
  // The panel stays hidden until a function style is filled or chosen.
  pcData_->hide();
  auto* grid = new QGridLayout(pcData_);
  auto* functionLabel = new QLabel(QStringLiteral("&Function:"), pcData_);
  cbFunctions_ = new QComboBox(pcData_);
  cbFunctions_->setObjectName(QStringLiteral("CBFunctions"));
  functionLabel->setBuddy(cbFunctions_);
  bEditFunc_ = SourceButton(QStringLiteral("&Edit..."), pcData_);
  auto* functionRow = new QHBoxLayout;
  functionRow->addWidget(functionLabel);
  functionRow->addWidget(cbFunctions_, 1);
  functionRow->addWidget(bEditFunc_);
  grid->addLayout(functionRow, 0, 0, 1, 3);

  auto* availLabel = new QLabel(QStringLiteral("&Available Series:"), pcData_);
  auto* selectedLabel = new QLabel(QStringLiteral("&Selected Series: "), pcData_);
  lbAvail_ = new platform::ListBox(pcData_);
  lbAvail_->setObjectName(QStringLiteral("LBAvailSeries"));
  lbSelected_ = new platform::ListBox(pcData_);
  lbSelected_->setObjectName(QStringLiteral("LBSelectedSeries"));
  // Both lists allow multiple selection, so a single-arrow click moves every selected row at once.
  lbAvail_->SetMultiSelect(true, true);
  lbSelected_->SetMultiSelect(true, true);
  availLabel->setBuddy(lbAvail_);
  selectedLabel->setBuddy(lbSelected_);
  grid->addWidget(availLabel, 1, 0);
  grid->addWidget(selectedLabel, 1, 2);
  grid->addWidget(lbAvail_, 2, 0);
  grid->addWidget(lbSelected_, 2, 2);
  auto* arrows = new QVBoxLayout;
  bRightOne_ = SourceButton(QStringLiteral(">"), pcData_);
  bRightAll_ = SourceButton(QStringLiteral(">>"), pcData_);
  bLeftOne_ = SourceButton(QStringLiteral("<"), pcData_);
  bLeftAll_ = SourceButton(QStringLiteral("<<"), pcData_);
  arrows->addStretch();
  for (QPushButton* button : {bRightOne_, bRightAll_, bLeftOne_, bLeftAll_}) arrows->addWidget(button);
  arrows->addStretch();
  grid->addLayout(arrows, 2, 1);
  layout->addWidget(pcData_, 1);
  layout->addStretch();

  // A style change acts on the series at once, wrapped in platform::Guard. Changes made while Fill
  // runs are ignored because filling_ is set.
  QObject::connect(cbStyle_, &QComboBox::currentIndexChanged, this, [this] {
    if (series_ != nullptr && !filling_) platform::Guard([this] { CBDataSourcestyleChange(); });
  });
  // Picking a function only marks an edit as pending. Edit is enabled for any row after row 0,
  // Copy.
  QObject::connect(cbFunctions_, &QComboBox::currentIndexChanged, this, [this] {
    if (series_ == nullptr || filling_) return;
    functionChanged_ = true;
    bEditFunc_->setEnabled(cbFunctions_->currentIndex() > 0);
  });
  // The single arrows move the selected rows and the double arrows move every row. A double click
  // in either list moves that list's selection the same way.
  QObject::connect(bRightOne_, &QPushButton::clicked, this, [this] { Move(false, true); });
  QObject::connect(bRightAll_, &QPushButton::clicked, this, [this] { Move(true, true); });
  QObject::connect(bLeftOne_, &QPushButton::clicked, this, [this] { Move(false, false); });
  QObject::connect(bLeftAll_, &QPushButton::clicked, this, [this] { Move(true, false); });
  QObject::connect(lbAvail_, &QListWidget::itemDoubleClicked, this, [this] { Move(false, true); });
  QObject::connect(lbSelected_, &QListWidget::itemDoubleClicked, this, [this] { Move(false, false); });
  QObject::connect(bEditFunc_, &QPushButton::clicked, this, [this] {
    if (series_ != nullptr) platform::Guard([this] { BEditFuncClick(); });
  });
}

void TSeriesDataSourceTab::Fill(TChartSeries& series)
{
  series_ = &series;
  filling_ = true;
  // Hidden while it fills, so the lists lay out once.
  const bool wasVisible = isVisible();
  if (wasVisible) hide();
  // Any source or function makes the style Function; otherwise existing points make it Random
  // Values; otherwise it is No Data. Example: no sources, no function and 10 points give
  // dsRandomValues.
  TDataSourceStyle style = dsNoData;
  if (!series.DataSources().empty() || series.SeriesFunction() != nullptr)
    style = dsFunction;
  else if (series.Count() > 0)
    style = dsRandomValues;
  // filling_ is set, so the combo's change signal does not run CBDataSourcestyleChange here.
  cbStyle_->setCurrentIndex(style);
  if (style == dsFunction)
    FillFunctionTab();
  else
    pcData_->hide();
  // This drops any edit still pending from a series filled earlier.
  functionChanged_ = false;
  if (wasVisible) show();
  filling_ = false;
}

void TSeriesDataSourceTab::Forget()
{
  series_ = nullptr;
  functionChanged_ = false;
}

// This runs only with series_ set and filling_ clear, as the constructor's signal handler checks.
void TSeriesDataSourceTab::CBDataSourcestyleChange()
{
  TChartSeries& series = *series_;
  switch (cbStyle_->currentIndex()) {
    case dsNoData:
      pcData_->hide();
      // Sources are detached and the points cleared. Unlike the random case, SetFunction is not
      // called here.
      series.SetDataSource(nullptr);
      series.Clear();
      break;
    case dsRandomValues:
      pcData_->hide();
      series.SetDataSource(nullptr);
      series.SetFunction(nullptr);
      // Sources and function are removed, then the series is refilled using its own sample count.
      series.FillSampleValues(series.NumSampleValues());
      break;
    default:
      // The function style only fills the page and leaves the series unchanged until ApplyChanges.
      // filling_ stops the function combo's signal from marking an edit.
      filling_ = true;
      FillFunctionTab();
      filling_ = false;
      break;
  }
}

void TSeriesDataSourceTab::FillFunctionTab()
{
  FillFunctionList();
  FillSourceLists();
  const TTeeFunction* function = series_->SeriesFunction();
  int row = 0;
  // The item data holds the function class name. If there is no function, or its class is not
  // listed (findData returns -1), row 0, Copy, is chosen.
  if (function != nullptr) row = std::max(0, cbFunctions_->findData(FunctionClassOf(*function).ClassName));
  cbFunctions_->setCurrentIndex(row);
  bEditFunc_->setEnabled(row > 0);
  functionChanged_ = false;
  RefreshArrows();
  pcData_->show();
}

void TSeriesDataSourceTab::FillFunctionList()
{
  cbFunctions_->clear();
  // Row 0, Copy, has no item data, and ApplyChanges reads it as "no function".
  cbFunctions_->addItem(QStringLiteral("Copy"));
  // Each kind inserted after "Copy": they list in reverse registration order.
  const TTeeSeriesTypes& kinds = SeriesKindList();
  for (int i = 0; i < kinds.Count(); ++i) {
    const TTeeSeriesType& kind = kinds[i];
    // Only registry entries that name a function kind and no series kind are listed, and an
    // already listed class is skipped, so each function class appears once.
    if (kind.FunctionKindClass.IsNone() || !kind.SeriesKindClass.IsNone()) continue;
    if (cbFunctions_->findData(kind.FunctionKindClass.ClassName) >= 0) continue;
    // Inserting at row 1 puts each new kind just below Copy: kinds A then B list as Copy, B, A.
    cbFunctions_->insertItem(1, kind.KindDescription, kind.FunctionKindClass.ClassName);
  }
}

void TSeriesDataSourceTab::FillSourceLists()
{
  lbAvail_->clear();
  lbSelected_->clear();
  TChartSeries& series = *series_;
  const std::vector<TChartSeries*>& sources = series.DataSources();
  // Available lists every other series on the parent chart that is not already a source and that
  // IsValidSourceOf accepts. With no parent chart, only the current sources appear.
  if (const TSeriesChart* chart = series.ParentChart())
    for (TChartSeries* candidate : chart->SeriesList()) {
      if (candidate == &series || std::find(sources.begin(), sources.end(), candidate) != sources.end()) continue;
      if (series.IsValidSourceOf(*candidate)) AddSeriesItem(*lbAvail_, *candidate);
    }
  for (TChartSeries* source : sources) AddSeriesItem(*lbSelected_, *source);
}

void TSeriesDataSourceTab::Move(bool all, bool toSelected)
{
  platform::ListBox& from = toSelected ? *lbAvail_ : *lbSelected_;
  platform::ListBox& to = toSelected ? *lbSelected_ : *lbAvail_;
  // row advances only when no item is taken, because takeItem shifts the later rows up.
  for (int row = 0; row < from.count();) {
    if (all || from.item(row)->isSelected()) {
      QListWidgetItem* item = from.takeItem(row);
      // The selection is cleared so moved rows do not arrive already selected in the target list.
      item->setSelected(false);
      to.addItem(item);
    } else {
      ++row;
    }
  }
  RefreshArrows();
  // The edit is marked pending even when nothing moved.
  functionChanged_ = true;
}

void TSeriesDataSourceTab::RefreshArrows()
{
  // The arrows depend on whether each list has rows, not on whether anything is selected.
  const bool avail = lbAvail_->count() > 0;
  const bool selected = lbSelected_->count() > 0;
  bRightOne_->setEnabled(avail);
  bRightAll_->setEnabled(avail);
  bLeftOne_->setEnabled(selected);
  bLeftAll_->setEnabled(selected);
}

void TSeriesDataSourceTab::ApplyChanges()
{
  // There is nothing to apply before Fill or after Forget.
  if (series_ == nullptr) return;
  TChartSeries& series = *series_;
  // A listed series that has left the chart meanwhile is no source any more.
  const TSeriesChart* chart = series.ParentChart();
  std::vector<TChartSeries*> chosen;
  for (int row = 0; row < lbSelected_->count(); ++row) {
    TChartSeries* source = SeriesOfItem(*lbSelected_->item(row));
    const bool onChart = chart != nullptr && std::find(chart->SeriesList().begin(), chart->SeriesList().end(),
                                                       source) != chart->SeriesList().end();
    if (onChart) chosen.push_back(source);
  }
  // Every source is checked before anything changes.
  for (const TChartSeries* source : chosen)
    if (DependsOn(*source, series)) throw ChartException(QString::fromLatin1(msg::CircularSource));

  // The sources are replaced as a whole: cleared, then added in the selected list's order.
  series.SetDataSource(nullptr);
  for (TChartSeries* source : chosen) series.AddDataSource(source);

  // Row 0, Copy, gives an empty class name, which means no function.
  const QString className = cbFunctions_->currentIndex() > 0 ? cbFunctions_->currentData().toString() : QString();
  const TTeeFunction* function = series.SeriesFunction();
  // No class removes any function and rechecks the sources. The same class keeps the existing
  // function, period included, and rechecks. Another class creates a new function with a unique
  // name; if CreateFunction yields nothing, the old function stays.
  if (className.isEmpty()) {
    series.SetFunction(nullptr);
    series.CheckDataSource();
  } else if (function != nullptr && FunctionClassOf(*function).ClassName == className) {
    series.CheckDataSource();
  } else if (auto created = CreateFunction({className})) {
    created->SetName(NewFunctionName());
    series.SetFunction(std::move(created));
  }
  // This is cleared only when the apply succeeds; the circular-source throw above leaves it set.
  functionChanged_ = false;
  // Points left out for a zero divisor are told once, with their count.
  const TTeeFunction* applied = series.SeriesFunction();
  // No message is shown when there is no function or no zero divisor.
  if (applied == nullptr || applied->DivisionsByZero() == 0) return;
  const int count = applied->DivisionsByZero();
  platform::MessageDlg(count == 1 ? QStringLiteral("Devision by zero. Point ignored.")
                                  : QStringLiteral("Devision by zero. %1 points ignored.").arg(count),
                       platform::mtWarning, platform::mbOK);
}

QString TSeriesDataSourceTab::NewFunctionName() const
{
  const TSeriesChart* chart = series_->ParentChart();
  // The predicate marks a candidate as taken when it equals, ignoring case, any series name or
  // function name on the chart. With no chart, no candidate is taken.
  return MakeUniqueName(QStringLiteral("TeeFunction"), [&](const QString& name) {
    if (chart == nullptr) return false;
    return std::any_of(chart->SeriesList().begin(), chart->SeriesList().end(), [&](const TChartSeries* series) {
      const TTeeFunction* function = series->SeriesFunction();
      return series->Name().compare(name, Qt::CaseInsensitive) == 0 ||
             (function != nullptr && function->Name().compare(name, Qt::CaseInsensitive) == 0);
    });
  });
}

void TSeriesDataSourceTab::BEditFuncClick()
{
  // Pending edits are applied first, so the dialog works on the function the combo shows. A
  // circular-source throw ends the click before the dialog opens.
  if (functionChanged_) ApplyChanges();
  TTeeFunction* function = series_->SeriesFunction();
  if (function == nullptr) return;
  TFormPeriod dialog(this);
  dialog.Period = function->Period();
  dialog.PeriodStyle = function->PeriodStyle();
  dialog.PeriodAlign = function->PeriodAlign();
  dialog.RangeEditor = RangeEditor;
  // The caption uses the combo's current text, which is the chosen function's description.
  dialog.LCalc()->setText(QStringLiteral("Calculate %1 every:").arg(cbFunctions_->currentText()));
  const TChartSeries* source = series_->DataSource();
  // Date-time mode follows the X values of the series' DataSource(); with no source the period is
  // a plain number.
  dialog.IsDateTime = source != nullptr && source->XValues().DateTime();
  // Cancel leaves the function unchanged.
  if (dialog.ShowModal() != platform::mrOk) return;
  // All three setters run inside one update, so the function recalculates once when the scope ends
  // rather than after each setter.
  TFunctionUpdate update(*function);
  function->SetPeriodStyle(dialog.PeriodStyle);
  function->SetPeriod(dialog.Period);
  function->SetPeriodAlign(dialog.PeriodAlign);
}

}  // namespace chart

// The Gantt kind: tasks, their bars and connectors, marks on the bars, clicks and samples.
#include "chart/series/GanttSeries.h"

#include "chart/canvas/ChartPen.h"
#include "chart/canvas/TeeCanvas3D.h"
#include "chart/model/SeriesChart.h"
#include "chart/model/SeriesMarks.h"
#include "chart/support/ChartExceptions.h"
#include "chart/support/Messages.h"
#include "platform/CanvasRounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace chart {
namespace {

// The sample labels, chosen by a task's index modulo 10.
constexpr std::array<const char*, 10> kSampleTasks{"Design",    "Prototyping", "Development", "Sales",       "Marketing",
                                                   "Testing",   "Manufac.",    "Debugging",   "New Version", "Banking"};

}  // namespace

// End and NextTask are extra value lists beside Start (X) and the row (Y). A NextTask of -1 means
// no connector, so its staged value starts at -1.
TGanttSeries::TGanttSeries()
    : endValues_(&CreateValueList(QStringLiteral("End"))),
      nextTask_(&CreateValueList(QStringLiteral("NextTask"))),
      connectingPen_(CreateChartPen())
{
  XValues().SetName(QStringLiteral("Start"));
  XValues().SetDateTime(true);
  endValues_->SetDateTime(true);
  nextTask_->SetStagedValue(-1);
  SetColorEachPoint(true);
  Pointer().SetStyle(TSeriesPointerStyle::psRectangle);
  SetClickableLineFlag(false);
  restrictToAxisRange_ = false;
}

TGanttSeries::~TGanttSeries() = default;

void TGanttSeries::SetEndValues(const TChartValueList& source) { AssignValueList(*endValues_, source); }

void TGanttSeries::SetNextTask(const TChartValueList& source) { AssignValueList(*nextTask_, source); }

void TGanttSeries::SetConnectingPen(const TChartPen& pen) { connectingPen_->Assign(pen); }

int TGanttSeries::AddTask(double start, double end, double row, const QString& label, TColor color)
{
  // A failed add returns before anything is staged. Otherwise the End and NextTask values are
  // staged and AddExtraValues attaches them to the new index.
  const int index = AddXY(start, row, label, color);
  if (index < 0) return index;
  endValues_->SetStagedValue(end);
  nextTask_->SetStagedValue(-1);
  AddExtraValues(index);
  return index;
}

void TGanttSeries::Assign(const TCustomSeries& source)
{
  // The connecting pen is copied only from another Gantt series, and the point settings then
  // follow.
  if (const auto* gantt = dynamic_cast<const TGanttSeries*>(&source); gantt != nullptr && gantt != this)
    connectingPen_->Assign(*gantt->connectingPen_);
  TPointSeries::Assign(source);
}

bool TGanttSeries::CanCopyFrom(const TChartSeries& source) const
{
  return &source != this && dynamic_cast<const TGanttSeries*>(&source) != nullptr;
}

// End dates are included so the horizontal axis reaches the ends of the bars, not only their
// starts.
double TGanttSeries::MaxXValue() const { return std::max(XValues().MaxValue(), endValues_->MaxValue()); }

void TGanttSeries::PrepareForGallery(bool isEnabled)
{
  TPointSeries::PrepareForGallery(isEnabled);
  SetColorEachPoint(isEnabled);
  Pointer().SetVertSize(3);
}

// After staging, NextTask goes back to -1 and the other lists go back to 0.
void TGanttSeries::ClearTempValue(TChartValueList& list) { list.SetStagedValue(&list == nextTask_ ? -1 : 0); }

bool TGanttSeries::IsPointInPointer(int valueIndex, int pointX, int pointY, int x, int y) const
{
  // A hit lies between the start and end pixels inclusive and within VertSize of the row, with the
  // vertical test strict.
  return x >= pointX && x <= EndPixel(valueIndex) &&
         std::llabs(static_cast<long long>(y) - pointY) < Pointer().VertSize();
}

void TGanttSeries::DrawMark(int valueIndex, const QString& text, TSeriesMarkPosition& position)
{
  // The mark is moved right by half the bar's length and down by half its height. For example, an
  // arrow start at 100 and an end at 180 move it 40 to the right.
  position.TopLeft.X += (EndPixel(valueIndex) - position.ArrowStart.X) / 2;
  position.TopLeft.Y += position.Height / 2;
  TCustomSeries::DrawMark(valueIndex, text, position);
}

void TGanttSeries::DrawValue(int valueIndex)
{
  TSeriesChart* chart = ParentChart();
  if (chart == nullptr || !Pointer().Visible()) return;
  const TColor color = ValueColor(valueIndex);
  Pointer().PrepareCanvas(color);
  const int x0 = CalcXPos(valueIndex);
  const int x1 = EndPixel(valueIndex);
  const int y = CalcYPos(valueIndex);
  // The bar is drawn as a symbol centred between its start and end. For example, x0 100 and x1 180
  // give half 40 and a centre at 140.
  const int half = int((static_cast<long long>(x1) - x0) / 2);
  const TSeriesPointerStyle style = OnGetPointerStyle ? OnGetPointerStyle(*this, valueIndex) : Pointer().Style();
  Pointer().DrawSymbol(chart->View3D(), x0 + half, y, half, Pointer().VertSize(), color, style);

  if (!connectingPen_->Visible()) return;
  const double next = nextTask_->GetValue(valueIndex);
  if (!std::isfinite(next)) return;
  // The next task is rounded to an index, and a non-finite or out-of-range index draws no
  // connector.
  const int n = platform::SafeRound(next);
  if (n < 0 || n >= Count()) return;
  TTeeCanvas3D& canvas = chart->Canvas();
  canvas.ApplyChartPen(*connectingPen_);
  canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
  const int xn = CalcXPos(n);
  const int yn = CalcYPos(n);
  // The connector runs from this bar's end along its row to the midpoint, down to the next task's
  // row, then across to that task's start. For example, x1 180 and xn 220 give m 200.
  const int m = int(x1 + (static_cast<long long>(xn) - x1) / 2);
  canvas.Line3D(x1, y, m, y, DepthMiddle);
  canvas.LineToPoint3D(m, yn, DepthMiddle);
  canvas.LineToPoint3D(xn, yn, DepthMiddle);
}

void TGanttSeries::FillSampleValues(int numValues)
{
  if (numValues <= 0) throw ChartException(QString::fromLatin1(msg::SampleValuesCount));
  Clear();
  const double today = TodayDate();
  // The loop runs from 0 to n inclusive, so it adds n + 1 tasks, with starts about three days
  // apart.
  const int n = std::min(numValues, RandomInt(20) + 10);
  for (int a = 0; a <= n; ++a) {
    const double start = today + 3 * a + RandomInt(5);
    const double end = start + 9 + RandomInt(16);
    const int k = AddTask(start, end, a % 10, QString::fromLatin1(kSampleTasks[std::size_t(a % 10)]),
                          platform::clDefault);
    // Each new task becomes the next task of the first earlier task that has none yet and ends
    // before the new task starts.
    for (int j = 0; j < k; ++j) {
      if (nextTask_->GetValue(j) == -1 && endValues_->GetValue(j) < start) {
        nextTask_->SetValue(j, k);
        break;
      }
    }
  }
  // Linked series are told of the refresh once, after all the tasks are added.
  NotifyLinked(TSeriesNotification::Refresh, -1);
}

}  // namespace chart

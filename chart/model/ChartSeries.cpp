/*
 * Implements the base series: the constructor makes the X and Y value lists and the marks, and the
 * destructor unlinks the function, its sources and its dependent series, then empties itself and
 * leaves its chart. Setters store a changed value and invalidate the parent chart. Adding a point
 * stages X and Y, lets OnBeforeAdd veto it, inserts X at the index AddChartValue returns and Y at
 * that same index, then a colour and a label. AddedValue then runs OnAfterAdd, notifies linked
 * series and repaints. pointColors_ runs parallel to the points, while pointLabels_ stays empty
 * until some point gets a label.
 */
#include "chart/model/ChartSeries.h"

#include "chart/canvas/ChartPen.h"
#include "chart/model/ListIndexError.h"
#include "chart/model/SeriesChart.h"
#include "chart/model/SeriesList.h"
#include "chart/model/SeriesMarks.h"
#include "chart/model/TeeFunction.h"
#include "chart/support/LibraryItems.h"
#include "chart/support/Palette.h"
#include "platform/ChangeTo.h"

#include <cmath>
#include <typeinfo>

namespace chart {

// valueLists_ is declared before xValues_ and yValues_, so it already exists when their
// initialisers call CreateValueList. X becomes list 0 and Y list 1, which every loop that starts
// at index 2 relies on.
TChartSeries::TChartSeries()
    : percentFormat_(kDefaultPercentFormat),
      valueFormat_(kDefaultValueFormat),
      xValues_(&CreateValueList(QStringLiteral("X"))),
      yValues_(&CreateValueList(QStringLiteral("Y"))),
      marks_(std::make_unique<TSeriesMarks>(*this))
{
  xValues_->SetOrder(TChartListOrder::loAscending);
}

TChartSeries::~TChartSeries()
{
  // The function goes first, then the sources stop notifying this series, before any point is
  // removed.
  links_->Function.reset();
  DetachFromSources();
  links_->DataSources.clear();
  // The series that take points from this one lose it and take their next source again.
  const std::vector<TChartSeries*> linked = links_->LinkedSeries;
  for (TChartSeries* series : linked) RemoveDataSource(*series, *this);
  Clear();
  if (parent_ != nullptr) {
    TSeriesChart* chart = parent_;
    // parent_ is cleared before RemoveSeries, so any call back into this series during removal
    // finds no chart to repaint or detach from.
    parent_ = nullptr;
    chart->RemoveSeries(*this);
  }
}

// The list is owned by a unique_ptr, so the returned reference stays valid when valueLists_ later
// grows and reallocates.
TChartValueList& TChartSeries::CreateValueList(const QString& name)
{
  valueLists_.push_back(std::make_unique<TChartValueList>(*this, name));
  return *valueLists_.back();
}

// Settings

void TChartSeries::SetBooleanProperty(bool& field, bool value) { if (platform::ChangeTo(field, value)) Repaint(); }

void TChartSeries::SetIntegerProperty(int& field, int value) { if (platform::ChangeTo(field, value)) Repaint(); }

void TChartSeries::SetDoubleProperty(double& field, double value) { if (platform::ChangeTo(field, value)) Repaint(); }

void TChartSeries::SetColorProperty(TColor& field, TColor value) { if (platform::ChangeTo(field, value)) Repaint(); }

void TChartSeries::SetStringProperty(QString& field, const QString& value)
{
  if (platform::ChangeTo(field, value)) Repaint();
}

void TChartSeries::AssignValueList(TChartValueList& list, const TChartValueList& source)
{
  list.Assign(source);
  Repaint();
}

// Without a chart nothing is invalidated; every setter below ends here.
void TChartSeries::Repaint() const
{
  if (parent_ != nullptr) parent_->Invalidate();
}

// The pen's change callback captures this, so the pen must not outlive the series.
std::unique_ptr<TChartPen> TChartSeries::CreateChartPen()
{
  return std::make_unique<TChartPen>([this] { CanvasChanged(); });
}

// True only when the format differs from the default, so a default format is not streamed.
bool TChartSeries::IsPercentFormatStored() const { return percentFormat_ != QLatin1String(kDefaultPercentFormat); }

bool TChartSeries::IsValueFormatStored() const { return valueFormat_ != QLatin1String(kDefaultValueFormat); }

void TChartSeries::SetColorSource(const QString& source)
{
  // An unchanged source returns early; any other value makes CheckDataSource take the source's
  // points again.
  if (source == colorSource_) return;
  colorSource_ = source;
  CheckDataSource();
}

void TChartSeries::SetXLabelsSource(const QString& source)
{
  if (source == xLabelsSource_) return;
  xLabelsSource_ = source;
  CheckDataSource();
}

void TChartSeries::SetHorizAxis(THorizAxis axis)
{
  // The axis is resolved again and repainted on every call, even when the value is unchanged.
  horizAxis_ = axis;
  ResolveAxes();
  Repaint();
}

void TChartSeries::SetVertAxis(TVertAxis axis)
{
  vertAxis_ = axis;
  ResolveAxes();
  Repaint();
}

void TChartSeries::SetCustomHorizAxis(TChartAxis* axis)
{
  customHorizAxis_ = axis;
  ResolveAxes();
  Repaint();
}

void TChartSeries::SetCustomVertAxis(TChartAxis* axis)
{
  customVertAxis_ = axis;
  ResolveAxes();
  Repaint();
}

void TChartSeries::SetMarks(const TSeriesMarks& marks) { marks_->Assign(marks); }

void TChartSeries::SetXValues(const TChartValueList& source) { AssignValueList(*xValues_, source); }

void TChartSeries::SetYValues(const TChartValueList& source) { AssignValueList(*yValues_, source); }

void TChartSeries::SetActive(bool on) { SetBooleanProperty(active_, on); }

void TChartSeries::SetSeriesColor(TColor color) { SetColorProperty(seriesColor_, color); }

void TChartSeries::SetColorEachPoint(bool on)
{
  SetBooleanProperty(colorEachPoint_, on);
  // Turning the option on keeps the stored colours; only turning it off resets them.
  if (colorEachPoint_) return;
  // Colours given to points go back to the series colour; a null point stays null.
  bool changed = false;
  for (TColor& color : pointColors_) {
    if (color == platform::clNone || color == platform::clDefault) continue;
    color = platform::clDefault;
    changed = true;
  }
  if (changed) Repaint();
}

void TChartSeries::SetParentChart(TSeriesChart* chart)
{
  // Order matters: leave the old chart with parent_ already null, resolve the axes against the new
  // chart, then insert into it.
  if (chart == parent_) return;
  if (parent_ != nullptr) {
    TSeriesChart* old = parent_;
    parent_ = nullptr;
    old->RemoveSeries(*this);
  }
  parent_ = chart;
  ResolveAxes();
  if (parent_ != nullptr) parent_->InsertSeries(*this);
}

// Points

void TChartSeries::SetValueColor(int valueIndex, TColor color)
{
  // The index must lie within pointColors_, not merely within the value count.
  CheckListIndex(valueIndex, pointColors_.size());
  pointColors_[std::size_t(valueIndex)] = color;
  Repaint();
}

void TChartSeries::SetXValue(int valueIndex, double value)
{
  xValues_->SetValue(valueIndex, value);
  Repaint();
}

void TChartSeries::SetYValue(int valueIndex, double value)
{
  yValues_->SetValue(valueIndex, value);
  Repaint();
}

void TChartSeries::InsertColor(int valueIndex, TColor color)
{
  // The index is clamped to [0, size]; with 4 colours, -3 inserts at 0 and 10 appends.
  const auto at = std::min(std::size_t(std::max(valueIndex, 0)), pointColors_.size());
  if (at == pointColors_.size())
    pointColors_.push_back(color);
  else
    pointColors_.insert(pointColors_.begin() + std::ptrdiff_t(at), color);
}

void TChartSeries::InsertLabel(int valueIndex, const QString& text)
{
  // Until a point has a label, none is stored: points added without one cost nothing here.
  if (pointLabels_.empty()) {
    if (text.isEmpty()) return;
    // AddXY has already inserted X, so Count() includes the new point. With 3 earlier points and a
    // labelled 4th, 3 empty labels pad the earlier points, and the insert makes 4.
    pointLabels_.resize(std::size_t(std::max(0, Count() - 1)));
  }
  const auto at = std::min(std::size_t(std::max(valueIndex, 0)), pointLabels_.size());
  pointLabels_.insert(pointLabels_.begin() + std::ptrdiff_t(at), text);
}

bool TChartSeries::IsNull(int valueIndex) const
{
  // A clNone colour marks a null even when the values are finite; an index outside the points is
  // never null.
  if (valueIndex >= 0 && std::size_t(valueIndex) < pointColors_.size() &&
      pointColors_[std::size_t(valueIndex)] == platform::clNone)
    return true;
  if (valueIndex < 0 || valueIndex >= Count()) return false;
  return !std::isfinite(XValueAt(valueIndex)) || !std::isfinite(YValueAt(valueIndex));
}

int TChartSeries::AddXY(double x, double y, const QString& label, TColor color)
{
  // Values are staged before OnBeforeAdd so the handler can read or change them; a veto returns -1
  // with nothing inserted.
  xValues_->SetStagedValue(x);
  yValues_->SetStagedValue(y);
  if (OnBeforeAdd && !OnBeforeAdd(*this)) return -1;
  const int index = xValues_->AddChartValue(xValues_->StagedValue());
  // Y goes in at X's index so both lists stay parallel however X is ordered.
  yValues_->InsertChartValue(index, yValues_->StagedValue());
  InsertColor(index, color);
  InsertLabel(index, label);
  AddedValue(*this, index);
  return index;
}

int TChartSeries::AddXValue(double value, const QString& label, TColor color)
{
  // The other coordinate is the point's ordinal: with 3 points, the new point gets Y = 3.
  return AddXY(value, Count(), label, color);
}

int TChartSeries::AddYValue(double value, const QString& label, TColor color)
{
  return AddXY(Count(), value, label, color);
}

int TChartSeries::Add(double value, const QString& label, TColor color)
{
  // The value goes into whichever list is mandatory, and the other coordinate is the ordinal.
  return YMandatory() ? AddYValue(value, label, color) : AddXValue(value, label, color);
}

// A null is marked only by its clNone colour; its value is 0.
int TChartSeries::AddNull(const QString& label) { return Add(0, label, platform::clNone); }

int TChartSeries::AddNullXY(double x, double y, const QString& label) { return AddXY(x, y, label, platform::clNone); }

void TChartSeries::AddedValue(TChartSeries& sender, int valueIndex)
{
  if (OnAfterAdd) OnAfterAdd(sender, valueIndex);
  NotifyLinked(TSeriesNotification::Add, valueIndex);
  if (active_) Repaint();
}

void TChartSeries::AddExtraValues(int valueIndex)
{
  // Each extra list takes its staged value at the new point's index.
  for (std::size_t i = 2; i < valueLists_.size(); ++i)
    valueLists_[i]->InsertChartValue(valueIndex, valueLists_[i]->StagedValue());
}

int TChartSeries::CopyXYFrom(const TChartSeries& source, int sourceIndex)
{
  // Everything is read before anything is inserted, so a bad index changes nothing; a list the
  // source lacks gives 0.
  double x = source.XValues().GetValue(sourceIndex);
  double y = source.YValues().GetValue(sourceIndex);
  // When the two series keep their mandatory value in different lists, X and Y are swapped so the
  // mandatory value stays mandatory.
  if (YMandatory() != source.YMandatory()) std::swap(x, y);
  std::vector<double> extras;
  for (std::size_t i = 2; i < valueLists_.size(); ++i)
    extras.push_back(int(i) < source.ValueListCount() && sourceIndex < source.ValueList(int(i)).Count()
                         ? source.ValueList(int(i)).GetValue(sourceIndex)
                         : 0.0);
  xValues_->SetStagedValue(x);
  yValues_->SetStagedValue(y);
  const int index = xValues_->AddChartValue(x);
  yValues_->InsertChartValue(index, y);
  for (std::size_t i = 2; i < valueLists_.size(); ++i) {
    valueLists_[i]->SetStagedValue(extras[i - 2]);
    // The index is clamped so that an extra list shorter than X appends instead of failing.
    valueLists_[i]->InsertChartValue(std::min(index, valueLists_[i]->Count()), extras[i - 2]);
  }
  // No AddedValue here; AddValueFrom fires it after copying colour and label.
  InsertColor(index, platform::clDefault);
  InsertLabel(index, {});
  return index;
}

void TChartSeries::AddValueFrom(const TChartSeries& source, int sourceIndex)
{
  const int index = CopyXYFrom(source, sourceIndex);
  const auto& colors = source.PointColors();
  // The colour is copied only when both series have an entry at those indices.
  if (sourceIndex < int(colors.size()) && std::size_t(index) < pointColors_.size())
    pointColors_[std::size_t(index)] = colors[std::size_t(sourceIndex)];
  const auto& labels = source.PointLabels();
  if (sourceIndex < int(labels.size()) && !labels[std::size_t(sourceIndex)].isEmpty()) {
    // InsertLabel skipped the empty label, so labels are created here at Count(), which includes
    // the new point; at() throws on a bad index.
    if (pointLabels_.empty()) pointLabels_.resize(std::size_t(Count()));
    pointLabels_.at(std::size_t(index)) = labels[std::size_t(sourceIndex)];
  }
  AddedValue(*this, index);
}

void TChartSeries::ClearLists()
{
  for (auto& list : valueLists_) list->ClearValues();
  // Swapping with an empty vector releases the memory, and reserve then keeps only
  // defaultCapacity_.
  std::vector<TColor>().swap(pointColors_);
  pointColors_.reserve(std::size_t(defaultCapacity_));
  std::vector<QString>().swap(pointLabels_);
  pointLabels_.reserve(std::size_t(defaultCapacity_));
  marks_->ClearPositions();
}

void TChartSeries::Clear()
{
  ClearLists();
  if (OnClearValues) OnClearValues(*this);
  // Linked series are told with index -1, after OnClearValues has run.
  NotifyLinked(TSeriesNotification::Clear, -1);
  Repaint();
}

void TChartSeries::Delete(int valueIndex)
{
  // The index is checked against Count(); after that, each list, colours, labels and mark
  // positions lose the entry only where they are long enough.
  CheckListIndex(valueIndex, std::size_t(Count()));
  for (auto& list : valueLists_)
    if (valueIndex < list->Count()) list->Delete(valueIndex);
  if (std::size_t(valueIndex) < pointColors_.size()) pointColors_.erase(pointColors_.begin() + valueIndex);
  if (std::size_t(valueIndex) < pointLabels_.size()) pointLabels_.erase(pointLabels_.begin() + valueIndex);
  auto& positions = marks_->MarkPositions();
  if (std::size_t(valueIndex) < positions.size()) positions.erase(positions.begin() + valueIndex);
  NotifyLinked(TSeriesNotification::Delete, valueIndex);
  Repaint();
}

// The notifying series is ignored; the same index is deleted here, which also tells this series'
// own linked series.
void TChartSeries::DeletedValue(TChartSeries& /*source*/, int valueIndex) { Delete(valueIndex); }

void TChartSeries::SwapValueIndex(int a, int b)
{
  // Every value list is exchanged first; both indices must then lie within pointColors_, and
  // labels are swapped only when any are stored.
  for (auto& list : valueLists_) list->Exchange(a, b);
  CheckListIndex(a, pointColors_.size());
  CheckListIndex(b, pointColors_.size());
  std::swap(pointColors_[std::size_t(a)], pointColors_[std::size_t(b)]);
  if (pointLabels_.empty()) return;
  CheckListIndex(a, pointLabels_.size());
  CheckListIndex(b, pointLabels_.size());
  std::swap(pointLabels_[std::size_t(a)], pointLabels_[std::size_t(b)]);
}

// Precedence: a null gives clNone, then a stored non-default colour, then the palette when each
// point is coloured, else the series colour, which also covers an index past pointColors_.
TColor TChartSeries::ValueColor(int valueIndex) const
{
  if (IsNull(valueIndex)) return platform::clNone;
  if (valueIndex >= 0 && std::size_t(valueIndex) < pointColors_.size()) {
    const TColor stored = pointColors_[std::size_t(valueIndex)];
    if (stored != platform::clDefault) return stored;
    if (colorEachPoint_) return PaletteColor(valueIndex);
  }
  return seriesColor_;
}

QString TChartSeries::ValueLabel(int valueIndex) const
{
  // No stored label, or an index outside the labels, gives an empty text.
  if (valueIndex < 0 || std::size_t(valueIndex) >= pointLabels_.size()) return {};
  return pointLabels_[std::size_t(valueIndex)];
}

TChartValueList& TChartSeries::ValueListByName(const QString& name)
{
  // Only the extra lists are searched, case-insensitively, so "X", "Y" or an unknown name yields
  // the Y list.
  for (std::size_t i = 2; i < valueLists_.size(); ++i)
    if (valueLists_[i]->Name().compare(name, Qt::CaseInsensitive) == 0) return *valueLists_[i];
  return *yValues_;
}

// Drawing

void TChartSeries::DoAfterDrawValues()
{
  if (AfterDrawValues) AfterDrawValues(*this);
}

void TChartSeries::DoBeforeDrawValues()
{
  if (BeforeDrawValues) BeforeDrawValues(*this);
}

void TChartSeries::DrawAllValues()
{
  // Nothing is drawn until the chart has set a valid visible range.
  if (firstVisible_ < 0 || lastVisible_ < firstVisible_) return;
  if (DrawValuesForward()) {
    for (int i = firstVisible_; i <= lastVisible_; ++i) DrawValue(i);
    return;
  }
  for (int i = lastVisible_; i >= firstVisible_; --i) DrawValue(i);
}

void TChartSeries::CalcZOrder()
{
  // In 3-D each call takes the chart's next Z counter value; in 2-D every series shares 0.
  if (parent_ != nullptr && parent_->View3D())
    zOrder_ = parent_->RaiseZCounter(1);
  else
    zOrder_ = 0;
}

bool TChartSeries::MoreSameSeries() const
{
  if (parent_ == nullptr) return false;
  // Looks for another active series without Z values that shares this one's Z order.
  for (TChartSeries* other : parent_->SeriesList())
    if (other != this && other->Active() && !other->HasZValues() && other->ZOrder() == zOrder_) return true;
  return false;
}

bool TChartSeries::FirstInZOrder() const
{
  // Only series listed before this one can take the first place, so the earliest active series at
  // a Z order wins.
  if (!active_) return false;
  if (parent_ == nullptr) return true;
  for (TChartSeries* other : parent_->SeriesList()) {
    if (other == this) break;
    if (other->Active() && other->ZOrder() == zOrder_) return false;
  }
  return true;
}

bool TChartSeries::SameClass(const TChartSeries& other) const
{
  // The base class is an ancestor of every kind; kinds with subclasses of their own widen this.
  return typeid(*this) == typeid(other) || typeid(*this) == typeid(TChartSeries) || typeid(other) == typeid(TChartSeries);
}

// Sums GetOriginValue over active series of the same class that have this index, stopping before
// this series unless sumAll. With earlier values 2 and 3, the third series gets 5.
double TChartSeries::PointOrigin(int valueIndex, bool sumAll) const
{
  if (parent_ == nullptr) return 0;
  double sum = 0;
  for (TChartSeries* other : parent_->SeriesList()) {
    if (!sumAll && other == this) break;
    if (other->Active() && SameClass(*other) && other->Count() > valueIndex) sum += other->GetOriginValue(valueIndex);
  }
  return sum;
}

void TChartSeries::GalleryChanged3D(bool is3D)
{
  if (parent_ == nullptr) return;
  parent_->SetView3D(is3D);
  // Clipping is on exactly when the gallery view is 2-D.
  parent_->SetClipPoints(!is3D);
}

void TChartSeries::PrepareForGallery(bool isEnabled)
{
  FillSampleValues(4);
  marks_->SetVisible(false);
  // Set directly, without a repaint or the colour reset that SetColorEachPoint performs.
  colorEachPoint_ = false;
  if (!isEnabled) SetSeriesColor(platform::clSilver);
}

bool TChartSeries::GetClassBitmap(platform::TBitmap& bitmap) const
{
  return GetClassBitmap(bitmap, ClassImageList());
}

bool TChartSeries::GetClassBitmap(platform::TBitmap& bitmap, const TClassImages& images) const
{
  const QStringList chain = ClassChain();
  // The span points into chain, which lives until LoadClassImage returns.
  return images.LoadClassImage(std::span<const QString>(chain.constData(), std::size_t(chain.size())), bitmap);
}

bool TChartSeries::ClickedEvent(TChartSeries& sender, int valueIndex, platform::TMouseButton button,
                                platform::TShiftState shift, int x, int y)
{
  // The double flag counts only when OnDblClick is set. The chart learns of the handling before
  // the handler runs, and OnClick is not called for a handled double click.
  const bool isDouble = (shift & platform::ssDouble) != 0 && OnDblClick;
  const bool handled = isDouble || bool(OnClick);
  if (parent_ != nullptr) parent_->SetClickHandled(handled);
  if (isDouble)
    OnDblClick(sender, valueIndex, button, shift, x, y);
  else if (OnClick)
    OnClick(sender, valueIndex, button, shift, x, y);
  return handled;
}

}  // namespace chart

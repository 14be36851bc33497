/*
 * Implements the series list box, where each row stands for the chart series at the same index. A
 * row is drawn in four columns (kind icon, active check, colour symbol, title), and each column's
 * left edge is the sum of the visible section widths before it. Presses and double clicks are
 * mapped to a row and a column to toggle, recolour, change kind, start a drag or report a double
 * click; dropping one row on another exchanges the two series. Each command edits the chart and
 * then refills or updates the rows. The optional combo box of other items is kept in the same
 * order, and OnRefresh and OnOtherItemsChange notify the owner.
 */
#include "chart/editor/ChartListBox.h"

#include "chart/editor/EditDialogs.h"
#include "chart/editor/SeriesGallery.h"
#include "chart/model/ChartSeries.h"
#include "chart/model/SeriesCreation.h"
#include "chart/panel/CustomChart.h"
#include "chart/support/LibraryItems.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/DragDrop.h"
#include "platform/ExceptionBoundary.h"
#include "platform/InputBox.h"
#include "platform/MessageDlg.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

namespace chart {

namespace {

// A row shows the series title, or its name when the title is empty.
QString ItemText(const TChartSeries& series) { return series.Title().isEmpty() ? series.Name() : series.Title(); }

// The kind's picture in the icon column, drawn transparent 2 pixels below the item top.
void DrawKindIcon(platform::TCanvas& canvas, const TChartSeries& series, int left, int top)
{
  platform::TBitmap picture;
  if (series.GetClassBitmap(picture)) {
    picture.SetTransparent(true);
    canvas.Draw(left, top + 2, picture);
    return;
  }
  // A kind without a picture: its initial in a small frame.
  const platform::TRect frame{left + 2, top + 2, left + 22, top + 22};
  // The frame is 20 pixels square, starting at (left+2, top+2). The initial is centred on the
  // point (left+12, top+12) by subtracting half the text's width and height.
  canvas.Brush().SetColor(platform::clGray);
  canvas.FrameRect(frame);
  const QString initial = SeriesKindDescription(series).left(1);
  canvas.SetBkMode(platform::TBkMode::bmTransparent);
  canvas.Font().SetColor(platform::clWindowText);
  canvas.TextOut(left + 12 - canvas.TextWidth(initial) / 2, top + 12 - canvas.TextHeight(initial) / 2, initial);
}

}  // namespace

TChartListBox::TChartListBox(QWidget* parent) : platform::ListBox(parent)
{
  // The hand cursor used over the icon and colour columns is registered only once, by the first
  // list built.
  if (!platform::IsCursorRegistered(crTeeHand)) RegisterTeeHandCursor();
  SetStyle(platform::TListBoxStyle::lbOwnerDrawFixed);
  SetItemHeight(kItemHeight);
  SetMultiSelect(true, true);
  setSortingEnabled(false);
  viewport()->setMouseTracking(true);
  OnDrawItem = [this](platform::TCanvas& canvas, int index, const platform::TRect& rect,
                      platform::TOwnerDrawState state) { DrawSeriesItem(canvas, index, rect, state); };
  platform::TDragEvents& drag = platform::DragEvents(*this);
  // Only drags from this list itself are accepted, so rows can be reordered but nothing from
  // elsewhere can be dropped.
  drag.OnDragOver = [this](QWidget* source, int, int, platform::TDragState, bool& accept) { accept = source == this; };
  drag.OnDragDrop = [this](QWidget* source, int x, int y) {
    if (source != this) return;
    // The drop point arrives in widget coordinates and is mapped to the viewport before the row
    // lookup. A drop outside any row, or on the dragged row itself, does nothing.
    const int target = RowAt(viewport()->mapFrom(this, QPoint(x, y)));
    const int from = currentRow();
    if (from >= 0 && target >= 0 && target != from) MoveSeries(from, target);
  };
  // A selection moved by the keys refreshes the owner's buttons and other items as a click does.
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    // The repaint is needed because DrawSeriesItem paints the selection colours itself.
    viewport()->update();
    platform::Guard([this] {
      OtherItemsChanged();
      Refresh();
    });
  });
}

TChartListBox::~TChartListBox() = default;

void TChartListBox::SetChart(TCustomChart* chart)
{
  chart_ = chart;
  // A null chart empties both the list and the other items without a refill. Otherwise the rows
  // are refilled with the first series selected.
  if (chart == nullptr) {
    clear();
    if (otherItems_) otherItems_->clear();
    return;
  }
  FillSeries(nullptr);
}

void TChartListBox::SetSectionVisible(int column, bool on)
{
  // at() throws for a column outside 0..3.
  sections_.at(std::size_t(column)).Visible = on;
  viewport()->update();
}

void TChartListBox::SetSectionWidth(int column, int width)
{
  sections_.at(std::size_t(column)).Width = width;
  viewport()->update();
}

int TChartListBox::SectionLeft(int column) const
{
  // With the default widths 26, 16, 26 and 216, the title column starts at 68, or at 42 when the
  // colour column is hidden.
  int left = 0;
  for (int i = 0; i < column; ++i)
    if (sections_[std::size_t(i)].Visible) left += sections_[std::size_t(i)].Width;
  return left;
}

int TChartListBox::ColumnAt(int x) const
{
  // Hidden columns are skipped. An x that is negative or past the last visible column gives -1.
  for (int i = 0; i < int(sections_.size()); ++i) {
    const TListSection& section = sections_[std::size_t(i)];
    if (!section.Visible) continue;
    const int left = SectionLeft(i);
    if (x >= left && x < left + section.Width) return i;
  }
  return -1;
}

int TChartListBox::RowAt(QPoint clientPoint) const
{
  const QModelIndex index = indexAt(clientPoint);
  return index.isValid() ? index.row() : -1;
}

TChartSeries* TChartListBox::SeriesAtRow(int row) const
{
  // Row index and series index are treated as the same, which holds while the rows are in chart
  // order as FillSeries builds them.
  if (chart_.isNull() || row < 0 || row >= chart_->SeriesCount()) return nullptr;
  return &chart_->SeriesAt(row);
}

TChartSeries* TChartListBox::SelectedSeries() const { return SeriesAtRow(currentRow()); }

void TChartListBox::AddItem(const QString& text)
{
  addItem(text);
  if (otherItems_) otherItems_->addItem(text);
}

void TChartListBox::Refresh() const
{
  if (OnRefresh) OnRefresh();
}

void TChartListBox::OtherItemsChanged() const
{
  if (OnOtherItemsChange) OnOtherItemsChange();
}

void TChartListBox::FillSeries(TChartSeries* select)
{
  {
    // Signals are blocked while rebuilding, so clearing and reselecting do not fire
    // itemSelectionChanged and its callbacks at each step. The notifications run once after the
    // block instead.
    const QSignalBlocker quiet(this);
    clear();
    if (otherItems_) otherItems_->clear();
    if (!chart_.isNull()) {
      int selectRow = -1;
      for (int i = 0; i < chart_->SeriesCount(); ++i) {
        TChartSeries& series = chart_->SeriesAt(i);
        AddItem(ItemText(series));
        if (&series == select) selectRow = i;
      }
      // When select is null or not on the chart, the first row is taken. An empty chart leaves no
      // current row, and that is reported through OnOtherItemsChange.
      if (selectRow < 0 && count() > 0) selectRow = 0;
      if (selectRow >= 0) {
        setCurrentRow(selectRow, QItemSelectionModel::ClearAndSelect);
        if (otherItems_) otherItems_->setCurrentIndex(selectRow);
      }
    }
  }
  viewport()->update();
  if (currentRow() < 0) OtherItemsChanged();
  Refresh();
}

// Drawing

void TChartListBox::DrawCheck(platform::TCanvas& canvas, int left, int top, bool checked) const
{
  // The box is 12 pixels square. The tick is drawn twice, one pixel lower the second time, which
  // makes it two pixels thick.
  const platform::TRect box{left, top, left + 12, top + 12};
  canvas.Brush().SetStyle(platform::TBrushStyle::bsSolid);
  canvas.Brush().SetColor(platform::clWindow);
  canvas.FillRect(box);
  canvas.Brush().SetColor(platform::clGray);
  canvas.FrameRect(box);
  if (!checked) return;
  canvas.Pen().SetColor(platform::clWindowText);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetStyle(platform::TPenStyle::psSolid);
  for (int d = 0; d < 2; ++d) {
    canvas.MoveTo(left + 3, top + 5 + d);
    canvas.LineTo(left + 5, top + 7 + d);
    canvas.LineTo(left + 10, top + 2 + d);
  }
}

void TChartListBox::DrawSeriesItem(platform::TCanvas& canvas, int index, const platform::TRect& rect,
                                   platform::TOwnerDrawState state)
{
  TChartSeries* series = SeriesAtRow(index);
  const bool selected = state & platform::odSelected;
  canvas.Brush().SetStyle(platform::TBrushStyle::bsSolid);
  canvas.Brush().SetColor(selected ? platform::clHighlight : platform::clWindow);
  canvas.FillRect(rect);
  const int titleLeft = SectionLeft(colTitle);
  canvas.Brush().SetColor(platform::clWindow);
  // The area left of the title column is repainted in the window colour, so a selected row's
  // highlight starts 4 pixels before the title.
  canvas.FillRect({rect.Left, rect.Top, rect.Left + titleLeft - 4, rect.Bottom});
  if (series == nullptr) return;

  if (ShowSeriesIcon()) DrawKindIcon(canvas, *series, rect.Left + SectionLeft(colIcon), rect.Top);
  // No colour symbol is drawn for series coloured per point. The chart's 3D canvas is pointed at
  // this list's canvas while the series draws its legend symbol, and its reference canvas is set
  // back afterwards.
  if (ShowSeriesColor() && !series->ColorEachPoint() && !chart_.isNull()) {
    const int left = rect.Left + SectionLeft(colColor) - 2;
    const platform::TRect symbol{left + 4, rect.Top + 4, left + Section(colColor).Width - 4, rect.Bottom - 4};
    TTeeCanvas3D& chartCanvas = chart_->Canvas();
    platform::TCanvas& saved = chartCanvas.ReferenceCanvas();
    canvas.Brush().SetColor(chart_->Legend().Color());
    canvas.Brush().SetStyle(platform::TBrushStyle::bsSolid);
    chartCanvas.SetTargetCanvas(canvas);
    platform::Guard([&] { series->DrawLegend(-1, symbol); });
    chartCanvas.SetTargetCanvas(saved);
  }
  if (ShowActiveCheck()) DrawCheck(canvas, rect.Left + SectionLeft(colActive), rect.Top + 6, series->Active());
  if (ShowSeriesTitle()) {
    canvas.SetBkMode(platform::TBkMode::bmTransparent);
    canvas.Font().SetColor(selected ? platform::clHighlightText : platform::clWindowText);
    const QString text = item(index)->text();
    // The title is centred vertically using the height of "W".
    const int top = rect.Top + (rect.Height() - canvas.TextHeight(QStringLiteral("W"))) / 2;
    canvas.TextOut(rect.Left + titleLeft, top, text);
  }
}

// Mouse and keys

void TChartListBox::mousePressEvent(QMouseEvent* event)
{
  // The base class handles selection first. The checks below then act only when the press landed
  // on the row that is now current.
  platform::ListBox::mousePressEvent(event);
  platform::Guard([&] {
    const QPoint at = event->position().toPoint();
    const int row = currentRow();
    if (row < 0) return;
    const int hit = RowAt(at);
    const int column = ColumnAt(at.x());
    // A press on the check of the current row toggles that series. A plain left press on its title
    // starts a drag, unless it is the first press after a double click or Shift or Ctrl is held
    // for extended selection.
    if (hit == row && column == colActive) {
      if (TChartSeries* series = SeriesAtRow(row)) series->SetActive(!series->Active());
      viewport()->update();
    } else if (hit == row && column == colTitle && event->button() == Qt::LeftButton && !dblClick_ &&
               !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
      platform::BeginDrag(*this, false);
    }
    // The flag set by a double click blocks the drag only for the next press and is cleared here.
    dblClick_ = false;
    OtherItemsChanged();
    Refresh();
  });
}

void TChartListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
  dblClick_ = true;
  platform::Guard([&] {
    const QPoint at = event->position().toPoint();
    const int row = RowAt(at);
    // Only a double click on the current, selected row acts, and the column under the pointer
    // picks the action.
    if (row < 0 || row != currentRow() || !item(row)->isSelected()) return;
    switch (ColumnAt(at.x())) {
      case colIcon:
        ChangeTypeSeries();
        break;
      case colActive:
        // A second press on the check: it toggles again.
        if (TChartSeries* series = SeriesAtRow(row)) series->SetActive(!series->Active());
        viewport()->update();
        break;
      case colColor:
        // Recolouring is skipped for series coloured per point, whose colour column is not drawn.
        if (TChartSeries* series = SeriesAtRow(row); series != nullptr && !series->ColorEachPoint()) {
          series->SetSeriesColor(EditColor(this, series->SeriesColor()));
          viewport()->update();
        }
        break;
      case colTitle:
        if (OnDblClickSeries) OnDblClickSeries(*this, row);
        break;
      default:
        break;
    }
  });
}

void TChartListBox::mouseMoveEvent(QMouseEvent* event)
{
  UpdateCursor(event->position().toPoint().x());
  // While a drag of a row is pending or under way the selection stays as it is.
  if (platform::Dragging(*this)) return;
  platform::ListBox::mouseMoveEvent(event);
}

void TChartListBox::mouseReleaseEvent(QMouseEvent* event)
{
  platform::ListBox::mouseReleaseEvent(event);
}

void TChartListBox::UpdateCursor(int x)
{
  const int column = ColumnAt(x);
  const bool hand = column == colIcon || column == colColor;
  // The hand cursor marks the icon and colour columns, which react to a double click.
  viewport()->setCursor(platform::CursorFor(hand ? crTeeHand : platform::crDefault));
}

void TChartListBox::keyPressEvent(QKeyEvent* event)
{
  // Delete removes the selected series only when AllowDeleteSeries is set; otherwise the key goes
  // to the base class.
  if (event->key() == Qt::Key_Delete && AllowDeleteSeries) {
    platform::Guard([this] { DeleteSeries(); });
    return;
  }
  platform::ListBox::keyPressEvent(event);
}

// Commands

void TChartListBox::MoveSeries(int from, int to)
{
  // Both rows must exist and differ. The item texts are swapped, then the chart exchanges the two
  // series so that row and series indices still match. The selection follows the moved row to
  // 'to'.
  if (chart_.isNull() || from < 0 || to < 0 || from >= count() || to >= count() || from == to) return;
  const QString fromText = item(from)->text();
  item(from)->setText(item(to)->text());
  item(to)->setText(fromText);
  // The combo box's texts are swapped only when both indices exist there.
  if (otherItems_ && from < otherItems_->count() && to < otherItems_->count()) {
    const QString other = otherItems_->itemText(from);
    otherItems_->setItemText(from, otherItems_->itemText(to));
    otherItems_->setItemText(to, other);
  }
  chart_->ExchangeSeries(from, to);
  setFocus();
  setCurrentRow(to, QItemSelectionModel::ClearAndSelect);
  viewport()->update();
  Refresh();
}

void TChartListBox::MoveUp()
{
  const int row = currentRow();
  // Row 0 cannot move up; MoveDown likewise stops at the last row.
  if (row > 0) MoveSeries(row, row - 1);
}

void TChartListBox::MoveDown()
{
  const int row = currentRow();
  if (row >= 0 && row < count() - 1) MoveSeries(row, row + 1);
}

void TChartListBox::DeleteSeries()
{
  if (chart_.isNull() || SelCount() == 0) return;
  if (AskDelete) {
    // The confirmation names the series only when exactly one row is selected.
    const TChartSeries* current = SelCount() == 1 ? SeriesAtRow(row(selectedItems().front())) : nullptr;
    const QString name = current != nullptr ? current->Name() : QStringLiteral("(Selected Series)");
    if (platform::MessageDlg(QStringLiteral("Delete %1?").arg(name), platform::mtConfirmation, platform::mbYesNo) !=
        platform::mrYes)
      return;
  }
  // All selected series are collected before any is removed, because each removal shifts the
  // chart's indices and so the mapping from row to series.
  std::vector<TChartSeries*> doomed;
  int lastRow = -1;
  for (int row = 0; row < count(); ++row)
    if (Selected(row)) {
      if (TChartSeries* series = SeriesAtRow(row)) doomed.push_back(series);
      lastRow = row;
    }
  for (TChartSeries* series : doomed) {
    // Series held by the owner are freed; any other series is only detached from the chart.
    if (SeriesOwner != nullptr && SeriesOwner->Owns(*series))
      SeriesOwner->Free(*series);
    else
      series->SetParentChart(nullptr);
  }
  const int remaining = chart_->SeriesCount();
  // The selection lands on the series that followed the last deleted row. For example, deleting
  // rows 1 and 3 of 5 gives place = 3 - 2 + 1 = 2, which is old row 4. The result is clamped to
  // 0..remaining-1.
  const int place = lastRow - int(doomed.size()) + 1;
  FillSeries(remaining == 0 ? nullptr : &chart_->SeriesAt(std::min(std::max(place, 0), remaining - 1)));
}

void TChartListBox::CloneSeries()
{
  TChartSeries* series = SelectedSeries();
  if (series == nullptr || SeriesOwner == nullptr) return;
  // A null clone leaves the list as it is; otherwise the list is refilled with the clone selected.
  TChartSeries* clone = chart::CloneSeries(*SeriesOwner, *series);
  if (clone != nullptr) FillSeries(clone);
}

void TChartListBox::RenameSeries()
{
  const int row = currentRow();
  TChartSeries* series = SeriesAtRow(row);
  if (series == nullptr) return;
  QString text = ItemText(*series);
  // A cancelled dialog or an empty title leaves the series and its row as they are.
  if (!platform::InputQuery(QStringLiteral("Change Series Title"), QStringLiteral("New Series Title:"), text) ||
      text.isEmpty())
    return;
  if (text != series->Name()) series->SetTitle(text);
  item(row)->setText(text);
  if (otherItems_ && row < otherItems_->count()) otherItems_->setItemText(row, text);
  setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  viewport()->update();
}

void TChartListBox::ChangeTypeSeries()
{
  if (chart_.isNull() || SeriesOwner == nullptr) return;
  // The first selected series goes through the gallery. If the gallery replaced it (the pointer
  // changed), the remaining selected series are changed to the same kind without asking. The
  // refill selects the last series changed, or the first one when only it was changed or the
  // gallery was cancelled.
  std::vector<TChartSeries*> chosen;
  for (int row = 0; row < count(); ++row)
    if (Selected(row))
      if (TChartSeries* series = SeriesAtRow(row)) chosen.push_back(series);
  if (chosen.empty()) return;
  TChartSeries* first = chosen.front();
  const TChartSeries* before = first;
  ChangeSeriesKindFromGallery(*SeriesOwner, first);
  TChartSeries* last = first;
  if (first != before && first != nullptr) {
    const TSeriesClass kind = SeriesClassOf(*first);
    for (std::size_t i = 1; i < chosen.size(); ++i) {
      TChartSeries* series = chosen[i];
      ChangeSeriesKind(*SeriesOwner, series, kind);
      last = series;
    }
  }
  FillSeries(last);
}

TChartSeries* TChartListBox::AddSeriesGallery()
{
  if (chart_.isNull() || SeriesOwner == nullptr) return nullptr;
  // The gallery starts from the selected series. A null result means nothing was added and the
  // list is left as it is.
  TChartSeries* added = AddSeriesFromGallery(*SeriesOwner, SelectedSeries(), *chart_, true);
  if (added != nullptr) FillSeries(added);
  return added;
}

}  // namespace chart

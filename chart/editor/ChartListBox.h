#pragma once
// The owner-drawn list of a chart's series: kind icon, active check box, colour and title in four
// columns. Through it the user toggles, recolours, reorders (drag or move), renames, clones, deletes
// and changes the kind of series, and adds new ones from the gallery.

#include "platform/ListBox.h"

#include <QPointer>
#include <array>
#include <functional>


#include <QComboBox>

namespace chart {

class TChartSeries;
class TCustomChart;
class TSeriesOwner;

// A column of the list: its width and whether it shows.
struct TListSection {
  int Width = 0;
  bool Visible = true;
};

class TChartListBox : public platform::ListBox {
 public:
  enum TColumn { colIcon = 0, colActive = 1, colColor = 2, colTitle = 3 };
  static constexpr int kItemHeight = 27;

  explicit TChartListBox(QWidget* parent = nullptr);
  ~TChartListBox() override;

  // The chart listed; the list empties when it is destroyed.
  TCustomChart* Chart() const { return chart_.data(); }
  void SetChart(TCustomChart* chart);
  // Owns the series the list makes (clone, gallery, change of kind); the ones it owns are freed on
  // delete, any other deleted series only leaves the chart. Without one nothing new can be made.
  TSeriesOwner* SeriesOwner = nullptr;
  // Items kept in step with the list's (the series page's combo box).
  void SetOtherItems(QComboBox* box) { otherItems_ = box; }
  QComboBox* OtherItems() const { return otherItems_.data(); }

  bool AllowDeleteSeries = true;
  bool AskDelete = true;
  bool ShowSeriesIcon() const { return sections_[colIcon].Visible; }
  bool ShowActiveCheck() const { return sections_[colActive].Visible; }
  bool ShowSeriesColor() const { return sections_[colColor].Visible; }
  bool ShowSeriesTitle() const { return sections_[colTitle].Visible; }
  void SetShowSeriesIcon(bool on) { SetSectionVisible(colIcon, on); }
  void SetShowActiveCheck(bool on) { SetSectionVisible(colActive, on); }
  void SetShowSeriesColor(bool on) { SetSectionVisible(colColor, on); }
  void SetShowSeriesTitle(bool on) { SetSectionVisible(colTitle, on); }
  void SetSectionWidth(int column, int width);
  const TListSection& Section(int column) const { return sections_.at(std::size_t(column)); }
  // Where a visible column starts: the widths of the visible columns before it.
  int SectionLeft(int column) const;
  // The visible column under a client x, or -1.
  int ColumnAt(int x) const;

  std::function<void(TChartListBox& sender, int index)> OnDblClickSeries;
  std::function<void()> OnOtherItemsChange;  // after a press, and after a refill selecting nothing
  std::function<void()> OnRefresh;           // after a click, a refill or a move

  // The items again from the chart, select's (the first when null or not listed) selected.
  void FillSeries(TChartSeries* select);
  // The series of the current row; null without one.
  TChartSeries* SelectedSeries() const;
  TChartSeries* SeriesAtRow(int row) const;

  void MoveSeries(int from, int to);
  void MoveUp();
  void MoveDown();
  void DeleteSeries();
  void CloneSeries();
  void RenameSeries();
  void ChangeTypeSeries();
  TChartSeries* AddSeriesGallery();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetSectionVisible(int column, bool on);
  void DrawSeriesItem(platform::TCanvas& canvas, int index, const platform::TRect& rect,
                      platform::TOwnerDrawState state);
  void DrawCheck(platform::TCanvas& canvas, int left, int top, bool checked) const;
  void AddItem(const QString& text);
  void Refresh() const;
  void OtherItemsChanged() const;
  void UpdateCursor(int x);
  int RowAt(QPoint clientPoint) const;

  QPointer<TCustomChart> chart_;
  QPointer<QComboBox> otherItems_;
  std::array<TListSection, 4> sections_{{{26, true}, {16, true}, {26, true}, {216, true}}};
  bool dblClick_ = false;
};

}  // namespace chart

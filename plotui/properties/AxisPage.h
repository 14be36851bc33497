#pragma once
// The "Axis" page of the properties dialog: a group for the X axis and one for the Y axis (name,
// range, switches, colour, fonts, ticks, label frequency, inside position) and the smallest value a
// logarithmic axis shows.

#include <QGroupBox>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace plot {
class TAxis;
struct TFloatRect;
}

namespace plotui {

class TfmGraphProperties;
class TPlotAxis;
class TAxisPage;

// The controls of one axis; names follow the X or the Y axis, first or second.
class TAxisGroup : public QGroupBox {
public:
  TAxisGroup(TfmGraphProperties& dialog, TAxisPage& page, bool isX, bool second, QWidget* parent);

  void Fill();
  // The edits show the range ordered; each is enabled while its automatic limit is off.
  void ShowRange();

  QLineEdit* edName;
  QLineEdit* edMin;
  QLineEdit* edMax;
  QCheckBox* chVisible;
  QCheckBox* chLogarithm;
  QCheckBox* chInvert;
  QCheckBox* chGrid;
  QCheckBox* chAutoMin;
  QCheckBox* chAutoMax;
  QPushButton* btColor;
  QPushButton* btFont;
  QPushButton* btNameFont;
  QPushButton* btTicks;
  QLineEdit* edFrequency;
  QToolButton* sbDown;
  QToolButton* sbUp;
  QCheckBox* chbPos;
  QLineEdit* edPos;

private:
  TPlotAxis& Axis() const;
  // The graph's range this axis spans: the first or the second.
  plot::TFloatRect& Range() const;
  // The range ends of this axis in the graph: the lower one first (swapped on an inverted axis).
  double& LowEnd() const;
  double& HighEnd() const;
  // The end of the range the minimum (maximum) edit shows, in data units.
  double ShownEnd(bool isMin) const;
  void Connect();
  // A typed limit takes effect when the edit is left or Enter is pressed. One that does not read,
  // lies beyond what an axis takes or is not on its side of the other end is refused with a
  // message naming the field; the range stays and the edit shows it again. False when refused.
  bool CommitLimit(bool isMin);
  void WriteLimit(bool isMin, double value);
  QString FieldName(bool isMin) const;
  void AutoClick(bool isMin);
  void StepFrequency(int delta);

  TfmGraphProperties& d_;
  TAxisPage& page_;
  bool isX_;
  bool second_;
};

class TAxisPage : public QWidget {
public:
  // second: the page of the second X and Y axes, without the minimum-log edit.
  TAxisPage(TfmGraphProperties& dialog, QWidget* parent, bool second = false);

  void Fill();
  void ShowRanges();

  TAxisGroup* gbXAxis;
  TAxisGroup* GroupBox3;
  QLineEdit* edMinLog = nullptr;

private:
  TfmGraphProperties& d_;
};

}  // namespace plotui

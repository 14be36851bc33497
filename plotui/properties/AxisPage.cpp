/*
 * Builds the axis pages of the graph properties dialog. Each page holds a group box for an X and a
 * Y axis of the first or second pair, and the first page also an edit for the smallest value a
 * logarithmic axis shows. Fill copies the axis settings into the widgets and ShowRange shows the
 * current range ends; the handlers made in Connect write user changes back to the plot's axis or
 * the graph's range. Typed limits are checked by ReadAxisLimit when the edit is left or Enter is
 * pressed, and are stored in the range as log10 on logarithmic axes.
 */
#include "plotui/properties/AxisPage.h"

#include "plotui/Plot.h"
#include "plotui/properties/AxisLimit.h"
#include "plotui/properties/GraphProperties.h"
#include "plotui/properties/GraphTicks.h"
#include "plotui/properties/PropertiesWidgets.h"

#include "plot/graph/Graph.h"
#include "plot/support/FloatUtils.h"
#include "plot/support/GraphValidates.h"

#include "platform/MessageDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace plotui {

namespace {

// Object names of one group's widgets, in the order the tables below give them, followed by the
// group's own name and its two range captions.
struct TAxisNames {
  const char *name, *min, *max, *visible, *log, *invert, *grid, *autoMin, *autoMax, *color, *font, *nameFont,
      *ticks, *frequency, *down, *up, *insideBox, *position;
  const char *group, *minCaption, *maxCaption;
};

const TAxisNames kXNames{"edXAxisName",   "edXMin",         "edXMax",       "chXAxisVisible", "chXAxisLogarithm",
                         "chXAxisInvert", "chXGrid",        "chXAxisAutoMin", "chXAxisAutoMax", "btXAxisColor",
                         "btXAxisFont",   "btXAxisNameFont", "Button3",     "edXDEML",        "SpeedButton2",
                         "SpeedButton3",  "chbXPos",        "edXPos",       "gbXAxis",       "Minimun",
                         "Maximum"};
const TAxisNames kYNames{"edYAxisName",   "edYMin",         "edYMax",       "chYAxisVisible", "chYAxisLogarithm",
                         "chYAxisInvert", "chYGrid",        "chYAxisAutoMin", "chYAxisAutoMax", "btYAxisColor",
                         "btYAxisFont",   "btYAxisNameFont", "Button4",     "edYDML",         "SpeedButton1",
                         "SpeedButton4",  "chbYPos",        "edYPos",       "GroupBox3",     "Minimum",
                         "Maximum"};
const TAxisNames kX2Names{"edXAxis2Name",   "edXMin2",        "edXMax2",          "chXAxis2Visible", "chXAxis2Logarithm",
                          "chXAxis2Invert", "chXGrid2",       "chXAxis2AutoMin",  "chXAxis2AutoMax", "Button5",
                          "Button6",        "Button7",        "Button8",          "edXDEML2",        "SpeedButton9",
                          "SpeedButton10",  "chbXPos2",       "edXPos2",          "GroupBox2",       "Minimum",
                          "Maximum"};
const TAxisNames kY2Names{"edYAxis2Name",   "edYMin2",        "edYMax2",          "chYAxis2Visible", "chYAxis2Logarithm",
                          "chYAxis2Invert", "chYGrid2",       "chYAxis2AutoMin",  "chYAxis2AutoMax", "Button9",
                          "Button10",       "Button11",       "Button12",         "edYDEML2",        "SpeedButton11",
                          "SpeedButton12",  "chbYPos2",       "edYPos2",          "GroupBox5",       "Minimum",
                          "Maximun"};

const TAxisNames& NamesOf(bool isX, bool second)
{
  if (second)
    return isX ? kX2Names : kY2Names;
  return isX ? kXNames : kYNames;
}

// A stored manual limit counts only when it is not plot::MissingValue and is finite.
bool IsManualLimit(double limit) { return limit != plot::MissingValue && std::isfinite(limit); }

}  // namespace

// Creates the widgets with the table's object names and lays them out in a grid of eight rows. The
// handlers are connected last, once every widget exists.
TAxisGroup::TAxisGroup(TfmGraphProperties& dialog, TAxisPage& page, bool isX, bool second, QWidget* parent)
    : QGroupBox(isX ? QStringLiteral("XAxis") : QStringLiteral("YAxis"), parent), d_(dialog), page_(page), isX_(isX),
      second_(second)
{
  const TAxisNames& n = NamesOf(isX, second);
  setObjectName(QLatin1String(n.group));
  edName = NamedEdit(this, n.name);
  edMin = NamedEdit(this, n.min);
  edMax = NamedEdit(this, n.max);
  chVisible = NamedCheck(this, n.visible, QStringLiteral("Visible"));
  chLogarithm = NamedCheck(this, n.log, QStringLiteral("Logarithm"));
  chInvert = NamedCheck(this, n.invert, QStringLiteral("Inverted"));
  chGrid = NamedCheck(this, n.grid, QStringLiteral("Grid"));
  chAutoMin = NamedCheck(this, n.autoMin, QStringLiteral("AutoMin"));
  chAutoMax = NamedCheck(this, n.autoMax, QStringLiteral("AutoMax"));
  btColor = NamedButton(this, n.color, QStringLiteral("Color..."));
  btFont = NamedButton(this, n.font, QStringLiteral("Label Font..."));
  btNameFont = NamedButton(this, n.nameFont, QStringLiteral("Name Font..."));
  btTicks = NamedButton(this, n.ticks, QStringLiteral("Ticks..."));
  edFrequency = NamedEdit(this, n.frequency, QStringLiteral("1"));
  // The frequency changes only through the step buttons, so its edit is read-only.
  edFrequency->setReadOnly(true);
  edFrequency->setMaximumWidth(40);
  sbDown = StepButton(this, n.down, false);
  sbUp = StepButton(this, n.up, true);
  chbPos = NamedCheck(this, n.insideBox, QStringLiteral("Inside Position"));
  edPos = NamedEdit(this, n.position);

  auto* g = new QGridLayout(this);
  g->addWidget(Caption(this, QStringLiteral("Name")), 0, 0);
  g->addWidget(edName, 0, 1, 1, 3);
  g->addWidget(Caption(this, QLatin1String(n.minCaption)), 1, 0);
  g->addWidget(edMin, 1, 1);
  g->addWidget(chAutoMin, 1, 2);
  g->addWidget(Caption(this, QLatin1String(n.maxCaption)), 2, 0);
  g->addWidget(edMax, 2, 1);
  g->addWidget(chAutoMax, 2, 2);
  g->addWidget(chVisible, 3, 0);
  g->addWidget(chLogarithm, 3, 1);
  g->addWidget(chInvert, 4, 0);
  g->addWidget(chGrid, 4, 1);
  g->addWidget(btColor, 5, 0);
  g->addWidget(btFont, 5, 1);
  g->addWidget(btNameFont, 5, 2);
  g->addWidget(btTicks, 6, 0);
  auto* frequency = new QHBoxLayout;
  frequency->addWidget(Caption(this, QStringLiteral("Tick label frequency")));
  frequency->addWidget(edFrequency);
  auto* steps = new QVBoxLayout;
  steps->setSpacing(0);
  steps->addWidget(sbUp);
  steps->addWidget(sbDown);
  frequency->addLayout(steps);
  frequency->addStretch();
  g->addLayout(frequency, 6, 1, 1, 2);
  g->addWidget(chbPos, 7, 0);
  g->addWidget(edPos, 7, 1);
  Connect();
}

// The plot's axis this group edits is chosen from isX_ and second_ on each call; the group keeps
// no axis of its own.
TPlotAxis& TAxisGroup::Axis() const
{
  if (second_)
    return isX_ ? *d_.Plot->XAxis2 : *d_.Plot->YAxis2;
  return isX_ ? *d_.Plot->XAxis : *d_.Plot->YAxis;
}

plot::TFloatRect& TAxisGroup::Range() const { return second_ ? d_.Graph->Range2 : d_.Graph->Range; }

// Returns a reference to the range field holding the axis' low end, so WriteLimit can assign to
// it. X uses Left and Right, Y uses Top and Bottom, and an inverted axis swaps them: on an
// inverted X axis the low end is Right.
double& TAxisGroup::LowEnd() const
{
  plot::TFloatRect& r = Range();
  const bool inverted = Axis().Inverted();
  if (isX_)
    return inverted ? r.Right : r.Left;
  return inverted ? r.Bottom : r.Top;
}

double& TAxisGroup::HighEnd() const
{
  plot::TFloatRect& r = Range();
  const bool inverted = Axis().Inverted();
  if (isX_)
    return inverted ? r.Left : r.Right;
  return inverted ? r.Top : r.Bottom;
}

void TAxisGroup::Connect()
{
  // The name is written to the axis on every keystroke but only marked as a change; applying is
  // left to the exit and Enter handlers.
  connect(edName, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (d_.Filling)
      return;
    Axis().SetName(text);
    d_.MarkChanged();
  });
  const auto markAndApply = [this] {
    d_.MarkChanged();
    d_.ApplyIfLive();
  };
  d_.OnExit(edName, markAndApply);
  // On Enter, the X group applies only when the dialog holds a change, while the Y group always
  // applies.
  if (isX_)
    d_.OnEnter(edName, [this] {
      if (d_.Changed)
        d_.ApplyIfLive();
    });
  else
    d_.OnEnter(edName, [this] { d_.ApplyIfLive(); });
  for (const bool isMin : {true, false}) {
    QLineEdit* edit = isMin ? edMin : edMax;
    // textEdited comes only from typing, so this marks a change without committing it; the limit
    // is read and checked when the edit is left or Enter is pressed.
    connect(edit, &QLineEdit::textEdited, this, [this] {
      if (!d_.Filling)
        d_.MarkChanged();
    });
    // A refused limit makes CommitLimit return false, so nothing is marked or applied and the edit
    // keeps focus with the old end shown.
    d_.OnExit(edit, [this, isMin, markAndApply] {
      if (CommitLimit(isMin))
        markAndApply();
    });
    d_.OnEnter(edit, [this, isMin] {
      if (CommitLimit(isMin))
        d_.ApplyIfLive();
    });
  }
  // QCheckBox::clicked is emitted on user clicks, not by the setChecked calls in Fill.
  connect(chVisible, &QCheckBox::clicked, this, [this](bool on) { d_.Change([&] { Axis().SetVisible(on); }); });
  connect(chInvert, &QCheckBox::clicked, this, [this](bool on) { d_.Change([&] { Axis().SetInverted(on); }); });
  connect(chGrid, &QCheckBox::clicked, this, [this](bool on) { d_.Change([&] { Axis().SetGrid(on); }); });
  connect(chLogarithm, &QCheckBox::clicked, this, [this](bool on) {
    if (d_.Filling)
      return;
    d_.Change([&] { Axis().SetLog(on); });
    // Switching log changes how Range's ends are shown (as powers of ten), so both groups of the
    // page refresh their limit edits.
    page_.ShowRanges();
  });
  connect(chAutoMin, &QCheckBox::clicked, this, [this] { AutoClick(true); });
  connect(chAutoMax, &QCheckBox::clicked, this, [this] { AutoClick(false); });
  connect(btColor, &QPushButton::clicked, this, [this] {
    // The colour and the fonts are chosen on copies, so a cancelled chooser leaves the axis
    // untouched.
    platform::TColor color = Axis().Color();
    if (ChooseColor(color))
      d_.Change([&] { Axis().SetColor(color); });
  });
  connect(btFont, &QPushButton::clicked, this, [this] {
    platform::TFont font;
    font.Assign(Axis().Font());
    if (ChooseFont(font))
      d_.Change([&] { Axis().SetFont(font); });
  });
  connect(btNameFont, &QPushButton::clicked, this, [this] {
    platform::TFont font;
    font.Assign(Axis().NameFont());
    if (ChooseFont(font))
      d_.Change([&] { Axis().SetNameFont(font); });
  });
  connect(btTicks, &QPushButton::clicked, this, [this] {
    TfmGraphTicks ticks;
    ticks.Execute(Axis().Ticks(), d_);
  });
  connect(sbDown, &QToolButton::clicked, this, [this] { StepFrequency(-1); });
  connect(sbUp, &QToolButton::clicked, this, [this] { StepFrequency(1); });
  connect(chbPos, &QCheckBox::clicked, this, [this](bool on) {
    if (d_.Filling)
      return;
    // The position edit is usable only for an inside axis, as Fill also sets it.
    edPos->setEnabled(on);
    d_.Change([&] { Axis().SetLocation(on ? plot::alInside : plot::alOutside); });
  });
  connect(edPos, &QLineEdit::textChanged, this, [this] {
    // The position is set only when TypedReal yields a validator for the edit's text.
    if (plot::TRealValidate* v = d_.TypedReal(edPos))
      d_.Change([&] { Axis().SetPosition(v->GetValue()); });
  });
}

void TAxisGroup::Fill()
{
  // The range edits are left to ShowRange, which TAxisPage::Fill calls after both groups are
  // filled.
  TPlotAxis& axis = Axis();
  chVisible->setChecked(axis.Visible());
  chInvert->setChecked(axis.Inverted());
  chLogarithm->setChecked(axis.Log());
  chAutoMin->setChecked(axis.AutoMin());
  chAutoMax->setChecked(axis.AutoMax());
  edName->setText(axis.Name());
  edFrequency->setText(QString::number(axis.LabelsFrequency()));
  chGrid->setChecked(axis.Grid());
  const bool inside = axis.Location() == plot::alInside;
  chbPos->setChecked(inside);
  edPos->setText(GeneralText(axis.Position(), 10));
  edPos->setEnabled(inside);
}

double TAxisGroup::ShownEnd(bool isMin) const
{
  // On a logarithmic axis Range keeps log10 of the limits, so both ends are raised to powers of
  // ten first; taking min and max ignores inversion. For example, Left = -1 and Right = 2 on a log
  // X axis show as 0.1 to 100, whether the axis is inverted or not.
  const plot::TFloatRect& r = Range();
  double a = isX_ ? r.Left : r.Top;
  double b = isX_ ? r.Right : r.Bottom;
  if (Axis().Log()) {
    a = std::pow(10.0, a);
    b = std::pow(10.0, b);
  }
  return isMin ? std::min(a, b) : std::max(a, b);
}

void TAxisGroup::ShowRange()
{
  edMin->setText(GeneralText(ShownEnd(true), 7));
  edMax->setText(GeneralText(ShownEnd(false), 7));
  edMin->setEnabled(!Axis().AutoMin());
  edMax->setEnabled(!Axis().AutoMax());
}

QString TAxisGroup::FieldName(bool isMin) const
{
  // Gives names such as "second X axis minimum" or "Y axis maximum", as ReadAxisLimit's messages
  // name the field.
  return QStringLiteral("%1%2 axis %3")
      .arg(second_ ? QStringLiteral("second ") : QString(), isX_ ? QStringLiteral("X") : QStringLiteral("Y"),
           isMin ? QStringLiteral("minimum") : QStringLiteral("maximum"));
}

bool TAxisGroup::CommitLimit(bool isMin)
{
  QLineEdit* edit = isMin ? edMin : edMax;
  // An edit the user has not changed counts as accepted, so the exit handler still marks and
  // applies.
  if (!edit->isModified())
    return true;
  // Taken or refused once: a focus change while the message shows does not ask again.
  edit->setModified(false);
  const TAxisLimitReading limit =
      ReadAxisLimit(edit->text(), {FieldName(isMin), isMin, Axis().Log(), ShownEnd(!isMin)});
  if (limit.Accepted) {
    WriteLimit(isMin, limit.Value);
    return true;
  }
  platform::MessageDlg(limit.Refusal, platform::mtError, platform::mbOK);
  // The edit is reset to the current end with Filling set, so handlers that test Filling do not
  // take the reset for a user edit. Focus and selection then return to the edit for retyping.
  const bool filling = d_.Filling;
  d_.Filling = true;
  edit->setText(GeneralText(ShownEnd(isMin), 7));
  d_.Filling = filling;
  edit->setFocus();
  edit->selectAll();
  return false;
}

void TAxisGroup::WriteLimit(bool isMin, double value)
{
  plot::TGraph& graph = *d_.Graph;
  const bool log = Axis().Log();
  // On a log axis, a minimum below the graph's smallest log value first lowers that value; the end
  // is then stored as its log10.
  if (log && isMin && value < graph.GetMinimumLogValue())
    graph.SetMinimumLogValue(value);
  (isMin ? LowEnd() : HighEnd()) = log ? graph.SafeLog10(value) : value;
  // The axis keeps a manual limit only for an end that is not automatic.
  if (isMin && !Axis().AutoMin())
    Axis().SetMinimum(value);
  if (!isMin && !Axis().AutoMax())
    Axis().SetMaximum(value);
}

void TAxisGroup::AutoClick(bool isMin)
{
  if (d_.Filling)
    return;
  QCheckBox* box = isMin ? chAutoMin : chAutoMax;
  QLineEdit* edit = isMin ? edMin : edMax;
  // The box is already toggled when clicked fires, so isChecked gives the new state.
  const bool on = box->isChecked();
  if (isMin)
    Axis().SetAutoMin(on);
  else
    Axis().SetAutoMax(on);
  const double limit = isMin ? Axis().GetMinimum() : Axis().GetMaximum();
  if (!on && IsManualLimit(limit))
    edit->setText(GeneralText(limit, 7));
  d_.MarkChanged();
  d_.ApplyIfLive();
  page_.ShowRanges();
  // Turning auto on ends here. Turning it off goes on to take the edit's text as the manual limit,
  // and ShowRanges has just rewritten that text.
  if (on)
    return;
  // The limit shown becomes the manual one.
  plot::TRealValidate* v = d_.RealValidator(edit);
  // Only text the validator accepts becomes the axis' minimum or maximum.
  if (v->CheckSilent()) {
    if (isMin)
      Axis().SetMinimum(v->GetValue());
    else
      Axis().SetMaximum(v->GetValue());
  }
}

void TAxisGroup::StepFrequency(int delta)
{
  const int frequency = Axis().LabelsFrequency();
  // Stepping down stops at 1: at frequency 1 the down button does nothing.
  if (delta < 0 && frequency <= 1)
    return;
  d_.setEnabled(false);
  Axis().SetLabelsFrequency(frequency + delta);
  // The edit shows the frequency read back from the axis, not frequency + delta.
  edFrequency->setText(QString::number(Axis().LabelsFrequency()));
  d_.MarkChanged();
  d_.ApplyIfLive();
  d_.setEnabled(true);
}

TAxisPage::TAxisPage(TfmGraphProperties& dialog, QWidget* parent, bool second)
    : QWidget(parent), d_(dialog)
{
  // gbXAxis is the X group and GroupBox3 the Y group; both edit the pair chosen by second.
  gbXAxis = new TAxisGroup(dialog, *this, true, second, this);
  GroupBox3 = new TAxisGroup(dialog, *this, false, second, this);
  auto* groups = new QHBoxLayout;
  groups->addWidget(gbXAxis);
  groups->addWidget(GroupBox3);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(groups);
  if (second) {
    // The smallest value of a logarithmic axis is shared by both pairs of axes: edited on the first page.
    layout->addStretch();
    return;
  }
  // Only the first page creates edMinLog, and Fill tests it before use.
  edMinLog = NamedEdit(this, "edMinLog");
  auto* minLog = new QHBoxLayout;
  minLog->addWidget(Caption(this, QStringLiteral("Minimum positive value to show for  logarithmic scale")));
  minLog->addWidget(edMinLog);
  layout->addLayout(minLog);
  layout->addStretch();
  // The value is set on the plot only when TypedReal yields a validator for the text.
  connect(edMinLog, &QLineEdit::textChanged, this, [this] {
    if (plot::TRealValidate* v = d_.TypedReal(edMinLog))
      d_.Change([&] { d_.Plot->SetMinimumLogValue(v->GetValue()); });
  });
}

void TAxisPage::Fill()
{
  if (edMinLog)
    edMinLog->setText(GeneralText(d_.Plot->MinimumLogValue(), 7));
  gbXAxis->Fill();
  GroupBox3->Fill();
  // ShowRanges shows each end as its axis' log flag requires, and enables each limit edit only
  // where that end is not automatic.
  ShowRanges();
}

void TAxisPage::ShowRanges()
{
  gbXAxis->ShowRange();
  GroupBox3->ShowRange();
}

}  // namespace plotui

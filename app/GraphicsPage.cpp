// The Graphics page: the plot type with its labels, the ranges and their checks, the calls of the plot
// launchers (tools/) and the show-plots menu.

#include "app/MainWindow.h"

#include "app/CalculationScope.h"
#include "app/EngineText.h"
#include "app/ProgramFiles.h"

#include "engine/Engine.h"

#include "platform/Application.h"
#include "platform/MessageDlg.h"
#include "platform/Shell.h"
#include "tools/plots/ContourPlotLauncher.h"
#include "tools/plots/ContourPlotWindow.h"
#include "tools/plots/FxPlotLauncher.h"
#include "tools/plots/Plot2DWindow.h"
#include "tools/plots/PlotLoop.h"
#include "tools/plots/SurfacePlotLauncher.h"
#include "tools/plots/SurfacePlotWindow.h"
#include "tools/plots/PolarPlotLauncher.h"
#include "tools/plots/PolarPlotWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>

namespace app {

namespace {

// Searches every label under page for the one whose buddy is field; null when none has it.
// SetPlotLabels and rgPlotClick use the result without a null check, so the title, legend and Y
// axis edits need a buddy label.
QLabel* LabelOf(const QWidget* page, const QWidget* field)
{
  for (QLabel* label : page->findChildren<QLabel*>())
    if (label->buddy() == field)
      return label;
  return nullptr;
}

// ApplyPlotTypeAvailability disables the buttons of any type beyond 4, and rgPlotClick greys OK
// for them.
bool PlotTypeAvailable(int type) { return type >= 0 && type <= 4; }

// The most intervals a side of a plot type: the surface's grid holds 500 nodes a side.
constexpr int kMaxSteps = 16000;
// The surface plot (type 3) takes its launcher's own limit; every other type takes 16000.
int MaxStepsOf(int type) { return type == 3 ? tools::TSurfacePlotLauncher::kMaxSteps : kMaxSteps; }

// The field and its buddy label are shown or hidden together, so no label is left beside a hidden
// edit.
void ShowWithLabel(const QWidget* page, QWidget* field, bool visible)
{
  field->setVisible(visible);
  if (QLabel* label = LabelOf(page, field))
    label->setVisible(visible);
}

}  // namespace

// Connects the page's controls to their handlers and builds the show-plots menu, whose items stay
// disabled until their plot window is first shown.
void TfmCalc::WireGraphicsPage()
{
  rgPlot->OnClick = [this] { rgPlotClick(); };
  connect(bbOK, &QPushButton::clicked, this, [this] { bbOKClick(); });
  // StepsX and StepsY keep one step count per plot type. A typed value that passes the silent
  // check is stored under the current type (no choice counts as 0), so rgPlotClick can bring back
  // each type's own count when the user switches types. Edits made while Loading are not stored.
  auto followSteps = [this](QLineEdit* edit, std::array<int, 5>& steps) {
    connect(edit, &QLineEdit::textEdited, this, [this, edit, &steps] {
      if (Loading)
        return;
      TIntValidate& validator = IntValidator(edit);
      if (validator.CheckSilent())
        steps[std::size_t(std::max(rgPlot->ItemIndex(), 0))] = validator.GetValue();
    });
  };
  followSteps(edStepsX, StepsX);
  followSteps(edStepsY, StepsY);
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  // An edit emptied by the user follows the expression again.
  connect(edTitle, &QLineEdit::textEdited, this, [this](const QString& text) { titleTyped_ = !text.isEmpty(); });
  connect(edLegend, &QLineEdit::textEdited, this, [this](const QString& text) { legendTyped_ = !text.isEmpty(); });

  PopupMenu1 = std::make_unique<QMenu>();
  miPlotfx = PopupMenu1->addAction(QStringLiteral("&Plot f(X)"));
  miPlotfxy = PopupMenu1->addAction(QStringLiteral("Plot &f(X,Y)"));
  mi3DPlotfXY = PopupMenu1->addAction(QStringLiteral("&3D-Plot f(X,Y)"));
  miPolarfx = PopupMenu1->addAction(QStringLiteral("Polar f(x)"));
  // EnableShowPlots enables each item once its plot window fires OnShown.
  for (QAction* item : PopupMenu1->actions())
    item->setEnabled(false);
  connect(miPlotfx, &QAction::triggered, this, [this] { miPlotfxClick(); });
  connect(miPlotfxy, &QAction::triggered, this, [this] { miPlotfxyClick(); });
  connect(mi3DPlotfXY, &QAction::triggered, this, [this] { mi3DPlotfXYClick(); });
  connect(miPolarfx, &QAction::triggered, this, [this] { miPolarfxClick(); });
  for (QToolButton* button : {sbShow, SpeedButton6}) {
    button->setToolTip(QStringLiteral("Show plots"));
    connect(button, &QToolButton::clicked, this, [this] { sbShowClick(); });
  }
  connect(Button1, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
  connect(sbColor, &QPushButton::clicked, this, [this] { sbColorClick(); });
  ApplyPlotTypeAvailability();
}

void TfmCalc::SetPlotTypeNames(const QStringList& names)
{
  // The buttons are created anew, so their enabled state and tips must be set again.
  rgPlot->SetItems(names);  // new buttons
  ApplyPlotTypeAvailability();
}

void TfmCalc::ApplyPlotTypeAvailability()
{
  for (int type = 0; type < int(rgPlot->Items().size()); ++type) {
    QRadioButton* button = rgPlot->Button(type);
    const bool available = PlotTypeAvailable(type);
    button->setEnabled(available);
    button->setToolTip(available ? QString() : QStringLiteral("Not available in this version"));
  }
}

// Called from a plot window's OnShown: enables both show buttons and the menu item of that window.
void TfmCalc::EnableShowPlots(QAction& item)
{
  for (QToolButton* button : {sbShow, SpeedButton6}) {
    button->setEnabled(true);
    button->setToolTip(QStringLiteral("Show plots"));
  }
  item.setEnabled(true);
}

// One window per plot kind; the 2D and contour windows get the settings file and callbacks that
// load and save their placement. Each window's OnShown enables its own menu item.
void TfmCalc::CreatePlotWindows()
{
  const tools::TFormPlacement placement{[](QWidget& form) { LoadFormPosition(form); },
                                        [](const QWidget& form) { SaveFormPosition(form); }};
  fmPlot2D = std::make_unique<tools::TfmPlot2D>(SettingsFileName(), placement);
  fmContourPlot = std::make_unique<tools::TfmContourPlot>(SettingsFileName(), placement);
  fmContourPlot->OnShown = [this] { EnableShowPlots(*miPlotfxy); };
  fmPlot2D->OnShown = [this] { EnableShowPlots(*miPlotfx); };
  fmSurfaceTee = std::make_unique<tools::TfmSurfaceTee>();
  fmSurfaceTee->OnShown = [this] { EnableShowPlots(*mi3DPlotfXY); };
  PolarForm = std::make_unique<tools::TPolarForm>();
  PolarForm->OnShown = [this] { EnableShowPlots(*miPolarfx); };
}

// A linear search over the bound validators; it throws logic_error for an edit that has none, so
// only edits given a validator may be passed.
TIntValidate& TfmCalc::IntValidator(const QLineEdit* edit) const
{
  for (const auto& validator : intValidators_)
    if (validator->Edit() == edit)
      return *validator;
  throw std::logic_error("no validator bound to the edit");
}

TRealValidate& TfmCalc::RealValidator(const QLineEdit* edit) const
{
  for (const auto& validator : realValidators_)
    if (validator->Edit() == edit)
      return *validator;
  throw std::logic_error("no validator bound to the edit");
}

// For the surface the legend edit carries the title and the title edit the Z axis name, so the
// labels are renamed. Only here is the legend label made visible; rgPlotClick then sets its
// visibility again through ShowWithLabel.
void TfmCalc::SetPlotLabels(bool surface)
{
  QLabel* legend = LabelOf(tsGraph, edLegend);
  QLabel* title = LabelOf(tsGraph, edTitle);
  if (surface) {
    legend->setText(QStringLiteral("Title"));
    legend->setVisible(true);
    title->setText(QStringLiteral("Z axis"));
  } else {
    legend->setText(QStringLiteral("Legend"));
    title->setText(QStringLiteral("Title"));
  }
}

// For an input line "sin(x)" the text is "f(sin(x))".
QString TfmCalc::PlotFunctionText() const { return QStringLiteral("f(") + Edit1->text() + QStringLiteral(")"); }

// edTitle is guarded by titleTyped_ and any other edit by legendTyped_; the function text replaces
// the edit's text only while the user has not typed one of their own.
void TfmCalc::FollowExpression(QLineEdit& edit, const QString& function)
{
  if (!(&edit == edTitle ? titleTyped_ : legendTyped_))
    edit.setText(function);
}

// Clearing the flag lets a later FollowExpression replace this fixed text again.
void TfmCalc::SetFixedPlotText(QLineEdit& edit, const QString& text)
{
  (&edit == edTitle ? titleTyped_ : legendTyped_) = false;
  edit.setText(text);
}

// Applies the chosen plot type to the page. With no choice the type is 0. The Y steps may be 0 for
// f(x) and polar, which do not use Y, and must be at least 2 for the others; both maxima follow
// MaxStepsOf, so the surface type gets its launcher's limit. The step edits then show the counts
// kept for that type.
void TfmCalc::rgPlotClick()
{
  const int type = std::max(rgPlot->ItemIndex(), 0);
  SetPlotLabels(type == 3);
  IntValidator(edStepsY).SetMin(type == 0 || type == 4 ? 0 : 2);
  IntValidator(edStepsX).SetMax(MaxStepsOf(type));
  IntValidator(edStepsY).SetMax(MaxStepsOf(type));
  edStepsX->setText(QString::number(StepsX[std::size_t(type)]));
  edStepsY->setText(QString::number(StepsY[std::size_t(type)]));
  // The expression line as it reads now: it may have changed since the page was shown.
  const QString function = PlotFunctionText();
  // A "Z" left from the surface plot, or an empty edit, becomes "Y" for the types drawn over X and
  // Y.
  if (type <= 2) {
    if (edY->text() == QStringLiteral("Z") || edY->text().isEmpty())
      edY->setText(QStringLiteral("Y"));
    if (edX->text().isEmpty())
      edX->setText(QStringLiteral("X"));
  }
  // Types 0 to 2 label the edit as the Y axis and polar clears the label; the surface type leaves
  // it as it is.
  QLabel* yAxis = LabelOf(tsGraph, edY);
  if (type <= 2)
    yAxis->setText(QStringLiteral(" Y axis"));
  else if (type == 4)
    yAxis->clear();
  sbColor->setVisible(type == 0 || type == 4);
  bbOK->setEnabled(PlotTypeAvailable(type));
  // btGraphFxyClick sets the digits to 9 again when its evaluation fails or is stopped.
  if (type >= 1 && type <= 3)
    engine::SetProcDigits(7);
  const bool twoVariables = type >= 1 && type <= 3;
  // Every control inside the gbY box is enabled only for types 1 to 3; when the box is not found
  // nothing changes.
  if (auto* gbY = tsGraph->findChild<QGroupBox*>(QStringLiteral("gbY")))
    for (QWidget* control : gbY->findChildren<QWidget*>())
      control->setEnabled(twoVariables);
  ShowWithLabel(tsGraph, edNumCont, type == 1);
  // The surface fixes its title to "Z" and sets its label to " Z axis", overriding the "Z axis"
  // SetPlotLabels gave. f(x) and polar blank the title, while contour and shade plots follow the
  // expression.
  if (type == 3) {
    SetFixedPlotText(*edTitle, QStringLiteral("Z"));
    LabelOf(tsGraph, edTitle)->setText(QStringLiteral(" Z axis"));
  } else if (type == 0 || type == 4) {
    SetFixedPlotText(*edTitle, QString());
  } else {
    FollowExpression(*edTitle, function);
  }
  // The legend edit is shown for f(x), the surface and polar.
  const bool legend = type == 0 || type >= 3;
  ShowWithLabel(tsGraph, edLegend, legend);
  if (legend)
    FollowExpression(*edLegend, function);
  ShowWithLabel(tsGraph, edExaggerate, type <= 2);
  // For a contour plot whose window exists, the exaggeration edit shows the value last used,
  // formatted by the engine.
  if (type == 1 && fmContourPlot)
    edExaggerate->setText(FromEngineText(engine::FormatResult(8, LastExaggerate)));
  // One text per plot type 0 to 4, indexed by type.
  static const char* const assistant[] = {
      "To plot F(X) type your function in input line and click OK",
      "To plot contours Z:=F(X,Y) type your function in input line and click OK",
      "To plot color shade Z:=F(X,Y) type your function in input line and click OK",
      "To plot Z:=F(X,Y) type your function in input line and click OK",
      "To plot F(X) type your function in input line and click OK"};
  ShowAssistantText(QString::fromLatin1(assistant[type]));
}

// Fills the legend and title from the current expression unless the user typed them, then applies
// the chosen type through rgPlotClick and shows the gauge.
void TfmCalc::PrepareGraphicsPage()
{
  rgPlot->setFocus();
  const QString function = PlotFunctionText();
  FollowExpression(*edLegend, function);
  FollowExpression(*edTitle, function);
  rgPlotClick();
  Gauge->show();
}

// As the input line changes, the edit that names the function for the current type follows it: the
// legend for f(x), the surface and polar, the title for the contour and shade plots. With no
// choice neither changes.
void TfmCalc::Edit1Change()
{
  const int type = rgPlot->ItemIndex();
  const QString function = PlotFunctionText();
  if (type == 0 || type == 3 || type == 4)
    FollowExpression(*edLegend, function);
  else if (type == 1 || type == 2)
    FollowExpression(*edTitle, function);
}

// Does nothing while a calculation is already running; the scope is held until the plot has ended.
// The X steps, the X range and the exaggeration are always checked, the Y fields only for the
// types that read them, and the first failing check ends the click.
void TfmCalc::bbOKClick()
{
  if (calculating_)
    return;
  const CalculationScope scope(*this, calculating_);
  const int type = std::max(rgPlot->ItemIndex(), 0);
  // Only the plots over x and y read the Y range; f(x) and polar grey its edits and ignore it.
  const bool usesY = type >= 1 && type <= 3;
  if (!IntValidator(edStepsX).Check() || !RealValidator(edFromX).Check() || !RealValidator(edToX).Check() ||
      !RealValidator(edExaggerate).Check())
    return;
  if (usesY &&
      (!IntValidator(edStepsY).Check() || !RealValidator(edFromY).Check() || !RealValidator(edToY).Check() ||
       !IntValidator(edNumCont).Check()))
    return;
  // Written with a negated "greater than", so equal bounds are refused as well as reversed ones:
  // From 1 and To 1 gives this message.
  if (!(RealValidator(edToX).GetValue() > RealValidator(edFromX).GetValue())) {
    platform::MessageDlg(QStringLiteral("Maximum X-coordinate must be more than minimum one"), platform::mtError,
                         platform::mbOK);
    return;
  }
  if (usesY && !(RealValidator(edToY).GetValue() > RealValidator(edFromY).GetValue())) {
    platform::MessageDlg(QStringLiteral("Maximum Y-coordinate must be more than minimum one"), platform::mtError,
                         platform::mbOK);
    return;
  }
  // An empty line would evaluate to 0 at every point: a flat line that plots nothing typed.
  if (PlotExpression().isEmpty()) {
    platform::MessageDlg(QStringLiteral("Nothing to plot: type your function in the input line"),
                         platform::mtInformation, platform::mbOK);
    return;
  }
  bool number = false;
  const double exaggerate = edExaggerate->text().toDouble(&number);
  LastExaggerate = number ? exaggerate : 0;
  if (type == 0)
    btGraphFxClick();
  else if (type == 1 || type == 2)
    btGraphFxyClick(type == 2);
  else if (type == 3)
    PlotSurface();
  else if (type == 4)
    PlotPolar();
}

// Blanks are removed: "sin( x )" becomes "sin(x)". Error positions from the launchers count in
// this text, which EndPlotLoop maps back to the typed one.
QString TfmCalc::PlotExpression() const
{
  QString text = Edit1->text();
  text.remove(QLatin1Char(' '));
  return text;
}

// An expression already first stays; one found further down is removed and put first, and a new
// one is inserted first. Index -1 leaves the box with no entry chosen.
void TfmCalc::MoveToHistoryTop(const QString& expression)
{
  const int found = cbHistory->findText(expression, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found == 0)
    return;
  if (found > 0)
    cbHistory->removeItem(found);
  cbHistory->insertItem(0, expression);
  cbHistory->setCurrentIndex(-1);
}

// The typed text is kept with its blanks for the error position and the history; the launcher gets
// the blank-free one.
void TfmCalc::btGraphFxClick()
{
  const QString typed = Edit1->text();
  FollowExpression(*edLegend, PlotFunctionText());
  tools::TFxPlotLauncher launcher(*fmPlot2D, {.Expression = PlotExpression(),
                                              .Legend = edLegend->text(),
                                              .XName = edX->text(),
                                              .YName = edY->text(),
                                              .Title = edTitle->text(),
                                              .X0 = RealValidator(edFromX).GetValue(),
                                              .X1 = RealValidator(edToX).GetValue(),
                                              .Steps = IntValidator(edStepsX).GetValue(),
                                              .ColorChosen = PlotColorSet,
                                              .Color = PlotColor});
  // A stopped or failed evaluation ends here without a plot.
  if (!EndPlotLoop(launcher.Evaluate(*this, *Gauge), typed, 0))
    return;
  PlotColorSet = false;  // a chosen colour serves one curve; the next takes a free one again
  launcher.Show(edTitle->text());
  MoveToHistoryTop(typed);
}

// Resets the gauge and reports the outcome: true only when the evaluation neither stopped nor
// failed. For a failure the position is taken past the launcher's prefix and kept at least 1: with
// Pos 7 and a prefix of 4 it becomes 3, then mapped onto the typed text. The error is always shown
// in the input line; error code 22 gets no message box.
bool TfmCalc::EndPlotLoop(const tools::TPlotOutcome& outcome, const QString& typed, int prefixLength)
{
  Gauge->setValue(0);
  if (outcome.Stopped)
    return false;
  if (!outcome.Failed)
    return true;
  const tools::TPointError& error = outcome.Error;
  // The plotted expression is the typed one without blanks, after the prefix.
  int pos = std::max(error.Pos - prefixLength, 1);
  int span = error.Span;
  engine::PlaceOnTypedText(ToEngineText(typed).Text, pos, span);
  ShowCalcError(error.Code, pos, span);
  LastWasError = true;
  if (error.Code != 22)
    platform::MessageDlg(QStringLiteral("Cann't calculate this function\n") + FromEngineText(engine::ErrorText(error.Code)) +
                             QStringLiteral(" at ") + error.Point,
                         platform::mtError, platform::mbOK);
  return false;
}

void TfmCalc::btGraphFxyClick(bool colorShade)
{
  const platform::HourglassCursor hourglass;
  bool number = false;
  // Read again here so the contour launcher gets 0 for a text that is not a number.
  const double exaggerate = edExaggerate->text().toDouble(&number);
  FollowExpression(*edTitle, PlotFunctionText());
  const QString typed = Edit1->text();
  tools::TContourPlotLauncher launcher(*fmContourPlot, {.Expression = PlotExpression(),
                                                        .Name = typed,
                                                        .XName = edX->text(),
                                                        .YName = edY->text(),
                                                        .Title = edTitle->text(),
                                                        .X0 = RealValidator(edFromX).GetValue(),
                                                        .X1 = RealValidator(edToX).GetValue(),
                                                        .Y0 = RealValidator(edFromY).GetValue(),
                                                        .Y1 = RealValidator(edToY).GetValue(),
                                                        .StepsX = IntValidator(edStepsX).GetValue(),
                                                        .StepsY = IntValidator(edStepsY).GetValue(),
                                                        .Exaggerate = number ? exaggerate : 0,
                                                        .Complex = ComplexMode,
                                                        .ColorShade = colorShade});
  // The message counts nodes, one more than intervals: 100 steps a side show as 101 x 101.
  if (!launcher.Fits()) {
    platform::MessageDlg(QStringLiteral("Too many points for a contour plot: %1 x %2")
                             .arg(IntValidator(edStepsX).GetValue() + 1)
                             .arg(IntValidator(edStepsY).GetValue() + 1),
                         platform::mtError, platform::mbOK);
    return;
  }
  if (!EndPlotLoop(launcher.Evaluate(*this, *Gauge), typed, launcher.PrefixLength())) {
    engine::SetProcDigits(9);
    return;
  }
  bool whole = false;
  // A level count that is not a whole number gives 10 levels.
  const int levels = edNumCont->text().toInt(&whole);
  const plot::TTraceEnd end = launcher.Trace(*this, whole ? levels : 10);
  if (end == plot::TTraceEnd::TooLarge)
    platform::MessageDlg(QStringLiteral("Too many contour lines to show: fewer levels or points may do"),
                         platform::mtError, platform::mbOK);
  // Only a plot traced to its end goes to the history.
  if (end == plot::TTraceEnd::Done)
    MoveToHistoryTop(typed);
}

void TfmCalc::miPlotfxyClick() { fmContourPlot->Show(); }

void TfmCalc::PlotSurface()
{
  const platform::HourglassCursor hourglass;
  FollowExpression(*edLegend, PlotFunctionText());
  const QString typed = Edit1->text();
  // In complex mode the title is put between bars: "f(z)" becomes "|f(z)|".
  tools::TSurfacePlotLauncher launcher(*fmSurfaceTee, {.Expression = PlotExpression(),
                                                       .Title = ComplexMode ? QStringLiteral("|") + edLegend->text() +
                                                                                  QStringLiteral("|")
                                                                            : edLegend->text(),
                                                       .XName = edX->text(),
                                                       .X0 = RealValidator(edFromX).GetValue(),
                                                       .X1 = RealValidator(edToX).GetValue(),
                                                       .Y0 = RealValidator(edFromY).GetValue(),
                                                       .Y1 = RealValidator(edToY).GetValue(),
                                                       .StepsX = IntValidator(edStepsX).GetValue(),
                                                       .StepsY = IntValidator(edStepsY).GetValue(),
                                                       .Complex = ComplexMode});
  if (!launcher.Fits())
    return;  // the validators keep the steps within the surface's grid
  if (!EndPlotLoop(launcher.Evaluate(*this, *Gauge), typed, launcher.PrefixLength()))
    return;
  launcher.Show();
  MoveToHistoryTop(typed);
}

void TfmCalc::PlotPolar()
{
  const platform::HourglassCursor hourglass;
  const QString typed = Edit1->text();
  FollowExpression(*edLegend, PlotFunctionText());
  tools::TPolarPlotLauncher launcher(*PolarForm, {.Expression = PlotExpression(),
                                                 .Legend = edLegend->text(),
                                                 .Title = edTitle->text(),
                                                 .X0 = RealValidator(edFromX).GetValue(),
                                                 .X1 = RealValidator(edToX).GetValue(),
                                                 .Steps = IntValidator(edStepsX).GetValue(),
                                                 .Degrees = rgAngle->ItemIndex() == 1,
                                                 .ColorChosen = PlotColorSet,
                                                 .Color = PlotColor});
  if (!EndPlotLoop(launcher.Evaluate(*this, *Gauge), typed, 0))
    return;
  PlotColorSet = false;  // a chosen colour serves one curve
  launcher.Show();
  MoveToHistoryTop(typed);
}

void TfmCalc::mi3DPlotfXYClick() { fmSurfaceTee->Show(); }
void TfmCalc::miPolarfxClick() { PolarForm->Show(); }

// Help on the plot type chosen; the polar plot has no page of its own.
void TfmCalc::HelpBtnClick()
{
  if (rgPlot->ItemIndex() >= 0 && rgPlot->ItemIndex() <= 3)
    platform::ShowHelp(HelpFileName());
}

void TfmCalc::sbColorClick()
{
  // The dialog opens at the current colour; a cancel keeps both the colour and whether one was
  // chosen.
  DM.ColorDialog1.Color = PlotColor;
  if (!DM.ColorDialog1.Execute())
    return;
  PlotColor = DM.ColorDialog1.Color;
  // The next f(x) or polar curve takes this colour, after which the plot clears the flag.
  PlotColorSet = true;
}

void TfmCalc::sbShowClick()
{
  // The menu opens below the left edge of sbShow, even when SpeedButton6 was clicked.
  PopupMenu1->popup(sbShow->mapToGlobal(QPoint(0, sbShow->height())));
}

void TfmCalc::miPlotfxClick()
{
  // The 2D window is shown only once its Shown flag is set.
  if (fmPlot2D->Shown)
    fmPlot2D->Show();
}

}  // namespace app

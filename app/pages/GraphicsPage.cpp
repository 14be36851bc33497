// The Graphics page: the plot type with its labels, the ranges and their checks, the calls of the plot
// launchers (tools/) and the show-plots menu.

#include "app/pages/GraphicsPage.h"

#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/pages/PageControls.h"

#include "app/CalculationScope.h"
#include "app/EngineText.h"
#include "app/ProgramFiles.h"

#include "engine/state/EvaluatorSeam.h"
#include "engine/evaluator/Modes.h"

#include "platform/Application.h"
#include "platform/FormPlacement.h"
#include "platform/Menus.h"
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
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>

namespace app {

namespace {

// Finds a field's caption by searching every label on the page for one whose buddy is the field;
// QFormLayout::addRow with a text makes such a label, so each form row here has one. Returns
// nullptr when no label names the field, and the search runs again on every call.
QLabel* LabelOf(const QWidget* page, const QWidget* field)
{
  for (QLabel* label : page->findChildren<QLabel*>())
    if (label->buddy() == field)
      return label;
  return nullptr;
}

// Types 0 to 4 are the five buttons made in the constructor. Any further button that
// SetPlotTypeNames brings is disabled by ApplyPlotTypeAvailability and leaves bbOK greyed.
bool PlotTypeAvailable(int type) { return type >= 0 && type <= 4; }

// The most intervals a side of a plot type: the surface's grid holds 500 nodes a side.
constexpr int kMaxSteps = 16000;
// Type 3 is the "Surface" button, which takes its limit from the surface launcher. Every other
// type gets 16000, which is also the upper bound MakeValidators gives both steps edits.
int MaxStepsOf(int type) { return type == 3 ? tools::TSurfacePlotLauncher::kMaxSteps : kMaxSteps; }

// Shows or hides a form row as a whole, so that a hidden field leaves no caption standing alone.
void ShowWithLabel(const QWidget* page, QWidget* field, bool visible)
{
  field->setVisible(visible);
  if (QLabel* label = LabelOf(page, field))
    label->setVisible(visible);
}

// A range group: the From, To and Steps edits, named after the axis ("edFromX", "edToX", "edStepsX").
QGroupBox* RangeBox(QWidget* page, char axis, const QString& steps, QLineEdit*& from, QLineEdit*& to,
                    QLineEdit*& stepsEdit)
{
  // The title carries the axis, so 'X' gives "X range". Both ends start at -10 and 10, and only
  // the steps text differs between the two groups.
  auto* box = new QGroupBox(QStringLiteral("%1 range").arg(QLatin1Char(axis)), page);
  auto* form = new QFormLayout(box);
  // Appends the axis letter to a base name: "edSteps" with 'Y' gives "edStepsY".
  const auto name = [axis](const char* base) { return QByteArray(base) + axis; };
  from = NamedEdit(box, name("edFrom").constData(), QStringLiteral("-10"));
  to = NamedEdit(box, name("edTo").constData(), QStringLiteral("10"));
  stepsEdit = NamedEdit(box, name("edSteps").constData(), steps);
  form->addRow(QStringLiteral("From"), from);
  form->addRow(QStringLiteral("To"), to);
  form->addRow(QStringLiteral("Steps"), stepsEdit);
  return box;
}

}  // namespace

TGraphicsPage::TGraphicsPage(TfmCalc& calc) : calc_(calc)
{
  tsGraph = NamedPage("tsGraph");
  auto* page = new QHBoxLayout(tsGraph);
  rgPlot = NamedRadioGroup(tsGraph, "rgPlot", QStringLiteral("Plot type"),
                           {"Plot f(x)", "Contour Plot f(X,Y)", "Color Shading f(X,Y)", "Surface", "Polar"}, 1);
  page->addWidget(rgPlot, 0, Qt::AlignTop);

  auto* column = new QVBoxLayout;
  // X starts at 200 steps and Y at 21. ReadSettings later replaces these with the values saved for
  // the chosen plot type.
  QGroupBox* xRange = RangeBox(tsGraph, 'X', QStringLiteral("200"), edFromX, edToX, edStepsX);
  QGroupBox* yRange = RangeBox(tsGraph, 'Y', QStringLiteral("21"), edFromY, edToY, edStepsY);
  // The name lets rgPlotClick find the Y group through findChild and grey all of its widgets for
  // the one-variable plots.
  yRange->setObjectName(QStringLiteral("gbY"));
  auto* ranges = new QHBoxLayout;
  ranges->addWidget(xRange);
  ranges->addWidget(yRange);
  column->addLayout(ranges);

  auto* labels = new QFormLayout;
  edNumCont = NamedEdit(tsGraph, "edNumCont", QStringLiteral("10"));
  edExaggerate = NamedEdit(tsGraph, "edExaggerate", QStringLiteral("0"));
  edX = NamedEdit(tsGraph, "edX", QStringLiteral("X"));
  edY = NamedEdit(tsGraph, "edY", QStringLiteral("Y"));
  edTitle = NamedEdit(tsGraph, "edTitle");
  edLegend = NamedEdit(tsGraph, "edLegend");
  labels->addRow(QStringLiteral("Number of Contours"), edNumCont);
  labels->addRow(QStringLiteral("Exaggerate (0-maximize graphic area)"), edExaggerate);
  labels->addRow(QStringLiteral("X Axis"), edX);
  labels->addRow(QStringLiteral("Y Axis"), edY);
  labels->addRow(QStringLiteral("Title"), edTitle);
  labels->addRow(QStringLiteral("Legend"), edLegend);
  column->addLayout(labels);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  bbOK = new QPushButton(QStringLiteral("OK"), tsGraph);
  bbOK->setObjectName(QStringLiteral("bbOK"));
  bbOK->setAutoDefault(false);
  buttons->addWidget(bbOK);
  sbColor = new QPushButton(QStringLiteral("Color"), tsGraph);
  sbColor->setObjectName(QStringLiteral("sbColor"));
  Button1 = new QPushButton(QStringLiteral("Help"), tsGraph);
  Button1->setObjectName(QStringLiteral("Button1"));
  for (QPushButton* button : {sbColor, Button1}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  column->addLayout(buttons);
  // Shows percent from 0 to 100. It stays hidden until PrepareGraphicsPage shows it, and
  // EndPlotLoop sets it back to 0 after every plot loop.
  Gauge = new QProgressBar(tsGraph);
  Gauge->setObjectName(QStringLiteral("Gauge"));
  Gauge->setRange(0, 100);
  Gauge->setValue(0);
  Gauge->hide();
  column->addWidget(Gauge);
  column->addStretch();
  page->addLayout(column, 1);

  // What the handlers use is made before them, so they are safe from the start.
  MakeValidators();
  MakeShowPlotsMenu();
  CreatePlotWindows();
  ConnectHandlers();
  // Runs last, after the radio buttons exist, so that any type outside 0 to 4 starts disabled.
  ApplyPlotTypeAvailability();
}

TGraphicsPage::~TGraphicsPage() = default;

// The menu opened by the show-plot buttons has one item per plot window. Each item starts
// disabled, and EnableShowPlots turns it on only when its window reports OnShown.
void TGraphicsPage::MakeShowPlotsMenu()
{
  PopupMenu1 = std::make_unique<platform::TPopupMenu>();
  platform::TMenuItem& shows = PopupMenu1->Items();
  miPlotfx = &shows.Add(QStringLiteral("miPlotfx"), QStringLiteral("&Plot f(X)"), [this] { miPlotfxClick(); });
  miPlotfxy = &shows.Add(QStringLiteral("miPlotfxy"), QStringLiteral("Plot &f(X,Y)"), [this] { miPlotfxyClick(); });
  mi3DPlotfXY = &shows.Add(QStringLiteral("mi3DPlotfXY"), QStringLiteral("&3D-Plot f(X,Y)"),
                           [this] { mi3DPlotfXYClick(); });
  miPolarfx = &shows.Add(QStringLiteral("miPolarfx"), QStringLiteral("Polar f(x)"), [this] { miPolarfxClick(); });
  for (platform::TMenuItem* item : {miPlotfx, miPlotfxy, mi3DPlotfXY, miPolarfx})
    item->SetEnabled(false);
}

void TGraphicsPage::ConnectHandlers()
{
  // Each plot-type change runs rgPlotClick, which reshapes the labels, ranges and visible rows for
  // the new type.
  rgPlot->OnClick = [this] { rgPlotClick(); };
  connect(bbOK, &QPushButton::clicked, this, [this] { bbOKClick(); });
  // A bad character typed into a number field is taken back before the steps follow the field.
  for (QLineEdit* edit : {edStepsX, edStepsY, edNumCont})
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { IntValidator(edit).FilterInput(); });
  for (QLineEdit* edit : {edFromX, edToX, edFromY, edToY, edExaggerate})
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { RealValidator(edit).FilterInput(); });
  // The steps typed are kept for the plot type; a mirror of the field, idle while the window loads.
  auto followSteps = [this](QLineEdit* edit, std::array<int, 5>& steps) {
    connect(edit, &QLineEdit::textEdited, this, [this, edit, &steps] {
      if (calc_.Loading)
        return;
      TIntValidate& validator = IntValidator(edit);
      if (validator.CheckSilent())
        steps[std::size_t(std::max(rgPlot->ItemIndex(), 0))] = validator.GetValue();
    });
  };
  followSteps(edStepsX, StepsX);
  followSteps(edStepsY, StepsY);
  // An edit emptied by the user follows the expression again.
  connect(edTitle, &QLineEdit::textEdited, this, [this](const QString& text) { titleTyped_ = !text.isEmpty(); });
  connect(edLegend, &QLineEdit::textEdited, this, [this](const QString& text) { legendTyped_ = !text.isEmpty(); });
  connect(Button1, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
  connect(sbColor, &QPushButton::clicked, this, [this] { sbColorClick(); });
}

void TGraphicsPage::ReadSettings(const TCalcSettings& settings)
{
  // Keeps a stored type within the five built-in buttons, so the indexes into StepsX and StepsY
  // below stay in range.
  rgPlot->SetItemIndex(std::clamp(settings.PlotType, 0, 4));
  edFromX->setText(settings.FromX);
  edToX->setText(settings.ToX);
  // The step counts are kept per plot type. The edits below show only the pair that belongs to the
  // chosen type.
  StepsX = settings.StepsX;
  StepsY = settings.StepsY;
  edFromY->setText(settings.FromY);
  edToY->setText(settings.ToY);
  edLegend->setText(settings.Legend);
  edTitle->setText(settings.Title);
  edX->setText(settings.XAxis);
  edY->setText(settings.YAxis);
  const int plotType = std::max(rgPlot->ItemIndex(), 0);
  edStepsY->setText(QString::number(StepsY[std::size_t(plotType)]));
  edStepsX->setText(QString::number(StepsX[std::size_t(plotType)]));
  // The checks start from the texts read, as at the page's making: a range that reads as no number is
  // cleared, and a bad key typed next brings back the text read.
  MakeValidators();
  // Must come after MakeValidators: the new validators carry the general bounds of 2 to 16000, and
  // this narrows them to the chosen type.
  ApplyStepRanges(plotType);
}

// Stores no plot type (-1) as 0. The steps edits are not read here; the arrays, which the steps
// mirror keeps up to date, are written instead.
void TGraphicsPage::WriteSettings(TCalcSettings& settings) const
{
  settings.PlotType = std::max(rgPlot->ItemIndex(), 0);
  settings.FromX = edFromX->text();
  settings.ToX = edToX->text();
  settings.FromY = edFromY->text();
  settings.ToY = edToY->text();
  settings.Legend = edLegend->text();
  settings.Title = edTitle->text();
  settings.XAxis = edX->text();
  settings.YAxis = edY->text();
  settings.StepsX = StepsX;
  settings.StepsY = StepsY;
}

// For f(x) the expression goes into the legend as a function, so "x^2" gives "f(x^2)" and the
// title is cleared. For every other type the bare expression becomes the title and the legend is
// cleared. The typed flags are left as they are.
void TGraphicsPage::ShowStartExpression(const QString& expression)
{
  if (rgPlot->ItemIndex() == 0) {
    edLegend->setText(QStringLiteral("f(") + expression + QStringLiteral(")"));
    edTitle->clear();
  } else {
    edTitle->setText(expression);
    edLegend->clear();
  }
}

// Both lists are cleared first, so a second call from ReadSettings replaces every validator
// instead of adding a second one for each edit. Each validator also reads its edit's current text
// when it is made.
void TGraphicsPage::MakeValidators()
{
  intValidators_.clear();
  realValidators_.clear();
  auto makeInt = [this](QLineEdit* edit, int min, int max, const QString& caption) {
    intValidators_.push_back(std::make_unique<TIntValidate>(min, max, edit, &calc_, caption));
  };
  auto makeReal = [this](QLineEdit* edit, double min, double max, const QString& caption) {
    realValidators_.push_back(std::make_unique<TRealValidate>(min, max, edit, &calc_, caption));
  };
  // These bounds stay in force until ApplyStepRanges adjusts the steps edits for the chosen type.
  makeInt(edStepsX, 2, 16000, QStringLiteral("Number of Steps"));
  makeReal(edFromX, -115425.2, 115425.2, QStringLiteral("Minimum X-coordinate"));
  makeReal(edToX, -115425.2, 115425.2, QStringLiteral("Maximum X-coordinate"));
  makeInt(edStepsY, 2, 16000, QStringLiteral("Number of Steps"));
  makeReal(edFromY, -115425.2, 115425.2, QStringLiteral("Minimum Y-coordinate"));
  makeReal(edToY, -115425.2, 115425.2, QStringLiteral("Maximum Y-coordinate"));
  makeInt(edNumCont, 1, 1000, QStringLiteral(" Number of Cntours"));
  makeReal(edExaggerate, 0, 1e30, QStringLiteral("Vertical exaggerate"));
}

void TGraphicsPage::ApplyStepRanges(int type)
{
  // The f(x) and polar plots ignore the Y range, so their Y steps may go down to 0. The plots over
  // x and y need at least 2. The lower bound for X steps stays at the 2 set in MakeValidators.
  IntValidator(edStepsY).SetMin(type == 0 || type == 4 ? 0 : 2);
  IntValidator(edStepsX).SetMax(MaxStepsOf(type));
  IntValidator(edStepsY).SetMax(MaxStepsOf(type));
}

// Unlike ConnectHandlers, this reaches into calc_'s widgets. Both show-plot buttons open the same
// menu, and sbShowClick always places that menu below sbShow, even when SpeedButton6 was the one
// pressed.
void TGraphicsPage::Wire()
{
  connect(calc_.Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  for (QToolButton* button : {calc_.sbShow, calc_.SpeedButton6}) {
    button->setToolTip(QStringLiteral("Show plots"));
    connect(button, &QToolButton::clicked, this, [this] { sbShowClick(); });
  }
}

void TGraphicsPage::SetPlotTypeNames(const QStringList& names)
{
  // SetItems replaces the buttons, so their enabled state and tooltips must be set again right
  // after.
  rgPlot->SetItems(names);  // new buttons
  ApplyPlotTypeAvailability();
}

void TGraphicsPage::ApplyPlotTypeAvailability()
{
  // Walks every button that exists, including any beyond the five built-in types; those extra
  // buttons get the "not available" tooltip.
  for (int type = 0; type < int(rgPlot->Items().size()); ++type) {
    QRadioButton* button = rgPlot->Button(type);
    const bool available = PlotTypeAvailable(type);
    button->setEnabled(available);
    button->setToolTip(available ? QString() : QStringLiteral("Not available in this version"));
  }
}

// Both toolbar buttons are enabled together, but only the one menu item whose window has just been
// shown is enabled.
void TGraphicsPage::EnableShowPlots(platform::TMenuItem& item)
{
  for (QToolButton* button : {calc_.sbShow, calc_.SpeedButton6}) {
    button->setEnabled(true);
    button->setToolTip(QStringLiteral("Show plots"));
  }
  item.SetEnabled(true);
}

// Windows are built once, for the page's whole life. The 2D and contour windows also get the
// settings file and the position hooks. Each OnShown hook enables its own menu item, which
// MakeShowPlotsMenu must have made before a window can be shown.
void TGraphicsPage::CreatePlotWindows()
{
  const platform::TFormPlacement placement{[](QWidget& form) { LoadFormPosition(form); },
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

// A linear lookup by the edit's address. Only the edits passed to MakeValidators have a validator;
// asking for any other edit, such as edX, throws std::logic_error.
TIntValidate& TGraphicsPage::IntValidator(const QLineEdit* edit) const
{
  for (const auto& validator : intValidators_)
    if (validator->Edit() == edit)
      return *validator;
  throw std::logic_error("no validator bound to the edit");
}

TRealValidate& TGraphicsPage::RealValidator(const QLineEdit* edit) const
{
  for (const auto& validator : realValidators_)
    if (validator->Edit() == edit)
      return *validator;
  throw std::logic_error("no validator bound to the edit");
}

// The surface plot reuses the legend row as its title and the title row as its Z axis name, which
// matches PlotSurface: it sends the legend text as its Title. Other types get their own captions
// back, but this does not change whether the rows are visible.
void TGraphicsPage::SetPlotLabels(bool surface)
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

QString TGraphicsPage::PlotFunctionText() const
{
  // Keeps the line's blanks, unlike PlotExpression, so the text reads as typed: "x ^ 2" gives "f(x
  // ^ 2)".
  return QStringLiteral("f(") + calc_.Edit1->text() + QStringLiteral(")");
}

void TGraphicsPage::FollowExpression(QLineEdit& edit, const QString& function)
{
  // Any edit other than edTitle is checked against the legend's flag. The text is written only
  // while the user has typed nothing of their own into that edit.
  if (!(&edit == edTitle ? titleTyped_ : legendTyped_))
    edit.setText(function);
}

void TGraphicsPage::SetFixedPlotText(QLineEdit& edit, const QString& text)
{
  (&edit == edTitle ? titleTyped_ : legendTyped_) = false;
  edit.setText(text);
}

void TGraphicsPage::rgPlotClick()
{
  // No selection (-1) is treated as f(x), type 0.
  const int type = std::max(rgPlot->ItemIndex(), 0);
  SetPlotLabels(type == 3);
  ApplyStepRanges(type);
  // Shows the steps stored for the new type. Example: switching to Surface shows StepsX[3] and
  // StepsY[3].
  edStepsX->setText(QString::number(StepsX[std::size_t(type)]));
  edStepsY->setText(QString::number(StepsY[std::size_t(type)]));
  // The expression line as it reads now: it may have changed since the page was shown.
  const QString function = PlotFunctionText();
  // For the planar types, a Y axis name of "Z", or an empty one, becomes "Y", and an empty X axis
  // name becomes "X".
  if (type <= 2) {
    if (edY->text() == QStringLiteral("Z") || edY->text().isEmpty())
      edY->setText(QStringLiteral("Y"));
    if (edX->text().isEmpty())
      edX->setText(QStringLiteral("X"));
  }
  QLabel* yAxis = LabelOf(tsGraph, edY);
  // The surface type (3) leaves this caption as it is, while polar clears it.
  if (type <= 2)
    yAxis->setText(QStringLiteral(" Y axis"));
  else if (type == 4)
    yAxis->clear();
  sbColor->setVisible(type == 0 || type == 4);
  bbOK->setEnabled(PlotTypeAvailable(type));
  // The plots over x and y set the engine's digits to 7. btGraphFxyClick sets them to 9 when its
  // loop does not finish.
  if (type >= 1 && type <= 3)
    engine::SetProcDigits(7);
  const bool twoVariables = type >= 1 && type <= 3;
  // Every child of the Y group, labels included, is enabled only for types 1 to 3.
  if (auto* gbY = tsGraph->findChild<QGroupBox*>(QStringLiteral("gbY")))
    for (QWidget* control : gbY->findChildren<QWidget*>())
      control->setEnabled(twoVariables);
  ShowWithLabel(tsGraph, edNumCont, type == 1);
  // Surface fixes the title (its Z axis) to "Z". f(x) and polar get an empty fixed title, while
  // the contour and colour-shading plots let the title follow the expression.
  if (type == 3) {
    SetFixedPlotText(*edTitle, QStringLiteral("Z"));
    LabelOf(tsGraph, edTitle)->setText(QStringLiteral(" Z axis"));
  } else if (type == 0 || type == 4) {
    SetFixedPlotText(*edTitle, QString());
  } else {
    FollowExpression(*edTitle, function);
  }
  // The legend row is shown for f(x), surface and polar, and follows the expression unless the
  // user typed it.
  const bool legend = type == 0 || type >= 3;
  ShowWithLabel(tsGraph, edLegend, legend);
  if (legend)
    FollowExpression(*edLegend, function);
  ShowWithLabel(tsGraph, edExaggerate, type <= 2);
  // A plain number, as its check reads it, whatever notation and base the calculator shows results in.
  if (type == 1 && fmContourPlot)
    edExaggerate->setText(PlainNumberText(LastExaggerate));
  // One hint per plot type, indexed by the type from 0 to 4.
  static const char* const assistant[] = {
      "To plot F(X) type your function in input line and click OK",
      "To plot contours Z:=F(X,Y) type your function in input line and click OK",
      "To plot color shade Z:=F(X,Y) type your function in input line and click OK",
      "To plot Z:=F(X,Y) type your function in input line and click OK",
      "To plot F(X) type your function in input line and click OK"};
  calc_.ShowAssistantText(QString::fromLatin1(assistant[type]));
}

// Legend and title follow the current expression first. rgPlotClick then fixes or clears them
// according to the type, so its choice wins for Surface, f(x) and polar.
void TGraphicsPage::PrepareGraphicsPage()
{
  rgPlot->setFocus();
  const QString function = PlotFunctionText();
  FollowExpression(*edLegend, function);
  FollowExpression(*edTitle, function);
  rgPlotClick();
  Gauge->show();
}

void TGraphicsPage::Edit1Change()
{
  if (calc_.Loading)  // a mirror of the expression line: the title and legend read stay
    return;
  // The raw index is used, so with no type chosen (-1) neither branch runs.
  const int type = rgPlot->ItemIndex();
  const QString function = PlotFunctionText();
  if (type == 0 || type == 3 || type == 4)
    FollowExpression(*edLegend, function);
  else if (type == 1 || type == 2)
    FollowExpression(*edTitle, function);
}

void TGraphicsPage::bbOKClick()
{
  // Refuses to start while another calculation is running. The scope object lasts for the whole
  // plot.
  if (calc_.Calculating())
    return;
  const CalculationScope scope(calc_);
  const int type = std::max(rgPlot->ItemIndex(), 0);
  // Only the plots over x and y read the Y range; f(x) and polar grey its edits and ignore it.
  const bool usesY = type >= 1 && type <= 3;
  // Checks run in order, and the first one that fails ends the click. The Y checks and the contour
  // count are made only when the type reads the Y range.
  if (!IntValidator(edStepsX).Check() || !RealValidator(edFromX).Check() || !RealValidator(edToX).Check() ||
      !RealValidator(edExaggerate).Check())
    return;
  if (usesY &&
      (!IntValidator(edStepsY).Check() || !RealValidator(edFromY).Check() || !RealValidator(edToY).Check() ||
       !IntValidator(edNumCont).Check()))
    return;
  // Written as "not greater", so equal ends fail too: From 5 and To 5 gives the error.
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
  // A text that is not a number is stored as 0. rgPlotClick writes LastExaggerate back into the
  // edit for the contour type.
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

// Only space characters are removed: "x ^ 2" gives "x^2". Error positions in this text are mapped
// back onto the typed line by EndPlotLoop.
QString TGraphicsPage::PlotExpression() const
{
  QString text = calc_.Edit1->text();
  text.remove(QLatin1Char(' '));
  return text;
}

// Reads all six values, including the Y ones. Only the contour and surface launchers, which need
// Y, are given this grid.
tools::TPlotGrid TGraphicsPage::TypedGrid() const
{
  return {.X0 = RealValidator(edFromX).GetValue(),
          .X1 = RealValidator(edToX).GetValue(),
          .Y0 = RealValidator(edFromY).GetValue(),
          .Y1 = RealValidator(edToY).GetValue(),
          .StepsX = IntValidator(edStepsX).GetValue(),
          .StepsY = IntValidator(edStepsY).GetValue()};
}

// Example: with history [a, b, c], plotting c gives [c, a, b]; an expression not yet listed goes
// on top, and one already on top changes nothing. Setting the current index to -1 leaves no entry
// selected after the insert.
void TGraphicsPage::MoveToHistoryTop(const QString& expression)
{
  const int found = calc_.cbHistory->findText(expression, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found == 0)
    return;
  if (found > 0)
    calc_.cbHistory->removeItem(found);
  calc_.cbHistory->insertItem(0, expression);
  calc_.cbHistory->setCurrentIndex(-1);
}

void TGraphicsPage::btGraphFxClick()
{
  // The line is read once, before plotting, so error positions and the history both refer to this
  // text.
  const QString typed = calc_.Edit1->text();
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
  // A stopped or failed loop returns before the window is shown, so a chosen colour is kept for
  // the next try.
  if (!EndPlotLoop(launcher.Evaluate(calc_, *Gauge), typed, 0))
    return;
  PlotColorSet = false;  // a chosen colour serves one curve; the next takes a free one again
  launcher.Show(edTitle->text());
  MoveToHistoryTop(typed);
}

bool TGraphicsPage::EndPlotLoop(const tools::TPlotOutcome& outcome, const QString& typed, int prefixLength)
{
  // The gauge is reset on every outcome, including a stop and a success.
  Gauge->setValue(0);
  if (outcome.Stopped)
    return false;
  if (!outcome.Failed)
    return true;
  const tools::TPointError& error = outcome.Error;
  // The plotted expression is the typed one without blanks, after the prefix.
  int pos = std::max(error.Pos - prefixLength, 1);
  int span = error.Span;
  // The position and span, counted on the blank-free text, are handed to the engine with the typed
  // text before ShowCalcError marks them in the line.
  engine::PlaceOnTypedText(ToEngineText(typed).Text, pos, span);
  calc_.ShowCalcError(error.Message, pos, span);
  // Every error code except 22 also shows a message box with the point where the evaluation
  // failed.
  if (error.Code != 22)
    platform::MessageDlg(QStringLiteral("Cann't calculate this function\n") + error.Message + QStringLiteral(" at ") + error.Point,
                         platform::mtError, platform::mbOK);
  return false;
}

void TGraphicsPage::btGraphFxyClick(bool colorShade)
{
  const platform::HourglassCursor hourglass;
  bool number = false;
  // Parsed again from the edit, with the same rule as LastExaggerate: not a number gives 0.
  const double exaggerate = edExaggerate->text().toDouble(&number);
  FollowExpression(*edTitle, PlotFunctionText());
  const QString typed = calc_.Edit1->text();
  tools::TContourPlotLauncher launcher(*fmContourPlot, {.Expression = PlotExpression(),
                                                        .Name = typed,
                                                        .XName = edX->text(),
                                                        .YName = edY->text(),
                                                        .Title = edTitle->text(),
                                                        .Grid = TypedGrid(),
                                                        .Exaggerate = number ? exaggerate : 0,
                                                        .Complex = calc_.ComplexMode,
                                                        .ColorShade = colorShade});
  // The count shown is points per side, one more than the steps: 200 by 21 steps shows "201 x 22".
  if (!launcher.Fits()) {
    platform::MessageDlg(QStringLiteral("Too many points for a contour plot: %1 x %2")
                             .arg(IntValidator(edStepsX).GetValue() + 1)
                             .arg(IntValidator(edStepsY).GetValue() + 1),
                         platform::mtError, platform::mbOK);
    return;
  }
  if (!EndPlotLoop(launcher.Evaluate(calc_, *Gauge), typed, launcher.PrefixLength())) {
    engine::SetProcDigits(9);
    return;
  }
  bool whole = false;
  // A contour count that is not a whole number falls back to 10 levels.
  const int levels = edNumCont->text().toInt(&whole);
  const plot::TTraceEnd end = launcher.Trace(calc_, whole ? levels : 10);
  if (end == plot::TTraceEnd::TooLarge)
    platform::MessageDlg(QStringLiteral("Too many contour lines to show: fewer levels or points may do"),
                         platform::mtError, platform::mbOK);
  // Only a trace that ends as Done moves the expression to the top of the history. TooLarge shows
  // a message, and any other end does nothing.
  if (end == plot::TTraceEnd::Done)
    MoveToHistoryTop(typed);
}

// Shows the window directly; its menu item is enabled only after the window's first OnShown.
void TGraphicsPage::miPlotfxyClick() { fmContourPlot->Show(); }

void TGraphicsPage::PlotSurface()
{
  const platform::HourglassCursor hourglass;
  FollowExpression(*edLegend, PlotFunctionText());
  const QString typed = calc_.Edit1->text();
  // In complex mode the title is wrapped in bars, so a legend "f(z)" becomes "|f(z)|".
  tools::TSurfacePlotLauncher launcher(*fmSurfaceTee, {.Expression = PlotExpression(),
                                                       .Title = calc_.ComplexMode ? QStringLiteral("|") + edLegend->text() +
                                                                                  QStringLiteral("|")
                                                                            : edLegend->text(),
                                                       .XName = edX->text(),
                                                       .Grid = TypedGrid(),
                                                       .Complex = calc_.ComplexMode});
  if (!launcher.Fits())
    return;  // the validators keep the steps within the surface's grid
  if (!EndPlotLoop(launcher.Evaluate(calc_, *Gauge), typed, launcher.PrefixLength()))
    return;
  launcher.Show();
  MoveToHistoryTop(typed);
}

void TGraphicsPage::PlotPolar()
{
  const platform::HourglassCursor hourglass;
  const QString typed = calc_.Edit1->text();
  FollowExpression(*edLegend, PlotFunctionText());
  // Reads only the X range as the angle range. The angle is taken in degrees when calc_'s angle
  // selector is on its second item.
  tools::TPolarPlotLauncher launcher(*PolarForm, {.Expression = PlotExpression(),
                                                 .Legend = edLegend->text(),
                                                 .Title = edTitle->text(),
                                                 .X0 = RealValidator(edFromX).GetValue(),
                                                 .X1 = RealValidator(edToX).GetValue(),
                                                 .Steps = IntValidator(edStepsX).GetValue(),
                                                 .Degrees = calc_.rgAngle->ItemIndex() == 1,
                                                 .ColorChosen = PlotColorSet,
                                                 .Color = PlotColor});
  if (!EndPlotLoop(launcher.Evaluate(calc_, *Gauge), typed, 0))
    return;
  PlotColorSet = false;  // a chosen colour serves one curve
  launcher.Show();
  MoveToHistoryTop(typed);
}

void TGraphicsPage::mi3DPlotfXYClick() { fmSurfaceTee->Show(); }
void TGraphicsPage::miPolarfxClick() { PolarForm->Show(); }

// Help on the plot type chosen; the polar plot has no page of its own.
void TGraphicsPage::HelpBtnClick()
{
  // Types 0 to 3 all open the same help file; polar and no selection (-1) open nothing.
  if (rgPlot->ItemIndex() >= 0 && rgPlot->ItemIndex() <= 3)
    platform::ShowHelp(HelpFileName());
}

void TGraphicsPage::sbColorClick()
{
  // The dialog starts on the current colour. On Cancel both the colour and PlotColorSet stay as
  // they were.
  calc_.DM.ColorDialog1.Color = PlotColor;
  if (!calc_.DM.ColorDialog1.Execute())
    return;
  PlotColor = calc_.DM.ColorDialog1.Color;
  // The flag lasts for one curve: btGraphFxClick and PlotPolar clear it after a plot succeeds.
  PlotColorSet = true;
}

void TGraphicsPage::sbShowClick()
{
  // Opens the menu at the bottom-left corner of sbShow, mapped to screen coordinates.
  const QPoint below = calc_.sbShow->mapToGlobal(QPoint(0, calc_.sbShow->height()));
  PopupMenu1->Popup(below.x(), below.y());
}

void TGraphicsPage::miPlotfxClick()
{
  // Unlike the other menu handlers, this shows the window only once its Shown flag is set.
  if (fmPlot2D->Shown)
    fmPlot2D->Show();
}

}  // namespace app

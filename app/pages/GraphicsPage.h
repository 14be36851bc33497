#pragma once
// The Graphics page: the plot type with its labels, the ranges and their checks, the calls of the plot
// launchers and the show-plots menu. The checks, the menu and the plot windows are made with the page, so
// its handlers are safe from the moment it exists.

#include "app/RangeValidators.h"

#include "platform/Color.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
namespace platform {
class RadioGroup;
class TMenuItem;
class TPopupMenu;
}  // namespace platform
namespace tools {
class TfmContourPlot;
class TfmPlot2D;
class TfmSurfaceTee;
class TPolarForm;
struct TPlotGrid;
struct TPlotOutcome;
}  // namespace tools

namespace app {

class TfmCalc;
struct TCalcSettings;

class TGraphicsPage : public QObject {
 public:
  // The page plots the expression line of calc, in its modes, and keeps its history.
  explicit TGraphicsPage(TfmCalc& calc);
  ~TGraphicsPage() override;

  // Controls
  QWidget* tsGraph;
  platform::RadioGroup* rgPlot;
  QLineEdit* edFromX;
  QLineEdit* edToX;
  QLineEdit* edStepsX;
  QLineEdit* edFromY;
  QLineEdit* edToY;
  QLineEdit* edStepsY;
  QLineEdit* edNumCont;
  QLineEdit* edExaggerate;
  QLineEdit* edX;
  QLineEdit* edY;
  QLineEdit* edTitle;
  QLineEdit* edLegend;
  QPushButton* bbOK;
  QPushButton* Button1;  // "Help"
  QPushButton* sbColor;
  QProgressBar* Gauge;  // progress of a plot, shown with the page

  // The plot windows, made with the page
  std::unique_ptr<tools::TfmPlot2D> fmPlot2D;            // f(x)
  std::unique_ptr<tools::TfmContourPlot> fmContourPlot;  // f(x,y)
  std::unique_ptr<tools::TfmSurfaceTee> fmSurfaceTee;    // surface
  std::unique_ptr<tools::TPolarForm> PolarForm;          // r(phi)
  // Show-plots popup menu: each item is enabled when its plot window is first shown.
  std::unique_ptr<platform::TPopupMenu> PopupMenu1;
  platform::TMenuItem* miPlotfx = nullptr;
  platform::TMenuItem* miPlotfxy = nullptr;
  platform::TMenuItem* mi3DPlotfXY = nullptr;
  platform::TMenuItem* miPolarfx = nullptr;

  // State
  std::array<int, 5> StepsX{200, 40, 40, 40, 360};
  std::array<int, 5> StepsY{0, 40, 40, 40, 0};
  double LastExaggerate = 0;  // accepted by the last plot
  platform::TColor PlotColor = platform::clBlack;  // chosen with "Color"
  bool PlotColorSet = false;                       // the next f(x) curve takes PlotColor

  // The settings the page shows and keeps.
  void ReadSettings(const TCalcSettings& settings);
  void WriteSettings(TCalcSettings& settings) const;
  // The page's handlers on the main window's controls: the expression line and the show-plots buttons.
  void Wire();
  // At the first showing: the title or legend of the plot type names the expression.
  void ShowStartExpression(const QString& expression);
  // New names of the plot types; every plot type keeps its availability.
  void SetPlotTypeNames(const QStringList& names);
  void PrepareGraphicsPage();

  // Handlers
  void rgPlotClick();
  void bbOKClick();
  void btGraphFxClick();                  // the f(x) launcher
  void btGraphFxyClick(bool colorShade);  // the f(x,y) launcher: contour lines or a colour shade
  void PlotPolar();                       // the r(phi) launcher
  void PlotSurface();                     // the surface launcher
  void sbShowClick();
  void miPlotfxClick();
  void miPlotfxyClick();
  void mi3DPlotfXYClick();
  void miPolarfxClick();
  void Edit1Change();
  void HelpBtnClick();
  void sbColorClick();
  void EnableShowPlots(platform::TMenuItem& item);  // a plot window was shown: its item and the show-plots buttons

 private:
  // Enables the plot types this version can plot, disables the others.
  void ApplyPlotTypeAvailability();
  // The range checks of the number fields, for the texts the fields hold now.
  void MakeValidators();
  void MakeShowPlotsMenu();
  // The handlers of the page's own controls.
  void ConnectHandlers();
  // The bounds of the steps for a plot type.
  void ApplyStepRanges(int type);
  void CreatePlotWindows();
  void SetPlotLabels(bool surface);
  // "f(" + the expression line + ")".
  QString PlotFunctionText() const;
  // The title or legend edit takes the text unless the user typed their own there.
  void FollowExpression(QLineEdit& edit, const QString& function);
  // A text the plot type fixes: it replaces whatever was typed.
  void SetFixedPlotText(QLineEdit& edit, const QString& text);
  TIntValidate& IntValidator(const QLineEdit* edit) const;
  TRealValidate& RealValidator(const QLineEdit* edit) const;
  // The expression typed, blanks removed, as the plot loops evaluate it.
  QString PlotExpression() const;
  // The X and Y ranges and steps typed, for a plot over x and y.
  tools::TPlotGrid TypedGrid() const;
  void MoveToHistoryTop(const QString& expression);
  // After a plot loop: the gauge back to 0; a failure shown in the result line and a message. True
  // when the loop ran through.
  bool EndPlotLoop(const tools::TPlotOutcome& outcome, const QString& typed, int prefixLength);

  TfmCalc& calc_;
  std::vector<std::unique_ptr<TIntValidate>> intValidators_;
  std::vector<std::unique_ptr<TRealValidate>> realValidators_;
  // The user typed a title or legend of their own: it no longer follows the expression.
  bool titleTyped_ = false;
  bool legendTyped_ = false;
};

}  // namespace app

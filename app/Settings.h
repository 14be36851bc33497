#pragma once
// The main window's keys of the settings file, with their defaults, read order and write order.
//
// A new key is a member here with its default, read in ReadSettings and written in WriteSettings (in the
// file's fixed order). The main window applies it (TfmCalc::FormCreate, app/MainWindow.cpp) or hands it
// to the page that owns it (the Graphics page's ReadSettings and WriteSettings pair); the first page is
// the Calculator page, made current in TfmCalc's constructor; a key applied while the window loads may
// open another, and the first showing (FormShow) keeps it. At the start TfmCalc's
// constructor makes every page first, and a page's handlers are safe from then on (what they use is made
// with the page); then FormCreate reads the whole file into one TCalcSettings and, while Loading is set,
// applies the keys in the order it lists them, the pages' among them. A handler that only mirrors a
// setting (the Graphics page's steps, title and legend) does nothing while Loading is set, so applying one
// key changes no other; the handlers the pages hang on the main window's controls (TGraphicsPage::Wire)
// come after. At the close WriteSettingsAndHistory collects every key from the window and its pages and
// writes the whole file.
//
// The other keys of the file: a window's place, LoadFormPosition and SaveFormPosition (app/ProgramFiles.h),
// opened through the one rule of app/WindowPlacement.h like the main window's corner; the [Files] keys,
// written by app/pages/PageFiles.cpp; a tool window's own key beside it (the plot windows' frame width in
// tools/plots/PlotWindow.cpp, the matrix printout's margins in tools/matrix/MatrixPrint.cpp).
//
// The tests: a missing or damaged key keeps its default (tests/app/fuzz/ProgramFilesRobustnessTest.cpp);
// a key's own test in tests/app/SettingsFileTest.cpp; the whole file written, key by key in its order, is
// pinned by FirstStartCalculatesAndWritesHistoryAndSettings (tests/app/CalculationRoadTest.cpp), whose
// failure lists the lines that differ; a stored place in the table of tests/app/PlotWindowPlacementTest.cpp.

#include "engine/state/ComplexNumber.h"
#include "engine/number/Extended.h"

#include <QString>
#include <array>
#include <optional>

namespace platform {
class TIniFile;
}

namespace app {

struct TCalcSettings {
  // [Calc Settings]
  int Notation = 0;
  int Digits = 12;
  int ComplexForm = 1;  // read, never written
  int Precision = 9;    // key "Precison"
  bool Assistant = true;
  bool Hint = true;
  int Angle = 1;        // 1 degrees, 0 radians
  bool ShowComp = true;
  // The last result of each mode ("?"), to all its digits; none before the first.
  std::optional<engine::Extended> LastResult;         // key "Last Result"
  std::optional<engine::TComplex> LastComplexResult;  // key "Last Complex Result": form, then both parts
  // [Files]
  QString VariablesFile;
  QString FunctionsFile;
  // [Graphics]
  int PlotType = 0;
  QString FromX = QStringLiteral("-10");
  QString ToX = QStringLiteral("10");
  QString FromY = QStringLiteral("-10");
  QString ToY = QStringLiteral("10");
  std::array<int, 5> StepsX{200, 40, 40, 40, 360};
  std::array<int, 5> StepsY{0, 40, 40, 40, 0};
  QString Legend;
  QString Title = QStringLiteral("f()");
  QString XAxis = QStringLiteral("X");
  QString YAxis = QStringLiteral("Y");
  // [Calc]
  int Left = 0;
  int Top = 0;
};

// Reads every key; a missing key keeps its default.
void ReadSettings(const platform::TIniFile& ini, TCalcSettings& settings);
// Writes the keys in their fixed order (not the complex form and not the files; a last result when there is
// one).
void WriteSettings(platform::TIniFile& ini, const TCalcSettings& settings);

}  // namespace app

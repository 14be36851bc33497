#pragma once
// The tool-bar buttons of the plot windows and the menu items that run a button's command, the same
// way in both window families: the plot windows of TPlotWindow (Qt menus) and the chart windows
// (platform menus).
//
// A new command goes in TPlotWindow (PlotWindow.cpp) when the f(x) window TfmPlot2D and the contour and
// shade window TfmContourPlot share it, else in the window's own file; a chart window's in its commands
// file (SurfacePlotCommands.cpp for TfmSurfaceTee, PolarPlotCommands.cpp for TPolarForm). Its button is
// made with AddCommandButton (the Print button of every window with AddPrintButton, the hidden partner
// of a toggle's group with AddGroupPartner), its glyph in PlotWindowPictures, and its menu items with
// AddButtonItem, so they run the button's command: in TPlotWindow's constructor (AddToolButton) or the
// window's (Plot2DWindow.cpp, ContourPlotWindow.cpp; Qt menus and menu bar), or in a chart window's
// BuildToolBar and BuildMenu(s) (SurfacePlotWindow.cpp, PolarPlotWindow.cpp; platform menus, the polar
// window's popup menu too). A command without a button (Exit, Undo, the clipboard copies, a colour mode)
// is an item of its menu alone.

#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {
class TMenuItem;
class TSpeedButton;
class TToolBar;
}  // namespace platform

namespace tools {

// A flat button named for the tests, with its hint and the glyph of glyphName (by default its own
// name); a click runs `run` inside an exception boundary. Without a command it is shown disabled, its
// hint saying so.
platform::TSpeedButton& AddCommandButton(platform::TToolBar& bar, const QString& name, const QString& hint,
                                         std::function<void()> run, const QString& glyphName = {});

// The Print button every plot window starts its tool bar with.
platform::TSpeedButton& AddPrintButton(platform::TToolBar& bar, std::function<void()> print);

// A hidden button of a toggle's group, without hint, glyph or command: pressed (SetDown), it shows
// the group's visible button released.
platform::TSpeedButton& AddGroupPartner(platform::TToolBar& bar, const QString& name, int group);

// A menu item that runs the button's command, also while the button itself is disabled; the item of a
// command that is not available yet is disabled.
QAction* AddButtonItem(QMenu& menu, const QString& caption, const platform::TSpeedButton& button);
QAction* AddButtonItem(QMenuBar& bar, const QString& caption, const platform::TSpeedButton& button);
platform::TMenuItem& AddButtonItem(platform::TMenuItem& menu, const QString& name, const QString& caption,
                                   const platform::TSpeedButton& button);

}  // namespace tools

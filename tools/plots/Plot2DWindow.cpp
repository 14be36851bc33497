/*
 * Builds the f(x) plot window. The base window supplies the tool bar and the chart, this
 * constructor adds the File, Edit and View menus whose items run the buttons' commands, and then
 * it loads the saved settings.
 */
#include "tools/plots/Plot2DWindow.h"

#include "tools/plots/PlotCommandButtons.h"

#include <QMenu>
#include <QMenuBar>

namespace tools {

TfmPlot2D::TfmPlot2D(QString settingsFile, platform::TFormPlacement placement, QWidget* parent)
    : TPlotWindow(QStringLiteral("fmPlot2D"), std::move(settingsFile), std::move(placement), parent)
{
  setWindowTitle(QStringLiteral("2D - Plot"));
  setGeometry(351, 149, 640, 480);

  // The menus are built after the base constructor so that every button they refer to already
  // exists. An item whose button has no command is created disabled.
  QMenu* file = MenuBar->addMenu(QStringLiteral("&File"));
  AddButtonItem(*file, QStringLiteral("&Save As..."), *sbSaveAs);
  AddButtonItem(*file, QStringLiteral("&Export"), *sbExport);
  AddButtonItem(*file, QStringLiteral("&Import"), *sbImport);
  file->addSeparator();
  AddButtonItem(*file, QStringLiteral("&Print"), *sbPrint);
  file->addSeparator();
  connect(file->addAction(QStringLiteral("&Exit")), &QAction::triggered, this, [this] { exit1Click(); });
  QMenu* edit = MenuBar->addMenu(QStringLiteral("&Edit"));
  AddUndoItem(*edit);
  edit->addSeparator();
  AddButtonItem(*edit, QStringLiteral("&Copy to clipboard"), *sbCopyToClipboard);
  QMenu* view = MenuBar->addMenu(QStringLiteral("&View"));
  AddButtonItem(*view, QStringLiteral("&Vert. Grid"), *sbVertGrid);
  AddButtonItem(*view, QStringLiteral("&Horis. Grid"), *sbHorizGrid);
  view->addSeparator();
  AddButtonItem(*view, QStringLiteral("&3D View"), *sb3D);
  AddLegendAndZoomItems(*view);
  view->addSeparator();
  AddButtonItem(*view, QStringLiteral("&Properties"), *sbProp);

  // Runs once the menus exist, so the saved placement and chart settings are applied on top of the
  // layout just built.
  FormCreate();
}

}  // namespace tools

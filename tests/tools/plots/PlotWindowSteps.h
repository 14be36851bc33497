#pragma once
// What the user does in the surface and polar windows, step by step: a plot, and in the chart editor
// the editor opened and closed, a tab or a row of its series list clicked, a series deleted, a kind
// chosen in the gallery.

#include "tools/plots/PolarPlotLauncher.h"
#include "tools/plots/PolarPlotWindow.h"
#include "tools/plots/SurfacePlotLauncher.h"
#include "tools/plots/SurfacePlotWindow.h"

#include "chart/editor/ChartEditForm.h"
#include "chart/editor/ChartListBox.h"
#include "chart/editor/gallery/GalleryPanel.h"
#include "chart/editor/gallery/GalleryWindow.h"
#include "chart/panel/CustomChart.h"
#include "engine/evaluator/Host.h"

#include "platform/MessageDlg.h"
#include "platform/ModalRun.h"
#include "platform/PageControl.h"
#include "tests/support/MouseInput.h"
#include "tests/support/ScreenPixels.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <functional>
#include <gtest/gtest.h>

namespace tools::window_steps {

inline platform::ModalScript::Reporter Failing()
{
  return [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
}

inline void Settle()
{
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Pixels of a hue on the screen: the surface's cells.
inline int TintedPixels(QWidget& control)
{
  Settle();
  return testing_support::TintedPixels(testing_support::OnScreen(control));
}

// A click on the tab of a page control's sheet.
inline void ClickTab(platform::TPageControl& pages, const platform::TTabSheet& sheet)
{
  QTabBar& bar = pages.TabBar();
  testing_support::ClickAt(bar, bar.tabRect(sheet.TabIndex()).center());
}

// The launcher's points, every one reached, then the plot shown.
template <class TLauncher>
void EvaluateAndShow(TLauncher& launcher)
{
  engine::EngineHost host;
  QProgressBar gauge;
  const TPlotOutcome outcome = launcher.Evaluate(host, gauge);
  ASSERT_FALSE(outcome.Failed || outcome.Stopped);
  launcher.Show();
}

// r = expression over 0..360 degrees in steps, plotted through the window's launcher.
inline void PlotPolar(TPolarForm& form, const QString& expression, int steps)
{
  TPolarPlotLauncher launcher(form, {.Expression = expression,
                                     .Legend = expression,
                                     .Title = {},
                                     .X0 = 0,
                                     .X1 = 360,
                                     .Steps = steps,
                                     .Degrees = true});
  EvaluateAndShow(launcher);
}

// f(x,y) = expression over -2..2 by -2..2 in 20 by 20 steps, plotted through the window's launcher.
inline void PlotSurface(TfmSurfaceTee& form, const QString& expression)
{
  TSurfacePlotLauncher launcher(form, {.Expression = expression,
                                       .Title = QStringLiteral("S"),
                                       .XName = QStringLiteral("X"),
                                       .Grid = {.X0 = -2, .X1 = 2, .Y0 = -2, .Y1 = 2, .StepsX = 20, .StepsY = 20},
                                       .Complex = false});
  EvaluateAndShow(launcher);
}

// The editor opened by open: action runs in it, then "Close".
inline void InEditor(const std::function<void()>& open, const std::function<void(chart::TChartEditForm&)>& action)
{
  platform::ModalScript script(Failing());
  script.Act([&](platform::Form& form) {
    auto& editor = dynamic_cast<chart::TChartEditForm&>(form);
    Settle();
    action(editor);
    testing_support::Click(*editor.BClose);
  });
  open();
  EXPECT_EQ(script.StepsLeft(), 0);
}

// A click on the title of the series list's row.
inline void ClickRow(chart::TChartEditForm& editor, int row)
{
  chart::TChartListBox& list = *editor.LBSeries;
  const platform::TRect r = list.ItemRect(row);
  const int left = list.SectionLeft(chart::TChartListBox::colTitle);
  testing_support::ClickAt(*list.viewport(), QPointF(left + 10, (r.Top + r.Bottom) / 2.0));
}

// Deletes the list's current series through the "&Delete" button, answering Yes.
inline void DeleteCurrent(chart::TChartEditForm& editor, const QString& name)
{
  platform::ModalScript confirm(Failing());
  confirm.ExpectMessage(QStringLiteral("Delete %1?").arg(name), platform::mrYes);
  ASSERT_TRUE(editor.BDeleteSeries->isEnabled());
  editor.BDeleteSeries->click();
  EXPECT_EQ(confirm.StepsLeft(), 0);
}

// "&Change..." on the current series, then the kind's sample clicked in the gallery and "OK".
inline void ChangeKind(chart::TChartEditForm& editor, const QString& kind)
{
  platform::ModalScript gallery(Failing());
  gallery.Act([&](platform::Form& form) {
    auto& window = dynamic_cast<chart::TTeeGallery&>(form);
    Settle();
    chart::TTeeGalleryPanel& panel = window.Panel();
    QTabBar& tabs = window.TabControl().Tabs();
    bool chosen = false;
    for (int tab = 0; tab < tabs.count() && !chosen; ++tab) {
      tabs.setCurrentIndex(tab);
      for (int i = 0; i < panel.ChartCount() && !chosen; ++i)
        if (panel.Chart(i).Title().Text().join(QString()) == kind) {
          testing_support::Click(panel.Chart(i));
          chosen = panel.SelectedChart() == &panel.Chart(i);
        }
    }
    EXPECT_TRUE(chosen) << kind.toStdString();
    testing_support::Click(window.BOk());
  });
  ASSERT_TRUE(editor.BChangeTypeSeries->isEnabled());
  testing_support::Click(*editor.BChangeTypeSeries);
  EXPECT_EQ(gallery.StepsLeft(), 0);
}

}  // namespace tools::window_steps

// "Properties" of the plot windows: the dialog opened from the tool bar button and the menu, its
// changes reaching the screen.
#include "tools/plots/ContourPlotWindow.h"
#include "tools/plots/Plot2DWindow.h"

#include "plotui/properties/AxisPage.h"
#include "plotui/properties/GraphProperties.h"
#include "plotui/properties/SettingsPage.h"
#include "plotui/properties/TitlesPage.h"
#include "plotui/series/Series.h"

#include "platform/Menus.h"
#include "platform/ModalRun.h"
#include "platform/PageControl.h"
#include "platform/ToolBar.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tests/support/ScreenPixels.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

namespace tools {
namespace plot_properties_window_test {

using testing_support::Click;
using testing_support::OnScreen;
using testing_support::CountColour;

// Replaces the whole text of edit as a user would. Focus comes first so the key events go to it,
// and everything is selected so the Delete key clears it before the new text is typed.
void Retype(QLineEdit& edit, const QString& text)
{
  edit.setFocus();
  edit.selectAll();
  testing_support::PressKey(edit, Qt::Key_Delete);
  testing_support::TypeText(edit, text);
}

// A dynamic_cast to a reference throws std::bad_cast when the modal window is not the properties
// dialog, so the wrong window fails the test instead of being used.
plotui::TfmGraphProperties& Dialog(platform::Form& form) { return dynamic_cast<plotui::TfmGraphProperties&>(form); }

TEST(PlotPropertiesWindow, ToolBarPropertiesChangesReachTheScreenOnApply)
{
  QTemporaryDir folder;
  // The INI file sits in the temporary folder, so settings the window writes go away with the
  // folder at the end of the test.
  TfmPlot2D form(folder.filePath("Vexal.INI"), platform::TFormPlacement{});
  form.setGeometry(80, 80, 620, 460);
  form.show();
  auto series = std::make_unique<plotui::TSeries>(*form.Chart->Graph, "s", plot::kStyleLine, platform::clBlue);
  series->AddPoint(0, 0, platform::clBlue, {});
  series->AddPoint(10, 10, platform::clBlue, {});
  form.Chart->AddLayer(std::move(series));
  // With live update off, the check inside the dialog can expect the new colour to be absent until
  // Apply.
  form.Chart->SetLiveUpdate(false);
  form.Chart->Redraw();
  constexpr platform::TColor kPlot = 0x00C0E0;  // a colour nothing else uses
  // The colour is absent before the dialog opens, so any pixels of it found afterwards come from
  // the dialog.
  EXPECT_EQ(CountColour(OnScreen(*form.Chart->Image), kPlot), 0);

  // The Act step runs in the properties dialog. PickColor is the step for the colour choice that
  // the click on bbPlotColor starts inside it.
  platform::ModalScript script;
  script
      .Act([&](platform::Form& window) {
        plotui::TfmGraphProperties& d = Dialog(window);
        d.pcProperties->SelectPage("tsSettings");
        Click(*d.Settings->bbPlotColor);
        // Not live: nothing reaches the screen before Apply.
        EXPECT_EQ(CountColour(OnScreen(*form.Chart->Image), kPlot), 0);
        plotui::TAxisGroup& x = *d.Axes->gbXAxis;
        // Clicks 8 pixels in from the left edge, halfway down, on the box of chAutoMax, switching
        // the automatic maximum so the maximum typed into edMax is used.
        testing_support::ClickAt(*x.chAutoMax, QPointF(8, x.chAutoMax->height() / 2.0));
        Retype(*x.edMax, "40");
        testing_support::PressEnter(*x.edMax);
        // Apply comes before Close, because the checks after the modal run depend on Apply having
        // pushed the changes.
        Click(*d.btApply);
        Click(*d.btClose);
      })
      .PickColor(kPlot);
  // The dialog runs modally inside this click, so every scripted step has run by the time
  // ClickButton returns. It returns false when there is no button of that name.
  ASSERT_TRUE(form.ToolBar->ClickButton("sbProp"));
  EXPECT_EQ(script.StepsLeft(), 0);
  // More than 1000 pixels means the line itself was drawn in the new colour, not a stray pixel.
  EXPECT_GT(CountColour(OnScreen(*form.Chart->Image), kPlot), 1000);
  // Both the axis and the graph's range must take the new maximum of 40.
  EXPECT_DOUBLE_EQ(form.Chart->XAxis->GetMaximum(), 40);
  EXPECT_DOUBLE_EQ(form.Chart->Graph->Range.Right, 40);
}

TEST(PlotPropertiesWindow, ContourWindowMenuAndGraphPopupOpenTheDialog)
{
  QTemporaryDir folder;
  TfmContourPlot form(folder.filePath("Vexal.INI"), platform::TFormPlacement{});
  form.setGeometry(80, 80, 620, 460);
  form.show();
  QAction* properties = nullptr;
  // The action is matched by its menu text, including the & mnemonic marker. If several match, the
  // last one found wins.
  for (QAction* action : form.findChildren<QAction*>())
    if (action->text() == "&Properties")
      properties = action;
  ASSERT_NE(properties, nullptr);
  EXPECT_TRUE(properties->isEnabled());
  platform::ModalScript script;
  script.Act([](platform::Form& window) { Click(*Dialog(window).btClose); });
  // Triggering opens the dialog modally, and the script closes it at once.
  properties->trigger();
  EXPECT_EQ(script.StepsLeft(), 0);
  // The graph's popup menu must also have an enabled Properties item.
  ASSERT_NE(form.Chart->Graph->PopupItems.Properties, nullptr);
  EXPECT_TRUE(form.Chart->Graph->PopupItems.Properties->Enabled());
}

}  // namespace plot_properties_window_test
}  // namespace tools

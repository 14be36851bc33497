// The axis page on a window beside a chart: its controls driven as the user does, the chart's
// axes checked, and one change checked on the screen.
#include "chart/editor/pages/AxisPage.h"

#include "EditorInput.h"
#include "chart/editor/AxisDialogs.h"
#include "chart/editor/DateTimeText.h"
#include "chart/editor/PenDialog.h"
#include "chart/support/DateSteps.h"
#include "chart/panel/Chart.h"
#include "chart/series/LineSeries.h"
#include "platform/Form.h"
#include "platform/ModalRun.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace chart {
namespace axis_page_test {

using testing::ClickItem;
using testing::ClickMark;
using testing::Retype;
using testing_support::Click;

// Values are the tab indexes of PageAxis in order, kScales being 0, since SelectTab passes them
// straight to the page control.
enum TTab { kScales, kTitle, kLabels, kTicks, kPositions };

// A chart with a line from (0, 0) to (10, 100), drawn, and then the axis page on its left axis beside it.
class TAxisPageWindow {
public:
  // Eleven points give y values 0, 10, … 100, so the left axis' automatic range ends at 100, the
  // value the tests read from LAxisMax. The chart and the page are children of form; the series is
  // held by line because AddSeries takes it by reference.
  TAxisPageWindow()
  {
    form.resize(1000, 420);
    chart = new TChart(&form);
    chart->setGeometry(0, 0, 450, 400);
    chart->SetView3D(false);
    line = std::make_unique<TLineSeries>();
    for (int i = 0; i <= 10; ++i)
      line->AddXY(i, 10 * i);
    chart->AddSeries(*line);
    form.Show();
    Settle();
    // The editor opens on a chart already drawn.
    page = new TFormTeeAxis(&form, chart->LeftAxis());
    page->setGeometry(460, 0, 530, 400);
    page->show();
    Settle();
  }
  // Three rounds, because events posted while one round runs, such as repaints after a resize or a
  // new value, are only handled by a later round.
  static void Settle()
  {
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  }
  // The chart is a direct child of form, so its geometry is already in the window's coordinates
  // and the copy crops the grabbed window to the chart alone; RGB32 gives plain colours for qGray.
  QImage ShownChart()
  {
    Settle();
    const QPixmap shown = form.windowHandle()->screen()->grabWindow(form.winId());
    return shown.toImage().copy(chart->geometry()).convertToFormat(QImage::Format_RGB32);
  }
  // ASSERT_TRUE in a helper returns only from the helper, so a failed tab switch is recorded but
  // the calling test goes on.
  void SelectTab(TTab tab) { ASSERT_TRUE(page->PageAxis->SelectTab(tab)); }
  // A text pasted over the edit's text: one change, as the user's paste makes it.
  static void Paste(QLineEdit& edit, const QString& text)
  {
    QApplication::clipboard()->setText(text);
    // Selecting everything first makes the paste replace the whole text. Typing "80" into the
    // start key by key would hand it "8" first, which is below an end of 70 and would be taken.
    edit.selectAll();
    testing_support::PressKey(edit, Qt::Key_V, Qt::ControlModifier);
  }

  platform::Form form{nullptr, true};
  TChart* chart = nullptr;
  std::unique_ptr<TLineSeries> line;
  TFormTeeAxis* page = nullptr;
};

TEST(AxisPage, AutomaticDisablesBothChangeButtonsAndBothAutoBoxes)
{
  TAxisPageWindow w;
  TFormTeeAxis& p = *w.page;
  // The page opens on the left axis (item 0) and the Scales tab, with the automatic range, so both
  // change buttons and both per-end boxes are disabled.
  EXPECT_EQ(p.RGWhich->ItemIndex(), 0);
  EXPECT_EQ(p.PageAxis->ActivePage(), p.TabScales);
  ASSERT_TRUE(p.CBAutomatic->isChecked());
  for (QWidget* control : {(QWidget*)p.BAxisMax, (QWidget*)p.BAxisMin, (QWidget*)p.CBAutoMax, (QWidget*)p.CBAutoMin})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_EQ(p.LAxisMax->text(), "100");

  // Unchecking Automatic clears the axis' own flag and both per-end flags, so all four controls
  // become usable.
  ClickMark(*p.CBAutomatic);
  TCustomChartAxis& left = w.chart->LeftAxis();
  EXPECT_FALSE(left.Automatic() || left.AutomaticMaximum() || left.AutomaticMinimum());
  for (QWidget* control : {(QWidget*)p.BAxisMax, (QWidget*)p.BAxisMin, (QWidget*)p.CBAutoMax, (QWidget*)p.CBAutoMin})
    EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();

  // One automatic end keeps only the other end's button.
  ClickMark(*p.CBAutoMin);
  EXPECT_TRUE(left.AutomaticMinimum());
  EXPECT_FALSE(p.BAxisMin->isEnabled());
  EXPECT_TRUE(p.BAxisMax->isEnabled());

  // Checking it again sets all three flags on the axis and disables the controls once more.
  ClickMark(*p.CBAutomatic);
  EXPECT_TRUE(left.Automatic() && left.AutomaticMaximum() && left.AutomaticMinimum());
  EXPECT_FALSE(p.BAxisMax->isEnabled() || p.CBAutoMax->isEnabled());
}

TEST(AxisPage, AMaximumBelowTheMinimumIsRefusedAndTheAxisKeepsItsMaximum)
{
  // Each case starts from a fresh window with the range fixed at 0 to 100: -5 lies below the
  // minimum 0, so a message is shown and the maximum stays 100; 150 is taken and shown.
  const struct {
    const char* typed;
    const char* message;  // none: taken
    double maximum;
    const char* shown;
  } cases[] = {
      {"-5", "Axis Maximum Value must be >= Minimum", 100, "100"},
      {"150", nullptr, 150, "150"},
  };
  for (const auto& c : cases) {
    TAxisPageWindow w;
    TFormTeeAxis& p = *w.page;
    w.chart->LeftAxis().SetMinMax(0, 100);
    w.page->hide();
    w.page->show();  // filled again from the fixed range
    // The script's steps answer modal runs in the order they open: first the maximum dialog, then,
    // for a refused value, the message raised after its OK.
    platform::ModalScript script;
    script.Act([&](platform::Form& form) {
      auto& d = dynamic_cast<TAxisMaxMin&>(form);
      EXPECT_EQ(d.windowTitle(), "Maximum Left Axis");
      EXPECT_EQ(d.EMaximum->text(), "100");
      Retype(*d.EMaximum, QString::fromLatin1(c.typed));
      Click(*d.BitBtn1);
    });
    if (c.message)
      script.ExpectMessage(QString::fromLatin1(c.message), platform::mrOk);
    Click(*p.BAxisMax);
    EXPECT_EQ(w.chart->LeftAxis().Maximum(), c.maximum) << c.typed;
    EXPECT_EQ(w.chart->LeftAxis().Minimum(), 0.0);
    EXPECT_EQ(p.LAxisMax->text(), QString::fromLatin1(c.shown));
    EXPECT_FALSE(w.chart->LeftAxis().AutomaticMaximum());
  }
}

TEST(AxisPage, TheIncrementDialogSetsTheIncrementShownByItsText)
{
  TAxisPageWindow w;
  TFormTeeAxis& p = *w.page;
  // An increment of 0 is shown as "0"; after the dialog, 2500 comes back with a group separator as
  // "2,500".
  EXPECT_EQ(p.LAxisIncre->text(), "0");
  platform::ModalScript script;
  script.Act([](platform::Form& form) {
    auto& d = dynamic_cast<TAxisIncrement&>(form);
    EXPECT_EQ(d.windowTitle(), "Desired Left Axis Increment");
    Retype(*d.ECustom, "2500");
    Click(*d.BitBtn1);
  });
  Click(*p.BIncre);
  EXPECT_EQ(w.chart->LeftAxis().Increment(), 2500.0);
  EXPECT_EQ(p.LAxisIncre->text(), "2,500");
}

TEST(AxisPage, LogarithmicIsResetWhenTheAxisRefusesIt)
{
  TAxisPageWindow w;
  TFormTeeAxis& p = *w.page;
  TCustomChartAxis& left = w.chart->LeftAxis();
  // A minimum of -10 rules out a logarithmic scale, so ticking the box brings up the message and
  // the page unticks it again.
  left.SetMinMax(-10, 100);
  {
    // The block ends the script before the second click, which with a range of 1 to 100 opens no
    // message.
    platform::ModalScript script;
    script.ExpectMessage("Logarithmic Axis Min and Max values should be >= 0", platform::mrOk);
    ClickMark(*p.CBLogarithmic);
  }
  EXPECT_FALSE(left.Logarithmic());
  EXPECT_FALSE(p.CBLogarithmic->isChecked());

  left.SetMinMax(1, 100);
  ClickMark(*p.CBLogarithmic);
  EXPECT_TRUE(left.Logarithmic());
  EXPECT_TRUE(p.CBLogarithmic->isChecked());
}

TEST(AxisPage, TheDepthAxisHasNoLogarithmicScaleAndNoPositions)
{
  TAxisPageWindow w;
  TFormTeeAxis& p = *w.page;
  // Item 4 of RGWhich edits the depth axis and item 3 the bottom axis, as the checks on EditedAxis
  // show.
  ClickItem(*p.RGWhich, 4);
  EXPECT_EQ(&p.EditedAxis(), &w.chart->DepthAxis());
  EXPECT_EQ(p.CBVisible->isChecked(), w.chart->DepthAxis().Visible());
  EXPECT_FALSE(p.CBLogarithmic->isEnabled());
  // The depth axis has no position, start or end to edit, so all three edits are disabled on its
  // Positions tab.
  w.SelectTab(kPositions);
  EXPECT_FALSE(p.EPos->isEnabled() || p.EStart->isEnabled() || p.EEnd->isEnabled());
  ClickItem(*p.RGWhich, 3);
  EXPECT_EQ(&p.EditedAxis(), &w.chart->BottomAxis());
  EXPECT_TRUE(p.EPos->isEnabled() && p.EStart->isEnabled() && p.EEnd->isEnabled());
  w.SelectTab(kScales);
  EXPECT_TRUE(p.CBLogarithmic->isEnabled());
}

TEST(AxisPage, TheStartStaysBelowTheEndAndTheEndAboveTheStart)
{
  TAxisPageWindow w;
  TFormTeeAxis& p = *w.page;
  TChartAxis& left = w.chart->LeftAxis();
  // Start and end bound each other: the start must stay below the end and the end above the start,
  // and a refused value puts the axis' value back into the edit and its up-down.
  w.SelectTab(kPositions);
  TAxisPageWindow::Paste(*p.EEnd, "70");
  EXPECT_EQ(left.EndPosition(), 70.0);
  TAxisPageWindow::Paste(*p.EStart, "80");  // not below the end: snaps back
  EXPECT_EQ(left.StartPosition(), 0.0);
  EXPECT_EQ(p.EStart->text(), "0");
  EXPECT_EQ(p.UDStart->Position(), 0);
  TAxisPageWindow::Paste(*p.EStart, "69");
  EXPECT_EQ(left.StartPosition(), 69.0);
  testing_support::PressKey(*p.EStart, Qt::Key_Up);  // 70 is not below 70 either
  EXPECT_EQ(left.StartPosition(), 69.0);
  EXPECT_EQ(p.EStart->text(), "69");
  testing_support::PressKey(*p.EEnd, Qt::Key_Down);  // 69 is not above the start
  EXPECT_EQ(left.EndPosition(), 70.0);
  EXPECT_EQ(p.EEnd->text(), "70");
  // The position has no such bound and takes a negative percentage as typed.
  TAxisPageWindow::Paste(*p.EPos, "-30");
  EXPECT_EQ(left.PositionPercent(), -30.0);
}

TEST(AxisPage, AnEmptyValuesFormatShowsTheDefaultAndATypedFormatReachesTheAxis)
{
  TAxisPageWindow w;
  TFormTeeAxis& p = *w.page;
  TChartAxis& left = w.chart->LeftAxis();
  // The format is emptied before the Labels tab is first shown, so the edit is filled from an
  // empty value.
  left.SetAxisValuesFormat({});
  w.SelectTab(kLabels);
  EXPECT_EQ(p.LabelAxisFormat->text(), "Values For&mat:");
  EXPECT_EQ(p.EValuesFormat->text(), "#,##0.###");
  EXPECT_TRUE(left.AxisValuesFormat().isEmpty());  // showing it changes nothing
  TAxisPageWindow::Paste(*p.EValuesFormat, "0.00");
  EXPECT_EQ(left.AxisValuesFormat(), "0.00");
  ClickItem(*p.RGLabelStyle, 2);
  EXPECT_EQ(left.LabelStyle(), TAxisLabelStyle::talValue);
  // The up-down is put at 270 and then stepped once past it; the axis receives the wrapped angle.
  p.UDLabelsAngle->SetPosition(270);
  p.UDLabelsAngle->Click(platform::btNext);  // a full turn is 0
  EXPECT_EQ(left.LabelsAngle(), 0);
}

TEST(AxisPage, TitleAndTicksEditTheAxisAndAnotherAxisRefillsTheTab)
{
  TAxisPageWindow w;
  TFormTeeAxis& p = *w.page;
  TChartAxis& left = w.chart->LeftAxis();
  w.SelectTab(kTitle);
  // The title reaches the edited axis at once; switching to the right axis refills the edit from
  // that axis and leaves the left axis' title alone.
  Retype(*p.ETitle, "Speed");
  EXPECT_EQ(left.Title().Caption(), "Speed");
  ClickItem(*p.RGWhich, 1);
  EXPECT_TRUE(p.ETitle->text().isEmpty());  // the right axis' title
  EXPECT_EQ(left.Title().Caption(), "Speed");
  EXPECT_TRUE(w.chart->RightAxis().Title().Caption().isEmpty());

  w.SelectTab(kTicks);
  // The tick length goes to the axis now edited, the right one; the left keeps its 4 and shows it
  // again when selected.
  Retype(*p.SEAxisTickLength, "9");
  EXPECT_EQ(w.chart->RightAxis().TickLength(), 9);
  EXPECT_EQ(left.TickLength(), 4);
  ClickItem(*p.RGWhich, 0);
  EXPECT_EQ(p.SEAxisTickLength->text(), "4");
}

TEST(AxisPage, ADateTimeAxisShowsDatesStepNamesAndItsDateFormat)
{
  TAxisPageWindow w;
  TFormTeeAxis& p = *w.page;
  TChartAxis& bottom = w.chart->BottomAxis();
  const double day = EncodeDate({2026, 3, 4});
  // Date-time x values make the bottom axis show dates: 0.25 of a day is 06:00:00, day + 0.5 is
  // that date at noon, and an increment of 1 is one whole day, named "One Day".
  w.line->XValues().SetDateTime(true);
  bottom.SetMinMax(0.25, day + 0.5);
  bottom.SetIncrement(1);
  ClickItem(*p.RGWhich, 3);
  EXPECT_EQ(p.LAxisIncre->text(), "One Day");
  EXPECT_EQ(p.LAxisMin->text(), "06:00:00");  // below one day: the time only
  EXPECT_EQ(p.LAxisMax->text(), DateText(day) + " 12:00:00");

  // The increment dialog opens on the exact step; a custom increment of days and time is taken.
  platform::ModalScript script;
  script.Act([](platform::Form& form) {
    auto& d = dynamic_cast<TAxisIncrement&>(form);
    EXPECT_EQ(d.CBSteps->currentText(), "One Day");
    // With the second radio item chosen, the custom text "1 12:00:00" is read as days then a time:
    // 1 + 12/24 = 1.5. Not being a named step, it leaves ExactDateTime off.
    ClickItem(*d.RadioGroup1, 1);
    Retype(*d.ECustom, "1 12:00:00");
    Click(*d.BitBtn1);
  });
  Click(*p.BIncre);
  EXPECT_EQ(bottom.Increment(), 1.5);
  EXPECT_FALSE(bottom.ExactDateTime());
  EXPECT_EQ(p.LAxisIncre->text(), "1 12:00:00");

  w.SelectTab(kLabels);
  // On a date-time axis the same edit holds the date-time format, and a pasted format goes to
  // DateTimeFormat rather than to the values format.
  EXPECT_EQ(p.LabelAxisFormat->text(), "DateTime For&mat:");
  EXPECT_EQ(p.EValuesFormat->text(), DateOrTimeFormat(day));
  TAxisPageWindow::Paste(*p.EValuesFormat, "dd/mm hh:nn");
  EXPECT_EQ(bottom.DateTimeFormat(), "dd/mm hh:nn");
}

TEST(AxisPage, ThePenButtonsEditTheAxisPens)
{
  TAxisPageWindow w;
  TFormTeeAxis& p = *w.page;
  w.SelectTab(kTicks);
  platform::ModalScript script;
  // Two steps for two dialogs in order: the axis pen's dialog takes width 3 with OK, and the grid
  // pen's dialog has its visible box toggled and then cancelled, so the grid keeps its visibility.
  script
      .Act([](platform::Form& form) {
        auto& d = dynamic_cast<TPenDialog&>(form);
        Retype(*d.SEWidth, "3");
        Click(*d.OkButton);
      })
      .Act([](platform::Form& form) {
        auto& d = dynamic_cast<TPenDialog&>(form);
        ClickMark(*d.CBVisible);
        Click(*d.CancelButton);
      });
  Click(*p.BAxisPen);
  EXPECT_EQ(w.chart->LeftAxis().Axis().Width(), 3);
  Click(*p.BAxisGrid);
  EXPECT_TRUE(w.chart->LeftAxis().Grid().Visible());
}

TEST(AxisPage, HidingTheAxisTakesItOffTheScreen)
{
  TAxisPageWindow w;
  TFormTeeAxis& p = *w.page;
  // Counts pixels with a gray level below 64 in the leftmost 60 columns of the grabbed chart.
  const auto darkPixels = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < 60; ++x)  // left of the plot: the left axis' labels and line
        count += qGray(image.pixel(x, y)) < 64;
    return count;
  };
  const int shown = darkPixels(w.ShownChart());
  // Over 100 dark pixels show the axis reached the screen; after hiding, fewer than a quarter of
  // that count may remain.
  ASSERT_GT(shown, 100);
  ClickMark(*p.CBVisible);
  EXPECT_FALSE(w.chart->LeftAxis().Visible());
  EXPECT_LT(darkPixels(w.ShownChart()), shown / 4);
  // CBShow switches every axis through the chart, not just the edited one.
  ClickMark(*p.CBShow);
  EXPECT_FALSE(w.chart->AxisVisible());
}

}  // namespace axis_page_test
}  // namespace chart

// The Axis page's minimum and maximum edits: a limit that does not read, lies beyond what an axis
// takes or is not on its side of the other end is refused with a message naming the field, however
// the edit is left, and the axis keeps its range.
#include "PlotFixture.h"

#include "plotui/properties/AxisLimit.h"
#include "plotui/properties/AxisPage.h"
#include "plotui/properties/GraphProperties.h"
#include "plotui/PlotProperties.h"

#include "plot/graph/Graph.h"

#include "platform/ModalRun.h"
#include "platform/PageControl.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace plotui::test {
namespace {

using testing_support::Click;
using testing_support::PressKey;

// The four ways an edit can be left. The first test picks one by the running row number, so their
// order decides which case meets which way of leaving.
enum class TLeave { Tab, Enter, Apply, Close };

// Both axes with manual limits 0 and 10.
struct TRangeFixture : TPlotFixture {
  // Both ends are made manual before they are set, so the values 0 and 10 stand as the axis
  // limits. The redraw fixes Graph->Range, which the tests compare after a refused edit.
  TRangeFixture()
  {
    AddSeries("a", plot::kStyleLine, platform::clBlue, {{1, 2}, {5, 8}});
    for (TPlotAxis* axis : {chart->XAxis.get(), chart->YAxis.get()}) {
      axis->SetAutoMin(false);
      axis->SetAutoMax(false);
      axis->SetMinimum(0);
      axis->SetMaximum(10);
    }
    chart->SetLiveUpdate(false);
    chart->Redraw();
  }
};

// Clears the edit with select-all and Delete, then types key by key, so the edit receives the text
// as user input rather than through setText.
void Type(QLineEdit& edit, const QString& text)
{
  edit.setFocus();
  edit.selectAll();
  PressKey(edit, Qt::Key_Delete);
  testing_support::TypeText(edit, text);
}

// Tab and Enter leave the edit itself, while Apply and Close are clicks on the dialog's buttons
// that take focus away from it.
void LeaveBy(TLeave leave, QLineEdit& edit, TfmGraphProperties& d)
{
  switch (leave) {
  case TLeave::Tab: PressKey(edit, Qt::Key_Tab); break;
  case TLeave::Enter: testing_support::PressEnter(edit); break;
  case TLeave::Apply: Click(*d.btApply); break;
  case TLeave::Close: Click(*d.btClose); break;
  }
}

TEST(AxisLimits, RefusedWithAMessageNamingTheFieldAndTheAxisKeepsItsRange)
{
  // Each row gives the field, the typed text and the end of the refusal that follows the field's
  // name. The fixture's limits 0 and 10 supply the equal and crossed cases, and "1E5000" lies
  // beyond the range of a double.
  const struct {
    bool minimum;
    const char* typed;
    const char* why;  // after "The X axis minimum" (maximum)
  } cases[] = {
      {true, "10", " must be below the maximum, 10."},         // min = max
      {true, "20", " must be below the maximum, 10."},         // min > max
      {false, "0", " must be above the minimum, 0."},          // max = min
      {false, "-5", " must be above the minimum, 0."},         // max < min
      {true, "1E5000", " must be a number from -1E30 to 1E30."},
      {false, "-1E31", " must be a number from -1E30 to 1E30."},
      {true, "", " is empty: type a number."},
      {false, "", " is empty: type a number."},
      {true, "abc", " \"abc\" is not a number."},
      {false, "1,5", " \"1,5\" is not a number."},
  };
  const TLeave leaves[] = {TLeave::Tab, TLeave::Enter, TLeave::Apply, TLeave::Close};
  int row = 0;
  // 2 axes times 10 cases gives 20 runs. The leave cycles with row % 4, and since 10 is not a
  // multiple of 4 the Y pass shifts: its first case is row 10, so it is left by Apply instead of
  // Tab.
  for (const bool isX : {true, false})
    for (const auto& c : cases) {
      const TLeave leave = leaves[row++ % 4];
      // A new fixture for each run, so a limit that was wrongly taken cannot carry over into the
      // next case.
      TRangeFixture f;
      const plot::TFloatRect range = f.chart->Graph->Range;
      TPlotAxis& axis = isX ? *f.chart->XAxis : *f.chart->YAxis;
      // For example "The Y axis maximum". The expected message is this text followed by the case's
      // ending.
      const QString field = QStringLiteral("The %1 axis %2").arg(isX ? "X" : "Y", c.minimum ? "minimum" : "maximum");
      const std::string label = field.toStdString() + " " + c.typed + " leave " + std::to_string(int(leave));
      // The script runs the action on the properties dialog, then answers the refusal box with OK.
      // A StepsLeft() of 0 afterwards shows the message was raised.
      platform::ModalScript script;
      script
          .Act([&](platform::Form& form) {
            auto& d = dynamic_cast<TfmGraphProperties&>(form);
            // The Y axis group is reached through GroupBox3.
            TAxisGroup& group = isX ? *d.Axes->gbXAxis : *d.Axes->GroupBox3;
            QLineEdit& edit = *(c.minimum ? group.edMin : group.edMax);
            Type(edit, QString::fromLatin1(c.typed));
            EXPECT_EQ(edit.text(), QString::fromLatin1(c.typed)) << label;
            LeaveBy(leave, edit, d);
            // After Close the dialog is gone, so the in-dialog checks are skipped. The checks
            // after ShowProperties still cover this path.
            if (leave == TLeave::Close)
              return;
            // A refused edit shows the axis's old limit again and keeps the focus.
            EXPECT_EQ(edit.text(), c.minimum ? "0" : "10") << label;
            EXPECT_EQ(d.focusWidget(), &edit) << label;
            EXPECT_EQ(axis.GetMinimum(), 0) << label;
            EXPECT_EQ(axis.GetMaximum(), 10) << label;
            EXPECT_EQ(f.chart->Graph->Range, range) << label;
            Click(*d.btClose);
          })
          .ExpectMessage(field + QString::fromLatin1(c.why), platform::mrOk);
      // Runs the dialog modally. The script's steps are played while it is open.
      f.chart->ShowProperties();
      EXPECT_EQ(script.StepsLeft(), 0) << label;
      // Repeated after the dialog has closed, so every way of leaving, Close included, is shown
      // not to change the axis.
      EXPECT_EQ(axis.GetMinimum(), 0) << label;
      EXPECT_EQ(axis.GetMaximum(), 10) << label;
      EXPECT_EQ(f.chart->Graph->Range, range) << label;
    }
}

// 1E-20 is above the minimum 0 and well inside the allowed range, so it is accepted. Close alone
// also commits the pending edit.
TEST(AxisLimits, AnOrderedPairIsTakenWhicheverWayTheEditIsLeft)
{
  const TLeave leaves[] = {TLeave::Tab, TLeave::Enter, TLeave::Apply, TLeave::Close};
  for (const TLeave leave : leaves) {
    TRangeFixture f;
    platform::ModalScript script;
    script.Act([&](platform::Form& form) {
      auto& d = dynamic_cast<TfmGraphProperties&>(form);
      TAxisGroup& y = *d.Axes->GroupBox3;
      Type(*y.edMax, "1E-20");
      // Typing alone changes nothing yet.
      EXPECT_EQ(f.chart->YAxis->GetMaximum(), 10);
      EXPECT_TRUE(d.btApply->isEnabled());
      LeaveBy(leave, *y.edMax, d);
      // The Close leave has already shut the dialog.
      if (leave != TLeave::Close)
        Click(*d.btClose);
    });
    f.chart->ShowProperties();
    EXPECT_EQ(f.chart->YAxis->GetMaximum(), 1e-20) << int(leave);
    EXPECT_EQ(f.chart->YAxis->GetMinimum(), 0) << int(leave);
  }
}

// Axes2's group sits on the page selected as tsAxis2, and its refusal names "The second X axis".
// Automatic limits are switched off, so Range2.Left stays fixed and can be compared.
TEST(AxisLimits, TheSecondAxesAreNamedAsSuch)
{
  TRangeFixture f;
  f.chart->XAxis2->SetAutoMin(false);
  f.chart->XAxis2->SetAutoMax(false);
  f.chart->Redraw();
  const double low = f.chart->Graph->Range2.Left;
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        auto& d = dynamic_cast<TfmGraphProperties&>(form);
        ASSERT_TRUE(d.pcProperties->SelectPage(QStringLiteral("tsAxis2")));
        Type(*d.Axes2->gbXAxis->edMin, "x");
        PressKey(*d.Axes2->gbXAxis->edMin, Qt::Key_Tab);
        Click(*d.btClose);
      })
      .ExpectMessage("The second X axis minimum \"x\" is not a number.", platform::mrOk);
  f.chart->ShowProperties();
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(f.chart->Graph->Range2.Left, low);
}

// Leading and trailing spaces, a plus sign and a leading point read. An unfinished exponent, a
// lone sign, inf, nan, trailing text, the underflowing 1E-5000, a doubled sign and a doubled point
// do not. The refusal puts "The" before the name that is passed in.
TEST(AxisLimits, OnlyAWholeFiniteNumberReads)
{
  const struct {
    const char* typed;
    bool taken;
    double value;
  } cases[] = {{"5", true, 5},      {" 2.5 ", true, 2.5}, {"+3", true, 3},   {"-1e2", true, -100},
               {"1E30", true, 1e30}, {".5", true, 0.5},    {"1e", false, 0}, {"-", false, 0},
               {"inf", false, 0},    {"nan", false, 0},    {"5x", false, 0}, {"1E-5000", false, 0},
               {"+-1", false, 0},    {"2..5", false, 0}};
  for (const auto& c : cases) {
    const TAxisLimitReading r = ReadAxisLimit(QString::fromLatin1(c.typed), {QStringLiteral("X axis minimum"), true,
                                                                             false, 1e31});
    EXPECT_EQ(r.Accepted, c.taken) << c.typed;
    if (c.taken) {
      EXPECT_EQ(r.Value, c.value) << c.typed;
    } else {
      EXPECT_TRUE(r.Refusal.startsWith("The X axis minimum")) << c.typed;
    }
  }
}

}  // namespace
}  // namespace plotui::test

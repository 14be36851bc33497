// The Titles page with "Live update" off: every edit is pending until Apply, which it enables.
#include "PlotFixture.h"

#include "plotui/properties/GraphProperties.h"
#include "plotui/PlotProperties.h"
#include "plotui/properties/TitlesPage.h"

#include "platform/ModalRun.h"
#include "platform/PageControl.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace plotui::test {
namespace {

using testing_support::Click;
using testing_support::PressKey;

// The five kinds of edit, in the order the test walks them. The numeric value also tags failure
// messages.
enum class TTitleControl { Lines, Alignment, Visible, Font, Shadow };

// The parts of a title an edit can change, taken before and after to see which one moved.
struct TTitleValues {
  QString text;
  int alignment, style, fontSize;
  bool visible;
};

TTitleValues ValuesOf(const TPlotTitles& t)
{
  return {t.Text(), int(t.Alignment()), int(t.Style()), t.Font().Size(), t.Visible()};
}

// A grab of the chart's image widget, used to see that Apply changes what is drawn.
QImage Screen(TPlotFixture& f) { return f.chart->Image->grab().toImage(); }

// Makes the edit the way a user does, on the title's or the foot's controls.
void Edit(TTitlesPage& page, bool title, TTitleControl control)
{
  switch (control) {
  case TTitleControl::Lines: {
    // Ctrl+A selects the memo's text before typing, so the typed word replaces what the memo
    // showed.
    QPlainTextEdit& memo = *(title ? page.mmTitle : page.mmFoot);
    memo.setFocus();
    PressKey(memo, Qt::Key_A, Qt::ControlModifier);
    testing_support::TypeText(memo, QStringLiteral("Typed"));
    break;
  }
  // Down moves the combo box to another entry, so the value differs from before.
  case TTitleControl::Alignment: PressKey(*(title ? page.cbTitleAlignment : page.cbFootAlignment), Qt::Key_Down); break;
  case TTitleControl::Visible: {
    QCheckBox& box = *(title ? page.chTitleVisible : page.chFootVisible);
    // Clicks near the check box's left edge at mid-height to toggle it.
    testing_support::ClickAt(box, QPointF(8, box.height() / 2.0));
    break;
  }
  case TTitleControl::Font: Click(*(title ? page.btTitleFont : page.btFootVisible)); break;
  case TTitleControl::Shadow: PressKey(*(title ? page.cbTitleStyle : page.cbFootStyle), Qt::Key_Down); break;
  }
}

TEST(TitlesPage, EveryEditEnablesApplyAndApplyDrawsIt)
{
  const TTitleControl controls[] = {TTitleControl::Lines, TTitleControl::Alignment, TTitleControl::Visible,
                                    TTitleControl::Font, TTitleControl::Shadow};
  // Each control is tried on the title and then on the foot, every time in a fresh fixture.
  for (const bool title : {true, false})
    for (const TTitleControl control : controls) {
      const int at = int(control);
      TPlotFixture f;
      f.chart->Title->SetText(QStringLiteral("Title line#"));
      f.chart->Foot->SetText(QStringLiteral("Foot line#"));
      // With live update off, edits wait for Apply instead of redrawing the chart.
      f.chart->SetLiveUpdate(false);
      f.chart->Redraw();
      const TPlotTitles& titles = title ? *f.chart->Title : *f.chart->Foot;
      const TTitleValues before = ValuesOf(titles);
      const QImage screenBefore = Screen(f);
      platform::ModalScript script;
      // The action runs inside the properties dialog once ShowProperties opens it. ShowProperties
      // returns only after the action clicks Close.
      script.Act([&](platform::Form& form) {
        auto& d = dynamic_cast<TfmGraphProperties&>(form);
        ASSERT_TRUE(d.pcProperties->SelectPage(QStringLiteral("tsTitles")));
        EXPECT_FALSE(d.btApply->isEnabled());
        Edit(*d.Titles, title, control);
        EXPECT_TRUE(d.btApply->isEnabled()) << title << at;
        // Counting paints from zero checks that Apply repaints the chart exactly once.
        f.paints = 0;
        Click(*d.btApply);
        EXPECT_EQ(f.paints, 1) << title << at;
        EXPECT_FALSE(d.btApply->isEnabled()) << title << at;
        EXPECT_NE(Screen(f), screenBefore) << title << at;
        Click(*d.btClose);
      });
      // The font button opens a font dialog, which the script answers with a 20-point font.
      if (control == TTitleControl::Font)
        script.PickFont(QFont(QStringLiteral("Liberation Sans"), 20));
      f.chart->ShowProperties();
      EXPECT_EQ(script.StepsLeft(), 0);
      const TTitleValues after = ValuesOf(titles);
      switch (control) {
      case TTitleControl::Lines: EXPECT_EQ(after.text, "Typed#") << title; break;
      case TTitleControl::Alignment: EXPECT_NE(after.alignment, before.alignment) << title; break;
      case TTitleControl::Visible: EXPECT_NE(after.visible, before.visible) << title; break;
      case TTitleControl::Font: EXPECT_EQ(after.fontSize, 20) << title; break;
      case TTitleControl::Shadow: EXPECT_NE(after.style, before.style) << title; break;
      }
    }
}

}  // namespace
}  // namespace plotui::test

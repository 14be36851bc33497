// The Operations page of the properties dialog, driven through its controls: derivatives, fits
// and the arithmetic of two series, with the series they make.
#include "PlotFixture.h"

#include "plotui/properties/GraphProperties.h"
#include "plotui/properties/OperationsPage.h"
#include "plotui/properties/SeriesPage.h"
#include "plotui/series/FitSeries.h"

#include "platform/CheckListBox.h"
#include "platform/ListBox.h"
#include "platform/ModalRun.h"
#include "platform/PageControl.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace plotui::test {
namespace operations_page_test {

using testing_support::Click;
using TPoints = std::vector<std::pair<double, double>>;

// The dynamic_cast on a reference throws std::bad_cast if the modal form is not the properties
// dialog, so a wrong window fails the test at once instead of being driven blindly.
TfmGraphProperties& Dialog(platform::Form& form) { return dynamic_cast<TfmGraphProperties&>(form); }

// Clicks the centre of the row's on-screen rectangle, so the list selects it through its own mouse
// handling, as a user's click would; the row is expected to exist.
void ClickRow(QListWidget& list, int row)
{
  // The click goes to the viewport because that is the widget of a scrolling list that receives
  // mouse events.
  testing_support::ClickAt(*list.viewport(), list.visualItemRect(list.item(row)).center());
}

// Returns the first row whose text matches exactly, or -1 when none does; the deletion test relies
// on -1 to show that a series has left the list.
int RowOf(const QListWidget& list, const QString& name)
{
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i)->text() == name)
      return i;
  return -1;
}

// Copies the series' points into (x, y) pairs so that a whole series compares with one EXPECT_EQ;
// the comparison is exact, so expected values must be exactly representable results such as 1.0 /
// 3.
TPoints PointsOf(TSeries& series)
{
  TPoints points;
  for (int i = 0; i < series.GetCount(); ++i) {
    const plot::TFloatPoint p = series.GetPoint(i);
    points.emplace_back(p.X, p.Y);
  }
  return points;
}

// Yields nullptr when the graph has no layer of that name or the layer is not a TSeries; tests use
// the null result to show that a series was removed or never made.
TSeries* Layer(TPlotFixture& f, const QString& name)
{
  return dynamic_cast<TSeries*>(f.chart->Graph->FindLayer(name));
}

// Runs the dialog on the Operations page; the action ends with Close. The message boxes it opens
// are answered with OK.
void OnOperationsPage(TPlotFixture& f, const std::function<void(TfmGraphProperties&, TOperationsPage&)>& act,
                      const QStringList& messages = {})
{
  // The steps are queued before ShowProperties opens the dialog and are played as its modals
  // appear.
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    TfmGraphProperties& d = Dialog(form);
    // The tab must be visible before the page is selected by its object name; SelectPage returns
    // false when no page has that name.
    EXPECT_TRUE(d.tsOperations->TabVisible());
    EXPECT_TRUE(d.pcProperties->SelectPage(QStringLiteral("tsOperations")));
    act(d, *d.Operations);
    // Close ends the dialog, so ShowProperties returns and the assertions after it see the graph
    // as the act left it.
    Click(*d.btClose);
  });
  // Queued after the act, these steps answer, in order, the message boxes that the act's clicks
  // open while the dialog is still up.
  for (const QString& message : messages)
    script.ExpectMessage(message, platform::mrOk);
  f.chart->ShowProperties();
  // Zero steps left shows that the act ran and that every expected message box appeared.
  EXPECT_EQ(script.StepsLeft(), 0);
}

// Selecting a row and then SpeedButton7 makes it the first operand, and SpeedButton8 the second;
// each button takes the row selected at that moment, so the clicks must alternate like this.
void ChooseOperands(TOperationsPage& page, const QString& first, const QString& second)
{
  ClickRow(*page.tbSeries, RowOf(*page.tbSeries, first));
  Click(*page.SpeedButton7);
  ClickRow(*page.tbSeries, RowOf(*page.tbSeries, second));
  Click(*page.SpeedButton8);
}

// Ctrl+A selects the text already in the field, so the typed degree replaces it instead of being
// appended to it.
void TypeDegree(TOperationsPage& page, const QString& degree)
{
  page.edDegree->setFocus();
  testing_support::PressKey(*page.edDegree, Qt::Key_A, Qt::ControlModifier);
  testing_support::TypeText(*page.edDegree, degree);
}

// A = (0,1),(1,2),(2,3) and B = (0,2),(1,0),(2,1); C, a flat line far to the right, widens the
// plotted range so that places beyond B are no end of it.
struct TOperandsFixture : TPlotFixture {
  TOperandsFixture()
  {
    AddSeries("A", plot::kStyleLine, platform::clRed, {{0, 1}, {1, 2}, {2, 3}}, true);
    AddSeries("B", plot::kStyleLine, platform::clGreen, {{0, 2}, {1, 0}, {2, 1}}, true);
    AddSeries("C", plot::kStyleLine, platform::clBlue, {{-20, 0}, {40, 0}}, true);
    // Live update makes every change repaint at once; Redraw draws a first time with all three
    // series in place.
    chart->SetLiveUpdate(true);
    chart->Redraw();
  }
};

// Each case gets a fresh fixture. Worked values: A+B at x=0 is 1+2=3, A-B at x=1 is 2-0=2, and B/A
// at x=2 is 1/3, each taken at the X of the first operand.
TEST(OperationsPage, ArithmeticMakesALegendedSeriesAtThePointsOfTheFirst)
{
  const struct {
    const char* first;
    const char* second;
    const char* button;
    const char* name;
    TPoints points;
  } cases[] = {
      {"A", "B", "sbAdd", "A+B", {{0, 3}, {1, 2}, {2, 4}}},
      {"A", "B", "sbSubtract", "A-B", {{0, -1}, {1, 2}, {2, 2}}},
      {"A", "B", "sbMultiply", "AxB", {{0, 2}, {1, 0}, {2, 3}}},
      {"A", "A", "sbAdd", "A+A", {{0, 2}, {1, 4}, {2, 6}}},
      {"B", "A", "sbDivide", "B/A", {{0, 2}, {1, 0}, {2, 1.0 / 3}}},
  };
  for (const auto& c : cases) {
    TOperandsFixture f;
    OnOperationsPage(f, [&](TfmGraphProperties& d, TOperationsPage& page) {
      // The operator buttons stay disabled until both operands are chosen.
      EXPECT_FALSE(page.sbAdd->isEnabled());
      ChooseOperands(page, c.first, c.second);
      EXPECT_EQ(page.edFirst->text(), c.first);
      EXPECT_EQ(page.edSecond->text(), c.second);
      // The operator button is looked up by object name among the dialog's children, so the case
      // table can name it as text.
      Click(*d.findChild<QToolButton*>(QLatin1String(c.button)));
    });
    TSeries* result = Layer(f, c.name);
    ASSERT_NE(result, nullptr) << c.name;
    EXPECT_EQ(PointsOf(*result), c.points) << c.name;
    EXPECT_EQ(result->GetStyle(), plot::kStyleLine) << c.name;
    // The result is added as the last layer.
    EXPECT_EQ(f.chart->Graph->IndexOfLayer(result), f.chart->Graph->GetLayerCount() - 1) << c.name;
    // A non-negative legend index means the result received a legend entry.
    EXPECT_GE(f.chart->Graph->Legend->IndexOfSeries(result), 0) << c.name;
  }
}

TEST(OperationsPage, PlacesWhereTheSecondHasNoValueAreLeftOut)
{
  // A reaches x = 10, beyond B's 0..2 and mid-range: B's missing-value mark is no operand.
  TOperandsFixture f;
  f.AddSeries("D", plot::kStyleLine, platform::clMaroon, {{0, 1}, {1, 2}, {10, 3}}, true);
  f.chart->Redraw();
  OnOperationsPage(f, [&](TfmGraphProperties&, TOperationsPage& page) {
    ChooseOperands(page, "D", "B");
    Click(*page.sbAdd);
    Click(*page.sbMultiply);
  });
  // D has points at x = 0, 1 and 10, and B has no value at 10, so only 1+2=3 and 2+0=2 remain for
  // the sum, and 1·2=2 and 2·0=0 for the product.
  EXPECT_EQ(PointsOf(*Layer(f, "D+B")), (TPoints{{0, 3}, {1, 2}}));
  EXPECT_EQ(PointsOf(*Layer(f, "DxB")), (TPoints{{0, 2}, {1, 0}}));
}

// With B = (0,2),(1,0),(2,1), A/B gives 1/2=0.5 at x=0 and 3/1=3 at x=2, and x=1 is skipped. With
// zeros at x=0 and x=1, two points are skipped and the message gives the count instead of the
// singular form.
TEST(OperationsPage, DivisionByZeroWarnsOnceWithTheCount)
{
  const struct {
    TPoints divisor;
    const char* warning;
    TPoints points;
  } cases[] = {
      {{{0, 2}, {1, 0}, {2, 1}}, "Devision by zero. Point ignored.", {{0, 0.5}, {2, 3}}},
      {{{0, 0}, {1, 0}, {2, 1}}, "Devision by zero. 2 points ignored.", {{2, 3}}},
  };
  for (const auto& c : cases) {
    TOperandsFixture f;
    TSeries& divisor = *Layer(f, "B");
    // B is cleared and refilled in place, so its layer and legend entry stay while its values
    // change to the divisor of the case.
    divisor.Clear();
    for (const auto& [x, y] : c.divisor)
      divisor.AddPoint(x, y, 0, {});
    OnOperationsPage(f, [&](TfmGraphProperties&, TOperationsPage& page) {
      ChooseOperands(page, "A", "B");
      Click(*page.sbDivide);
    }, {c.warning});
    ASSERT_NE(Layer(f, "A/B"), nullptr) << c.warning;
    EXPECT_EQ(PointsOf(*Layer(f, "A/B")), c.points) << c.warning;
  }
}

// Slopes are placed at the midpoint of each pair of neighbouring points. For example, (0,0)-(1,1)
// gives (0.5, 1), the pair at x=1 is skipped, and (1,2)-(2,4) gives (1.5, 2); a single point has
// no pair and yields an empty series.
TEST(OperationsPage, DerivativeIsTheFirstLayerAndSkipsPairsOfEqualX)
{
  const struct {
    TPoints points;
    TPoints slopes;
  } cases[] = {
      {{{0, 0}, {1, 1}, {1, 2}, {2, 4}}, {{0.5, 1}, {1.5, 2}}},
      {{{3, 5}}, {}},
      {{{0, 0}, {2, 1}, {3, -1}}, {{1, 0.5}, {2.5, -2}}},
  };
  for (const auto& c : cases) {
    TPlotFixture f;
    // Series "a" is the first layer, so an index of 0 for the derivative shows that it is inserted
    // ahead of the existing layers, unlike arithmetic results, which go last.
    f.AddSeries("a", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}});
    TSeries& s = f.AddSeries("s", plot::kStyleLineAndPoint, platform::clGreen, {}, true);
    for (const auto& [x, y] : c.points)
      s.AddPoint(x, y, 0, {});
    OnOperationsPage(f, [&](TfmGraphProperties&, TOperationsPage& page) {
      // The derivative button stays disabled until a series row is selected.
      EXPECT_FALSE(page.btDeriv2->isEnabled());
      ClickRow(*page.tbSeries, RowOf(*page.tbSeries, "s"));
      EXPECT_TRUE(page.btDeriv2->isEnabled());
      Click(*page.btDeriv2);
    });
    TSeries* derivative = Layer(f, "s'");
    ASSERT_NE(derivative, nullptr);
    EXPECT_EQ(f.chart->Graph->IndexOfLayer(derivative), 0);
    EXPECT_EQ(PointsOf(*derivative), c.slopes);
    EXPECT_GE(f.chart->Graph->Legend->IndexOfSeries(derivative), 0);
  }
}

// The data lie exactly on y = 1 + 2x, so the degree-1 least-squares fit must reproduce that line,
// within 1e-13, at all 200 points, which run from the first X (0) to the last (2).
TEST(OperationsPage, FitAddsTwoHundredPointsOfTheLeastSquaresPolynomial)
{
  TPlotFixture f;
  f.AddSeries("s", plot::kStyleLine, platform::clRed, {{0, 1}, {1, 3}, {2, 5}}, true);
  OnOperationsPage(f, [&](TfmGraphProperties&, TOperationsPage& page) {
    // Row 0 is the only series in the list.
    ClickRow(*page.tbSeries, 0);
    TypeDegree(page, "1");
    Click(*page.btFit);
  });
  auto* fit = dynamic_cast<TFitSeries*>(Layer(f, "sFit1"));
  ASSERT_NE(fit, nullptr);
  EXPECT_EQ(f.chart->Graph->IndexOfLayer(fit), f.chart->Graph->GetLayerCount() - 1);
  EXPECT_GE(f.chart->Graph->Legend->IndexOfSeries(fit), 0);
  ASSERT_EQ(fit->GetCount(), 200);
  for (int i = 0; i < 200; ++i) {
    const plot::TFloatPoint p = fit->GetPoint(i);
    EXPECT_NEAR(p.Y, 1 + 2 * p.X, 1e-13) << i;
  }
  EXPECT_EQ(fit->GetPoint(0).X, 0);
  EXPECT_EQ(fit->GetPoint(199).X, 2);
}

// Cases: 3 different X cannot fix degree 3, four points all at x=1 cannot fix degree 1, and
// degrees 0 and 41 fall outside 1..40. Each case shows its message and leaves exactly one layer
// and one legend entry.
TEST(OperationsPage, AFitWithTooFewDifferentXWarnsAndAddsNothing)
{
  const struct {
    TPoints points;
    const char* degree;
    const char* message;
  } cases[] = {
      {{{0, 1}, {1, 3}, {2, 5}}, "3", "The series has too few different X values for a polynomial of degree 3."},
      {{{1, 1}, {1, 3}, {1, 5}, {1, 0}}, "1", "The series has too few different X values for a polynomial of degree 1."},
      {{{0, 1}, {1, 2}}, "0", "Polynomial degree must be in the range [1..40]"},
      {{{0, 1}, {1, 2}}, "41", "Polynomial degree must be in the range [1..40]"},
  };
  for (const auto& c : cases) {
    TPlotFixture f;
    TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed, {}, true);
    for (const auto& [x, y] : c.points)
      s.AddPoint(x, y, 0, {});
    OnOperationsPage(f, [&](TfmGraphProperties&, TOperationsPage& page) {
      ClickRow(*page.tbSeries, 0);
      TypeDegree(page, c.degree);
      Click(*page.btFit);
    }, {c.message});
    EXPECT_EQ(f.chart->Graph->GetLayerCount(), 1) << c.degree;
    EXPECT_EQ(f.chart->Graph->Legend->GetCount(), 1) << c.degree;
  }
}

// 100 different X in two clusters: degree 12 is refused for its conditioning, which the message names
// with the condition number, not for too few different X.
TEST(OperationsPage, AnIllConditionedFitNamesItsCauseAndAddsNothing)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed, {}, true);
  // The first 90 X are spread over [0, 0.001] in steps of 0.001/89 (i=89 gives 0.001), and the
  // last 10 over [0.999, 1.0] in steps of 0.001/9 (i=99 gives 1.0).
  for (int i = 0; i < 100; ++i) {
    const double x = i < 90 ? i * 1e-3 / 89 : 0.999 + (i - 90) * 0.001 / 9;
    s.AddPoint(x, 1 / (1 + x), 0, {});
  }
  TFitPolynomial polynomial;
  // The fit is run directly to get the condition number that the dialog prints, so the expected
  // message can be built with exactly the same text.
  const TFitOutcome outcome = FitPolynomial(s, 12, polynomial);
  ASSERT_EQ(outcome.Refusal, TFitRefusal::IllConditioned);
  const QString message = QStringLiteral("The X values of the series determine a polynomial of degree 12 too poorly to "
                                         "fit it: its condition number %1 leaves fewer than 6 significant digits. "
                                         "Choose a lower degree.")
                              .arg(QString::number(static_cast<double>(outcome.Condition), 'E', 1));
  // For these data the condition number is of the order of 10^18, which pins the magnitude of the
  // printed value.
  EXPECT_TRUE(message.contains(QStringLiteral("E+18"))) << message.toStdString();
  OnOperationsPage(f, [&](TfmGraphProperties&, TOperationsPage& page) {
    ClickRow(*page.tbSeries, 0);
    TypeDegree(page, "12");
    Click(*page.btFit);
  }, {message});
  EXPECT_EQ(f.chart->Graph->GetLayerCount(), 1);
  EXPECT_EQ(f.chart->Graph->Legend->GetCount(), 1);
}

// B is made the first operand and then deleted from the Series page while the dialog stays open.
TEST(OperationsPage, ASeriesDeletedOnTheSeriesPageLeavesTheListAndItsOperand)
{
  TOperandsFixture f;
  OnOperationsPage(f, [&](TfmGraphProperties& d, TOperationsPage& page) {
    ChooseOperands(page, "B", "A");
    ASSERT_TRUE(page.sbAdd->isEnabled());
    ASSERT_TRUE(d.pcProperties->SelectPage(QStringLiteral("tsSeries")));
    const int row = RowOf(*d.SeriesPage->clSeries, "B");
    // Clearing the selection first leaves B as the only selected series, so the delete removes
    // nothing else.
    d.SeriesPage->clSeries->clearSelection();
    d.SeriesPage->clSeries->SetSelected(row, true);
    Click(*d.SeriesPage->btSeriesDelete);
    ASSERT_TRUE(d.pcProperties->SelectPage(QStringLiteral("tsOperations")));
    // After returning to the page, B has left the list and A and C remain; the first operand and
    // its field are emptied, the second operand keeps A, and the operators are disabled because
    // one operand is missing.
    EXPECT_EQ(RowOf(*page.tbSeries, "B"), -1);
    EXPECT_EQ(page.tbSeries->count(), 2);
    EXPECT_EQ(page.FirstSeries, nullptr);
    EXPECT_EQ(page.edFirst->text(), "");
    EXPECT_EQ(page.edSecond->text(), "A");
    EXPECT_FALSE(page.sbAdd->isEnabled());
    // A new first operand brings the operators back.
    ChooseOperands(page, "C", "A");
    Click(*page.sbSubtract);
  }, {"Do you really want to delete series?"});
  EXPECT_EQ(Layer(f, "B"), nullptr);
  EXPECT_NE(Layer(f, "C-A"), nullptr);
}

// For both values of the switch, page 5 is stored as the last page shown. The dialog opens on
// Operations only when the switch is off, while the page's list is filled with A, B and C either
// way.
TEST(OperationsPage, ItsSwitchHidesItAndTheLastPageShownReturns)
{
  for (const bool disabled : {false, true}) {
    TOperandsFixture f;
    f.chart->PropertiesControl.DisabledOperationsTab = disabled;
    f.chart->LastPropertiesPage = 5;
    platform::ModalScript script;
    script.Act([&](platform::Form& form) {
      TfmGraphProperties& d = Dialog(form);
      EXPECT_EQ(d.tsOperations->TabVisible(), !disabled);
      EXPECT_EQ(d.pcProperties->ActivePage() == d.tsOperations, !disabled);
      EXPECT_EQ(d.Operations->tbSeries->count(), 3);
      Click(*d.btClose);
    });
    f.chart->ShowProperties();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
}

}  // namespace operations_page_test
}  // namespace plotui::test

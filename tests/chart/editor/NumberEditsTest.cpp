// The origin, "Other" value and shape corner edits take a number only once the text is one: text on the
// way to a number is ignored without a message and the value stays.

#include "chart/editor/forms/BarSeriesEditor.h"
#include "chart/editor/forms/ChartShapeEditor.h"
#include "chart/editor/forms/PieSeriesEditor.h"
#include "chart/series/BarSeries.h"
#include "chart/series/ChartShape.h"
#include "chart/series/PieSeries.h"
#include "platform/ModalRun.h"
#include "tests/chart/editor/FormOnChart.h"

#include <functional>
#include <utility>

namespace chart::testing {
namespace {

struct TypingCase {
  const char* typed;    // typed key by key after the edit is cleared
  double whilePartial;  // the value after the first key (the value before typing when it is no number)
  double typedValue;    // the value once all is typed
};

constexpr double kBefore = 3;

const TypingCase kTypingCases[] = {
    {"-5", kBefore, -5}, {"1e2", 1, 100}, {".5", kBefore, 0.5}, {"-.25", kBefore, -0.25}, {"2.5e-1", 2, 0.25},
};

// Types each case into the edit and checks the value read back after the first key and at the end.
void CheckTyping(QLineEdit& edit, const std::function<void(double)>& reset, const std::function<double()>& value)
{
  QStringList messages;  // message boxes shown meanwhile (none expected)
  platform::ModalScript noMessages([&messages](const QString& report) { messages << report; });
  for (const TypingCase& c : kTypingCases) {
    SCOPED_TRACE(c.typed);
    reset(kBefore);
    const QString typed = QString::fromLatin1(c.typed);
    Retype(edit, typed.left(1));
    EXPECT_EQ(value(), c.whilePartial);
    testing_support::TypeText(edit, typed.mid(1));
    EXPECT_EQ(value(), c.typedValue);
  }
  // Emptied or left unfinished, the edit keeps the last number it held ("1" of "1e").
  const std::pair<const char*, double> unfinished[] = {{"", kBefore}, {"-", kBefore}, {".", kBefore},
                                                       {"1e", 1},     {"-e", kBefore}, {"2e+", 2}};
  for (const auto& [text, kept] : unfinished) {
    reset(kBefore);
    Retype(edit, QString::fromLatin1(text));
    EXPECT_EQ(value(), kept) << text;
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST(NumberEditsTest, BarOriginTakesOnlyFinishedNumbers)
{
  TFormOnChart fixture;
  TBarSeries bars;
  bars.SetUseYOrigin(true);
  fixture.AddSeries(bars);
  auto& form = fixture.Open<TBarSeriesEditor>({&bars, nullptr});
  auto& edit = Find<QLineEdit>(form, "EYOrigin");
  ASSERT_TRUE(edit.isEnabled());
  CheckTyping(edit, [&](double v) { bars.SetYOrigin(v); }, [&] { return bars.YOrigin(); });
}

TEST(NumberEditsTest, PieOtherValueTakesOnlyFinishedNumbers)
{
  TFormOnChart fixture;
  TPieSeries pie;
  fixture.AddSeries(pie);
  auto& form = fixture.Open<TPieSeriesEditor>({&pie, nullptr});
  ChooseItem(Find<QComboBox>(form, "CBOther"), QStringLiteral("Below Value"));
  EXPECT_EQ(pie.OtherSlice().Style(), TPieOtherStyle::poBelowValue);
  auto& edit = Find<QLineEdit>(form, "EOtherValue");
  ASSERT_TRUE(edit.isEnabled());
  CheckTyping(edit, [&](double v) { pie.OtherSlice().SetValue(v); }, [&] { return pie.OtherSlice().Value(); });
}

TEST(NumberEditsTest, ShapeCornersTakeOnlyFinishedNumbers)
{
  TFormOnChart fixture;
  TChartShape shape;
  fixture.AddSeries(shape);
  auto& form = fixture.Open<TChartShapeEditor>({&shape, nullptr});
  struct Corner {
    const char* edit;
    void (TChartShape::*set)(double);
    double (TChartShape::*get)() const;
  };
  const Corner corners[] = {{"SEX0", &TChartShape::SetX0, &TChartShape::X0},
                            {"SEY0", &TChartShape::SetY0, &TChartShape::Y0},
                            {"SEX1", &TChartShape::SetX1, &TChartShape::X1},
                            {"SEY1", &TChartShape::SetY1, &TChartShape::Y1}};
  for (const Corner& corner : corners) {
    SCOPED_TRACE(corner.edit);
    CheckTyping(
        Find<QLineEdit>(form, corner.edit), [&](double v) { std::invoke(corner.set, shape, v); },
        [&] { return std::invoke(corner.get, shape); });
  }
}

TEST(NumberEditsTest, ShapeShowsItsCorners)
{
  TFormOnChart fixture;
  TChartShape shape;
  shape.SetX0(-1.5);
  shape.SetY0(2);
  shape.SetX1(30);
  shape.SetY1(4e-3);
  fixture.AddSeries(shape);
  auto& form = fixture.Open<TChartShapeEditor>({&shape, nullptr});
  EXPECT_EQ(Find<QLineEdit>(form, "SEX0").text(), "-1.5");
  EXPECT_EQ(Find<QLineEdit>(form, "SEY0").text(), "2");
  EXPECT_EQ(Find<QLineEdit>(form, "SEX1").text(), "30");
  EXPECT_EQ(Find<QLineEdit>(form, "SEY1").text(), "0.004");
  // Showing the corners changed none of them.
  EXPECT_EQ(shape.X0(), -1.5);
  EXPECT_EQ(shape.Y1(), 4e-3);
}

}  // namespace
}  // namespace chart::testing

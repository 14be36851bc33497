#include "ModeChangeFixture.h"

namespace app::testing {
namespace {

class ModeChangeAfterFailureTest : public ModeChangeTest {};

// A change of the way results are shown, made while the result line shows an error.
enum class Change { Hex, Bin, Fix, Eng, Sxg, DigitsUp, DigitsDown };

const char* Name(Change change)
{
  static const char* const names[] = {"hex", "bin", "Fix", "Eng", "Sxg", "digits up", "digits down"};
  return names[int(change)];
}

// After a failed calculation no change of base, notation or digits shows an earlier value as the failed
// line's result, in blue on the screen or on the tape: the line keeps its error (a base change calculates
// the line again and shows that error), and the tape takes no line pairing the failure with a value.
TEST_F(ModeChangeAfterFailureTest, AFailedLineKeepsItsErrorThroughEveryChangeOfForm)
{
  struct Failure {
    const char* earlier;  // a successful calculation before
    engine::Extended value;
    const char* failing;
  };
  const Failure failures[] = {
      {"7*6", 42, "1/0"}, {"1.5", 1.5L, "ln(0)"}, {"7", 7, "sqrt(-1)"}, {"2", 2, "(1+2"}, {"1E10", 1E10L, "1E10/0"},
  };
  const Change changes[] = {Change::Hex, Change::Bin, Change::Fix, Change::Eng, Change::Sxg, Change::DigitsUp,
                            Change::DigitsDown};
  Open();
  for (const Failure& failure : failures) {
    for (const Change change : changes) {
      SCOPED_TRACE(std::string(failure.failing) + " then " + Name(change));
      ClickItem(*window->rgBase, 0);
      ClickItem(*window->rgNotation, 0);
      Calculate(QString::fromLatin1(failure.earlier));
      ASSERT_TRUE(ResultIsBlue());
      Calculate(QString::fromLatin1(failure.failing));
      ASSERT_TRUE(ResultIsRed());
      const std::string error = Result().toStdString();
      const QStringList tapeBefore = TapeLines();
      switch (change) {
        case Change::Hex: ClickItem(*window->rgBase, 1); break;
        case Change::Bin: ClickItem(*window->rgBase, 2); break;
        case Change::Fix: ClickItem(*window->rgNotation, 1); break;
        case Change::Eng: ClickItem(*window->rgNotation, 2); break;
        case Change::Sxg: ClickItem(*window->rgNotation, 3); break;
        case Change::DigitsUp: window->udDigits->Click(platform::btNext); break;
        case Change::DigitsDown: window->udDigits->Click(platform::btPrev); break;
      }
      QApplication::processEvents();
      EXPECT_EQ(window->Edit1->text(), QString::fromLatin1(failure.failing));
      EXPECT_EQ(Result().toStdString(), error);
      EXPECT_TRUE(ResultIsRed());
      EXPECT_FALSE(ResultIsBlue());
      const auto [red, blue] = RedAndBluePixels();  // as the screen shows it
      EXPECT_GT(red, 0);
      EXPECT_EQ(blue, 0);
      EXPECT_TRUE(window->LastWasError());
      EXPECT_EQ(TapeLines().join(QLatin1Char('\n')).toStdString(), tapeBefore.join(QLatin1Char('\n')).toStdString());
      EXPECT_EQ(engine::LastResult, failure.value);  // "?" is still the earlier value
    }
  }
  // A successful line still shows its value anew and a base change still logs it.
  ClickItem(*window->rgBase, 0);
  ClickItem(*window->rgNotation, 0);
  Calculate(QStringLiteral("7*6"));
  ClickItem(*window->rgBase, 1);
  EXPECT_EQ(Result().toStdString(), "2A");
  EXPECT_TRUE(ResultIsBlue());
  const auto [red, blue] = RedAndBluePixels();
  EXPECT_EQ(red, 0);
  EXPECT_GT(blue, 0);
  EXPECT_EQ(TapeLines().value(0).toStdString(), "7*6 = 2A; Base=16");
  ClickItem(*window->rgBase, 0);
  EXPECT_EQ(TapeLines().value(0).toStdString(), "7*6 = 4.2E+1; Base=10");
  ClickItem(*window->rgNotation, 1);
  EXPECT_EQ(Result().toStdString(), "42.0");
  EXPECT_TRUE(ResultIsBlue());
}

// A line the new base cannot show: the base change shows that error, and the tape logs only the values the
// line has.
TEST_F(ModeChangeAfterFailureTest, ABaseThatCannotShowTheLineShowsTheErrorAndLogsNoValue)
{
  Open();
  Calculate(QStringLiteral("7*6"));
  Calculate(QStringLiteral("$FFFFFFFFF"));
  EXPECT_TRUE(ResultIsBlue());
  const std::string decimal = Result().toStdString();
  ClickItem(*window->rgBase, 1);  // hexadecimal cannot show the line's value
  EXPECT_TRUE(ResultIsRed());
  EXPECT_EQ(Result().toStdString(), "Overflow");
  for (const QString& line : TapeLines()) {
    EXPECT_FALSE(line.contains(QStringLiteral("Overflow"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("2A"))) << line.toStdString();
  }
  ClickItem(*window->rgBase, 0);
  EXPECT_TRUE(ResultIsBlue());
  EXPECT_EQ(Result().toStdString(), decimal);
  EXPECT_EQ(TapeLines().value(0).toStdString(), "$FFFFFFFFF = " + decimal + "; Base=10");
}

// In complex mode the complex form changes the same way.
TEST_F(ModeChangeAfterFailureTest, AFailedComplexLineKeepsItsErrorThroughAChangeOfComplexForm)
{
  Open();
  window->ShowComplexHelp = false;
  ClickItem(*window->rgReal, 1);
  ASSERT_TRUE(window->ComplexMode);
  Calculate(QStringLiteral("comp(1,2)"));
  Calculate(QStringLiteral("comp(1,0)/comp(0,0)"));
  const QString error = Result();
  ASSERT_TRUE(ResultIsRed());
  const QStringList tapeBefore = TapeLines();
  for (const int form : {0, 1}) {
    SCOPED_TRACE(form);
    ClickItem(*window->rgComplexForm, form);
    EXPECT_EQ(Result().toStdString(), error.toStdString());
    EXPECT_TRUE(ResultIsRed());
    EXPECT_EQ(TapeLines().join(QLatin1Char('\n')).toStdString(), tapeBefore.join(QLatin1Char('\n')).toStdString());
  }
  for (const int notation : {1, 2, 0}) {
    SCOPED_TRACE(notation);
    ClickItem(*window->rgNotation, notation);
    EXPECT_EQ(Result().toStdString(), error.toStdString());
    EXPECT_TRUE(ResultIsRed());
  }
  Calculate(QStringLiteral("comp(1,2)"));
  ClickItem(*window->rgComplexForm, 0);
  EXPECT_TRUE(ResultIsBlue());
  EXPECT_EQ(TapeLines().value(0).toStdString(), "comp(1,2) = " + Result().toStdString());
}

}  // namespace
}  // namespace app::testing

#include "ModeChangeFixture.h"

#include "engine/evaluator/Modes.h"
#include "engine/state/StateView.h"
#include "engine/state/VariablesSeam.h"
#include "tests/support/HostileInputs.h"
#include "tests/support/MouseInput.h"

#include <QToolButton>

#include <ostream>
#include <random>
#include <vector>

namespace app::testing {
namespace form_clicks_during_a_calculation_test {

// A click on a button of the form of results.
enum TClick { Dec, Hex, Bin, Scn, Fix, Eng, Up, Down, Polar, Rectangular };
const char* const kNames[] = {"Dec", "Hex", "Bin", "Scn", "Fix", "Eng", "Up", "Down", "Polar", "Rect"};
using TClicks = std::vector<TClick>;

std::string Described(const TClicks& clicks)
{
  std::string text;
  for (const TClick click : clicks)
    text += std::string(text.empty() ? "" : " ") + kNames[click];
  return text;
}

// What the user sees of the form after the clicks.
struct TForm {
  int Base = 0;
  int Notation = 0;
  int ComplexForm = 0;
  int Digits = 0;
  int GroupBits = 0;
  int Control = 0;  // the digits control's position
  QString Caption;
  QString Result;
  bool operator==(const TForm&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TForm& form)
{
  return out << "base " << form.Base << ", notation " << form.Notation << ", complex form " << form.ComplexForm
             << ", digits " << form.Digits << ", bits " << form.GroupBits << ", control "
             << form.Caption.toStdString() << ' ' << form.Control << ", result " << form.Result.toStdString();
}

// Each sequence of clicks is made once with nothing running and once while a calculation runs (a FOR loop of
// the variables page, which leaves the pages in use, stopped after the clicks): both end in the same form,
// the line showing its value in it.
class FormClicksDuringACalculationTest : public ModeChangeTest {
 protected:
  void Click(TClick click)
  {
    if (click <= Bin)
      ClickItem(*window->rgBase, click - Dec);
    else if (click <= Eng)
      ClickItem(*window->rgNotation, click - Scn);
    else if (click >= Polar)
      ClickItem(*window->rgComplexForm, click - Polar);
    else
      testing_support::Click(*window->udDigits->findChildren<QToolButton*>().at(click == Up ? 0 : 1));
  }

  void SetDigits(int position)
  {
    window->udDigits->SetPosition(position);
    window->udDigits->OnClick(platform::btNext);
  }

  // The form every sequence starts from (the digits of each base and the notation's digit range set), with
  // the line calculated in it.
  void Start()
  {
    if (!window->ComplexMode) {
      ClickItem(*window->rgBase, Bin - Dec);
      SetDigits(32);
      ClickItem(*window->rgBase, 0);
    }
    ClickItem(*window->rgNotation, Fix - Scn);
    ClickItem(*window->rgNotation, 0);
    if (window->ComplexMode)
      ClickItem(*window->rgComplexForm, 1);
    SetDigits(12);
    Calculate(window->ComplexMode ? QStringLiteral("comp(300,400)") : QStringLiteral("100000"));
    ASSERT_TRUE(ResultIsBlue()) << Result().toStdString();
  }

  TForm Seen() const
  {
    return {engine::NumberBase,
            engine::NotationMode,
            engine::ComplexForm,
            window->DisplayDigits,
            window->DigitGroup(),
            window->udDigits->Position(),
            window->lbDigits->Caption(),
            Result()};
  }

  TForm Idle(const TClicks& clicks)
  {
    Start();
    for (const TClick click : clicks)
      Click(click);
    QApplication::processEvents();
    return Seen();
  }

  TForm DuringACalculation(const TClicks& clicks)
  {
    Start();
    EXPECT_TRUE(WhileALoopRuns([&] {
      for (const TClick click : clicks)
        Click(click);
    }));
    QApplication::processEvents();
    return Seen();
  }

  void ExpectTheSameForm(const std::vector<TClicks>& sequences)
  {
    for (const TClicks& clicks : sequences) {
      const TForm idle = Idle(clicks);
      EXPECT_EQ(DuringACalculation(clicks), idle) << Described(clicks);
    }
  }

  // Sequences of two to four clicks drawn at random, this many of them times the scale of the long runs
  // (all of them at its largest).
  static std::vector<TClicks> Sequences(const TClicks& buttons, std::size_t count)
  {
    std::vector<TClicks> all{{}};
    std::vector<TClicks> sequences;
    for (int length = 1; length <= 4; ++length) {
      std::vector<TClicks> longer;
      for (const TClicks& shorter : all)
        for (const TClick click : buttons) {
          longer.push_back(shorter);
          longer.back().push_back(click);
        }
      all = std::move(longer);
      if (length >= 2)
        sequences.insert(sequences.end(), all.begin(), all.end());
    }
    std::ranges::shuffle(sequences, std::mt19937(117));
    sequences.resize(std::min(sequences.size(), count * std::size_t(testsupport::FuzzScale())));
    return sequences;
  }
};

TEST_F(FormClicksDuringACalculationTest, ABaseThenADigitsStepGroupsInTheNewBase)
{
  OpenIn(false);
  ExpectTheSameForm({{Bin, Up}, {Bin, Down}, {Hex, Bin, Up, Up}, {Up, Bin, Dec}, {Bin, Up, Dec, Down, Bin}});
  EXPECT_EQ(Seen().Caption.toStdString(), "Bits");
}

TEST_F(FormClicksDuringACalculationTest, EverySequenceOfRealFormClicksEndsAsWhenIdle)
{
  OpenIn(false);
  ExpectTheSameForm(Sequences({Dec, Hex, Bin, Scn, Fix, Eng, Up, Down}, 8));
}

TEST_F(FormClicksDuringACalculationTest, EverySequenceOfComplexFormClicksEndsAsWhenIdle)
{
  OpenIn(true);
  ExpectTheSameForm(Sequences({Polar, Rectangular, Scn, Fix, Eng, Up, Down}, 6));
}

}  // namespace form_clicks_during_a_calculation_test
}  // namespace app::testing

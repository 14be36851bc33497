#include "ModeChangeFixture.h"

#include "engine/evaluator/Modes.h"
#include "engine/state/StateView.h"
#include "engine/state/VariablesSeam.h"
#include "tests/support/HostileInputs.h"
#include "tests/support/MouseInput.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QToolButton>

#include <ostream>
#include <random>
#include <vector>

namespace app::testing {
namespace form_clicks_during_a_calculation_test {

// A click on a button of the form of results, named by its caption.
struct TClick {
  QAbstractButton* Button;
  QString Name;
};
using TClicks = std::vector<TClick>;

std::string Described(const TClicks& clicks)
{
  std::string text;
  for (const TClick& click : clicks)
    text += (text.empty() ? "" : " ") + click.Name.toStdString();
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
  // The buttons of the form the window shows: every item of its base, notation and complex form groups
  // on screen, and the digits control's two steps. A new base or notation is among them.
  TClicks FormButtons() const
  {
    TClicks buttons;
    for (platform::RadioGroup* group : {window->rgBase, window->rgNotation, window->rgComplexForm}) {
      if (!group->isVisible())
        continue;
      for (int i = 0; i < int(group->Items().size()); ++i)
        buttons.push_back({group->Button(i), group->Items()[i]});
    }
    const QList<QToolButton*> steps = window->udDigits->findChildren<QToolButton*>();
    buttons.push_back({steps.at(0), QStringLiteral("Up")});
    buttons.push_back({steps.at(1), QStringLiteral("Down")});
    return buttons;
  }

  TClick Button(const QString& name) const
  {
    for (const TClick& click : FormButtons())
      if (click.Name == name)
        return click;
    ADD_FAILURE() << "no button " << name.toStdString();
    return {nullptr, name};
  }

  TClicks Buttons(const QStringList& names) const
  {
    TClicks clicks;
    for (const QString& name : names)
      clicks.push_back(Button(name));
    return clicks;
  }

  static void Click(const TClick& click)
  {
    if (!click.Button)
      return;  // reported where it was looked for
    if (qobject_cast<QRadioButton*>(click.Button))
      testing_support::ClickAt(*click.Button, QPointF(8, click.Button->height() / 2.0));
    else
      testing_support::Click(*click.Button);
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
      Click(Button(QStringLiteral("bin")));
      SetDigits(32);
      Click(Button(QStringLiteral("dec")));
    }
    Click(Button(QStringLiteral("Fix")));
    Click(Button(QStringLiteral("Scn")));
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
    for (const TClick& click : clicks)
      Click(click);
    QApplication::processEvents();
    return Seen();
  }

  TForm DuringACalculation(const TClicks& clicks)
  {
    Start();
    EXPECT_TRUE(WhileALoopRuns([&] {
      for (const TClick& click : clicks)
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
        for (const TClick& click : buttons) {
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
  ExpectTheSameForm({Buttons({"bin", "Up"}), Buttons({"bin", "Down"}), Buttons({"hex", "bin", "Up", "Up"}),
                     Buttons({"Up", "bin", "dec"}), Buttons({"bin", "Up", "dec", "Down", "bin"})});
  EXPECT_EQ(Seen().Caption.toStdString(), "Bits");
}

// The buttons of today's form are among those taken from the window; those it hides are not.
void ExpectAmong(const TClicks& buttons, const QStringList& shown, const QStringList& hidden)
{
  QStringList names;
  for (const TClick& click : buttons)
    names << click.Name;
  for (const QString& name : shown)
    EXPECT_TRUE(names.contains(name)) << name.toStdString();
  for (const QString& name : hidden)
    EXPECT_FALSE(names.contains(name)) << name.toStdString();
}

// Every button of the form the window shows, in sequences drawn from all of them.
TEST_F(FormClicksDuringACalculationTest, EverySequenceOfRealFormClicksEndsAsWhenIdle)
{
  OpenIn(false);
  const TClicks buttons = FormButtons();
  ExpectAmong(buttons, {"dec", "hex", "bin", "Scn", "Fix", "Eng", "Sxg", "Up", "Down"}, {"Polar", "Rect"});
  ExpectTheSameForm(Sequences(buttons, 8));
}

TEST_F(FormClicksDuringACalculationTest, EverySequenceOfComplexFormClicksEndsAsWhenIdle)
{
  OpenIn(true);
  const TClicks buttons = FormButtons();
  ExpectAmong(buttons, {"Scn", "Fix", "Eng", "Polar", "Rect", "Up", "Down"}, {"hex", "Sxg"});
  ExpectTheSameForm(Sequences(buttons, 6));
}

}  // namespace form_clicks_during_a_calculation_test
}  // namespace app::testing

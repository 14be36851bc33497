/*
 * Tests the assistant in two layers: its pure helpers (the word at the caret, the function code a
 * word names, the hint text of a code and angle mode, and the greeting for a time of day), then
 * the main window, where typed keys, a function button and a click in the expression line must
 * each update the assistant panel's caption. The window test sends real key and mouse events and
 * waits for the caption, because the panel updates after a timer.
 */
#include "LongHintCheck.h"
#include "MainWindowFixture.h"

#include "app/Assistant.h"

#include "engine/builtins/FunctionHints.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

namespace app::testing {
namespace {

TEST(Assistant, TheWordAtTheCaret)
{
  // Each case gives a text, a caret index into it, and the word expected at that caret.
  struct Case {
    const char* text;
    int caret;
    const char* word;
  };
  // The table shows that a caret anywhere in or just after a lower-case name returns the name with
  // its "(", capitals give only "(", a caret before a sign gives nothing, and after "," the word
  // is the argument, as "x" in "Jn(2,x)".
  const Case cases[] = {
      {"sin(", 4, "sin("},      {"2+sin(x)", 6, "sin("},  {"2+sin(x)", 3, "sin("},  {"2+sin(x)", 4, "sin("},
      {"SIN(", 4, "("},         {"", 0, ""},              {"sin(", 0, "sin("},     {"+sin(", 0, ""},
      {"1+2", 3, ""},           {"x*cos(", 2, "cos("},    {"Jn(2,x)", 6, "x"},     {"a_b(", 4, "a_b("},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetWordAtCaret(QString::fromLatin1(c.text), c.caret), QString::fromLatin1(c.word))
        << c.text << " caret " << c.caret;
}

TEST(Assistant, FunctionsHintsAndGreetings)
{
  // -1 means no function; the second argument true lets "xsin(" match sin inside a longer word,
  // which false does not claim.
  EXPECT_EQ(FindFunctionAtText(QStringLiteral("sin("), false), 1);
  EXPECT_EQ(FindFunctionAtText(QStringLiteral("SIN("), false), 1);  // any case in real mode
  EXPECT_EQ(FindFunctionAtText(QStringLiteral("("), false), -1);
  EXPECT_EQ(FindFunctionAtText(QStringLiteral("e"), false), -1);  // the constant e is not a function
  EXPECT_EQ(FindFunctionAtText(QString(), true), -1);
  EXPECT_EQ(FindFunctionAtText(QStringLiteral("xsin("), true), 1);  // inside the word in complex mode

  // The third argument picks the angle wording: 0 gives radian, 1 degree.
  EXPECT_EQ(FunctionHintText(1, false, 0), QStringLiteral("Sine of (radian)"));
  EXPECT_EQ(FunctionHintText(1, false, 1), QStringLiteral("Sine of (degree)"));
  EXPECT_TRUE(FunctionHintText(100, true, 0).isEmpty());  // no complex hint for this code
  // variance( computes what pnv( does, and its hint says so.
  EXPECT_EQ(FunctionHintText(101, false, 0), FunctionHintText(99, false, 0));
  EXPECT_EQ(FunctionHintText(101, false, 0), QStringLiteral("Population variance of (x1,x2, ... ,xN)"));
  EXPECT_TRUE(FunctionHintText(-1, false, 0).isEmpty());

  // Both ends of the range, 0.0 and 1.0, give the question rather than a greeting.
  const std::pair<double, const char*> greetings[] = {
      {0.1, "Oh... Good ... night ... Sir/Madam!"}, {11.0 / 24, "Good morning Sir/Madam!"},
      {0.5, "Good afternoon Sir/Madam!"},           {0.8, "Good evening Sir/Madam!"},
      {0.0, "What is the time?"},                   {1.0, "What is the time?"}};
  for (const auto& [t, text] : greetings)
    EXPECT_EQ(GreetingText(t), QString::fromLatin1(text)) << t;
}

// Key presses with their key codes, as a keyboard sends them.
void TypeKeys(QWidget* target, const QString& text)
{
  for (const QChar c : text) {
    // The key code is the upper-case character and the event text the character as typed, the way
    // a keyboard reports a letter.
    QKeyEvent press(QEvent::KeyPress, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &release);
  }
}

TEST_F(MainWindowTest, TheAssistantGreetsAndNamesTheFunctionAtTheCaret)
{
  Open();
  ASSERT_TRUE(window->chAssistant->isChecked());
  EXPECT_FALSE(window->pnAssistant->isHidden());
  // The greeting depends on the clock, so either a greeting or the question counts.
  EXPECT_TRUE(WaitFor([this] { return window->pnAssistant->Caption().contains(QStringLiteral("Sir/Madam!")) ||
                                      window->pnAssistant->Caption().contains(QStringLiteral("time?")); }));

  window->rgAngle->Button(0)->click();  // radians
  window->Edit1->setFocus();
  window->Edit1->clear();
  TypeKeys(window->Edit1, QStringLiteral("sin("));
  // Captions are padded with one space on each side.
  EXPECT_TRUE(WaitFor([this] { return window->pnAssistant->Caption() == QStringLiteral(" Sine of (radian) "); }));

  // The same name in capitals is no function word: the panel stays as it was.
  window->Edit1->clear();
  TypeKeys(window->Edit1, QStringLiteral("COS("));
  // Typing starts Timer1; waiting until it stops shows that the panel had its chance to change
  // before the unchanged caption is checked.
  EXPECT_TRUE(window->Timer1.Enabled());
  EXPECT_TRUE(WaitFor([this] { return !window->Timer1.Enabled(); }));
  EXPECT_EQ(window->pnAssistant->Caption(), QStringLiteral(" Sine of (radian) "));

  window->Edit1->clear();
  TypeKeys(window->Edit1, QStringLiteral("variance("));
  EXPECT_TRUE(WaitFor([this] {
    return window->pnAssistant->Caption() == QStringLiteral(" Population variance of (x1,x2, ... ,xN) ");
  }));

  // A function button names its function at once.
  window->Edit1->selectAll();
  // A button click updates the caption at once, with no timer wait.
  window->Clicker(12);
  EXPECT_TRUE(window->pnAssistant->Caption().startsWith(QStringLiteral(" Cosine")));

  // A click in the expression line looks at the caret too.
  window->rgAngle->Button(1)->click();  // degrees
  window->Edit1->setText(QStringLiteral("1+tan(2)"));
  window->Edit1->setCursorPosition(4);
  // A release at an arbitrary point in the field makes the panel read the caret, here at index 4,
  // inside "tan".
  QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(window->Edit1, &click);
  EXPECT_TRUE(WaitFor([this] { return window->pnAssistant->Caption().contains(QStringLiteral("degree")); }));

  // Unticked, the panel goes.
  window->chAssistant->click();
  EXPECT_TRUE(window->pnAssistant->isHidden());
  window->chAssistant->click();
  EXPECT_FALSE(window->pnAssistant->isHidden());
  // Ticking again shows the panel with an empty caption, not the last hint.
  EXPECT_TRUE(window->pnAssistant->Caption().isEmpty());
}

TEST_F(MainWindowTest, ALongHintFitsTheWindowAsItIsAndTheModesStayInPlace)
{
  Open();
  ExpectALongHintFitsTheWindow(*window);
}

}  // namespace
}  // namespace app::testing

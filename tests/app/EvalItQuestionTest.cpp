// "Eval it" over items that need a variable, and over items that read the last result: a Cancel of the
// "Set variable" question ends the run as the stop button does; an item retried as a complex expression
// reads "?" as the items before left it.

#include "tests/app/EvalItFixture.h"

#include "app/SetVarDialog.h"
#include "controls/textfile/TextFileEditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

namespace app::testing {
namespace EvalItQuestionTest {

using Lines = std::vector<std::string>;

// How the user leaves the question without a value.
enum class TLeave { Escape, CancelButton };

constexpr int kLoneLetters = 2000;

class EvalItQuestion : public EvalItPageTest {
 protected:

  void Paste(const QString& text)
  {
    QGuiApplication::clipboard()->setText(text);
    Key(Qt::Key_V, Qt::ControlModifier);
  }

  void TypeText(const QString& text)
  {
    for (const QChar c : text)
      Key(Qt::Key_unknown, Qt::NoModifier, QString(c));
  }

  // Clicks "Eval it" and answers each "Set variable" question in turn; the letters asked for, and every
  // other box, are counted.
  QStringList EvalItAnswering(const std::function<void(TSetVar&)>& answer, int answers, QStringList& unexpected)
  {
    QStringList asked;
    platform::ModalScript script([&](const QString& message) { unexpected << message; });
    for (int i = 0; i < answers; ++i)
      script.Act([&](platform::Form& form) {
        auto& dialog = dynamic_cast<TSetVar&>(form);
        asked << dialog.lbValue->text();
        answer(dialog);
      });
    QTest::mouseClick(Page().SpeedButton7, Qt::LeftButton);
    return asked;
  }
};

// A lone "z" on each of 2,000 lines, a letter in prose and a sum of two letters.
QString TextOfLetters()
{
  QString text = QStringLiteral("total 1+1\n");
  for (int i = 0; i < kLoneLetters; ++i)
    text += QStringLiteral("z\n");
  return text + QStringLiteral("price x 2*3, y+z");
}

class EvalItCancelledQuestion : public EvalItQuestion, public ::testing::WithParamInterface<TLeave> {};

// One question, then the run ends: the text stays the source as it was, nothing else is asked or shown,
// and the next run asks again.
TEST_P(EvalItCancelledQuestion, EndsTheRunAfterOneQuestion)
{
  OpenOnPage();
  Paste(TextOfLetters());
  const Lines source = Paras();
  ASSERT_EQ(source.size(), std::size_t(kLoneLetters + 2));
  QStringList unexpected;
  const QStringList asked = EvalItAnswering(
      [](TSetVar& dialog) {
        if (GetParam() == TLeave::Escape)
          QTest::keyClick(&dialog, Qt::Key_Escape);
        else
          dialog.CancelBtn->click();
      },
      1, unexpected);
  EXPECT_EQ(asked, QStringList{QStringLiteral("Z")});
  EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Paras(), source);
  EXPECT_TRUE(Page().SpeedButton7->isEnabled());  // still the source
  EXPECT_FALSE(Page().SpeedButton39->isEnabled());
  EXPECT_EQ(engine::VarValues[3], engine::UndefinedValue);

  // The next run asks again; each letter once, whatever the number of lines that need it.
  const QStringList answered = EvalItAnswering(
      [](TSetVar& dialog) {
        dialog.Edit1->setText(dialog.lbValue->text() == QStringLiteral("Z")   ? QStringLiteral("3")
                              : dialog.lbValue->text() == QStringLiteral("X") ? QStringLiteral("4")
                                                                              : QStringLiteral("5"));
        dialog.OKBtn->click();
      },
      3, unexpected);
  EXPECT_EQ(answered, (QStringList{QStringLiteral("Z"), QStringLiteral("X"), QStringLiteral("Y")}));
  EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char('\n')).toStdString();
  Lines output{"total      2.000"};
  output.insert(output.end(), kLoneLetters, "     3.000");
  output.emplace_back("price      4.000      6.000,      8.000");
  output.emplace_back();
  EXPECT_EQ(Paras(), output);

  // The calculator goes on as before.
  window->activateWindow();
  Calculate(QStringLiteral("2+3"));
  EXPECT_EQ(Result(), QStringLiteral("5.0E+0"));
}

INSTANTIATE_TEST_SUITE_P(Leave, EvalItCancelledQuestion, ::testing::Values(TLeave::Escape, TLeave::CancelButton));

// "sqrt(?)" fails in real mode and is retried in complex mode, where "?" is the value of the item before
// it too; the calculator's own complex last result is kept.
TEST_F(EvalItQuestion, AnItemRetriedAsComplexReadsTheLastResultOfTheItemsBefore)
{
  engine::ComplexResult = engine::TComplex{engine::cfRectangular, 5, 7};
  OpenOnPage();
  TypeText(QStringLiteral("-4 sqrt(?) ?"));
  ASSERT_EQ(Paras(), (Lines{"-4 sqrt(?) ?"}));
  QTest::mouseClick(Page().SpeedButton7, Qt::LeftButton);
  EXPECT_EQ(Paras(), (Lines{"    -4.000      0.000+i*(     2.000)     -4.000", ""}));
  EXPECT_EQ(engine::LastResult, -4);
  const engine::TComplex kept = engine::ComplexResult;
  EXPECT_EQ(kept.X, 5);
  EXPECT_EQ(kept.Y, 7);
}

}  // namespace EvalItQuestionTest
}  // namespace app::testing

#pragma once
// A main window whose base, notation and complex-form buttons are clicked with the mouse, and whose result
// line's colour is read from the screen.

#include "MainWindowFixture.h"

#include "app/pages/VariablesPage.h"
#include "engine/state/VariablesSeam.h"
#include "platform/ModalRun.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tests/support/ScreenPixels.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <utility>

namespace app::testing {

class ModeChangeTest : public MainWindowTest {
 protected:
  // Opens the window in real or complex mode.
  void OpenIn(bool complex)
  {
    Open();
    window->ShowComplexHelp = false;
    if (complex)
      ClickItem(*window->rgReal, 1);
    ASSERT_EQ(window->ComplexMode, complex);
  }

  void ClickItem(platform::RadioGroup& group, int item)
  {
    QRadioButton* button = group.Button(item);
    ASSERT_NE(button, nullptr);
    testing_support::ClickAt(*button, QPointF(8, button->height() / 2.0));
    ASSERT_EQ(group.ItemIndex(), item);
  }

  // Pixels of the result line on the screen whose hue is mostly red, and mostly blue: the text's colour.
  std::pair<int, int> RedAndBluePixels()
  {
    const QImage image = testing_support::OnScreen(*window->Edit2);
    std::pair<int, int> count{0, 0};
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        count.first += qRed(p) - std::max(qGreen(p), qBlue(p)) > 80;
        count.second += qBlue(p) - std::max(qRed(p), qGreen(p)) > 80;
      }
    return count;
  }

  // Starts a FOR loop as the first variable's definition (a calculation that leaves the pages in use),
  // does act on the Calculator page while it runs, then stops it; true when act ran.
  bool WhileALoopRuns(const std::function<void()>& act)
  {
    engine::SetVariableValue(7, 1);        // J
    engine::SetVariableValue(8, 1000000);  // K
    engine::SetVariableValue(9, 1);        // M
    window->pcCalc->setCurrentWidget(window->Variables().tsVars);
    QLineEdit& definition = *window->Variables().VarExprEdits[0];
    definition.setFocus();
    definition.setText(QStringLiteral("for J to K step M do(J)"));
    bool acted = false;
    QTimer::singleShot(0, window.get(), [&] {
      EXPECT_TRUE(window->Calculating());
      window->pcCalc->setCurrentWidget(window->tsCalc);
      act();
      acted = true;
      window->sbStop->click();
    });
    platform::ModalScript script;
    script.Then([](platform::ModalSubject&) { return platform::mrYes; });
    testing_support::PressEnter(definition);
    return acted;
  }

  QStringList TapeLines() const
  {
    const QString text = window->Tape().mmTape->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  }
};

}  // namespace app::testing

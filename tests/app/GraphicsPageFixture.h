#pragma once
// The main window with plots launched from its Graphics page by the page's OK button.

#include "MainWindowFixture.h"

#include "tests/support/MouseInput.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace app::testing {

class GraphicsPageFixture : public MainWindowTest {
protected:
  // Types sin(x) and plots it from the Graphics page over -3..3 in 20 steps: as f(x) (type 0) or over x and
  // y (type 1, contours; 10 steps in y), the plot type clicked on its round mark.
  void PlotSineFromThePage(int type)
  {
    Retype(*window->Edit1, QStringLiteral("sin(x)"));
    window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
    QRadioButton& button = *window->Graphics().rgPlot->Button(type);
    testing_support::ClickAt(button, QPointF(8, button.height() / 2.0));
    EXPECT_TRUE(button.isChecked());
    Retype(*window->Graphics().edFromX, QStringLiteral("-3"));
    Retype(*window->Graphics().edToX, QStringLiteral("3"));
    Retype(*window->Graphics().edStepsX, QStringLiteral("20"));
    if (type != 0) {
      Retype(*window->Graphics().edFromY, QStringLiteral("-3"));
      Retype(*window->Graphics().edToY, QStringLiteral("3"));
      Retype(*window->Graphics().edStepsY, QStringLiteral("10"));
    }
    testing_support::Click(*window->Graphics().bbOK);
    QApplication::processEvents();
  }

  // Presses OK and answers the one message box, which must hold the part given.
  void PlotExpectingMessage(const QString& part)
  {
    platform::ModalScript script;
    script.Then([&](platform::ModalSubject& subject) {
      EXPECT_TRUE(subject.Describe().contains(part)) << subject.Describe().toStdString();
      return platform::mrOk;
    });
    testing_support::Click(*window->Graphics().bbOK);
    EXPECT_EQ(script.StepsLeft(), 0) << part.toStdString();
  }

  // Presses OK, then Stop while the loop pumps events, and gives the answer to the question whether
  // to stop.
  void PlotPressingStop(platform::TModalResult answer)
  {
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("Do you really want to stop the calculation?"), answer);
    QTimer::singleShot(0, window.get(), [this] { testing_support::Click(*window->sbStop); });
    testing_support::Click(*window->Graphics().bbOK);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
};

}  // namespace app::testing

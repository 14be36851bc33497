#pragma once
// The main window with plots launched from its Graphics page by the page's OK button.

#include "MainWindowFixture.h"

#include "tests/support/MouseInput.h"

#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace app::testing {

class GraphicsPageFixture : public MainWindowTest {
protected:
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

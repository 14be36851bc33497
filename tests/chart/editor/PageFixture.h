#pragma once
// One chart editor page on a window over a chart: the page is shown as the editor shows it, its controls
// are found by name, driven with keys and the mouse, and the window is read back from the screen.

#include "chart/panel/CustomChart.h"
#include "platform/Form.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace chart::testing {

class PageTest : public ::testing::Test {
 public:
  PageTest() { window.resize(520, 420); }

  // Makes the page with make(window, chart) and shows it in the window.
  template <typename Page, typename Make>
  Page& Open(Make make)
  {
    auto* page = make(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    window.show();
    Settle();
    return *page;
  }

  template <typename Control>
  Control& Find(const char* name)
  {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (!control)
      throw std::logic_error(std::string("no control ") + name);
    return *control;
  }

  void Settle()
  {
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  }

  // Replaces the text of a numeric edit as typed: everything selected, then the characters (none: emptied).
  void Retype(const char* editName, const QString& text)
  {
    auto& edit = Find<QLineEdit>(editName);
    edit.setFocus();
    testing_support::PressKey(edit, Qt::Key_A, Qt::ControlModifier);
    testing_support::PressKey(edit, Qt::Key_Backspace);
    testing_support::TypeText(edit, text);
  }

  // A click near the left end, where check boxes and radio buttons have their mark.
  void Click(const char* name) { ClickOn(Find<QWidget>(name)); }
  static void ClickOn(QWidget& control)
  {
    testing_support::ClickAt(control, QPointF(std::min(8, control.width() / 2), control.height() / 2.0));
  }

  // The window as it is on the screen.
  QImage Shown()
  {
    Settle();
    window.repaint();
    const QPixmap grabbed = window.windowHandle()->screen()->grabWindow(window.winId());
    return grabbed.toImage().copy(QRect(QPoint(0, 0), window.size())).convertToFormat(QImage::Format_RGB32);
  }
  // The screen colour at the middle of a control.
  platform::TColor ShownAtMiddleOf(const char* name)
  {
    QWidget& control = Find<QWidget>(name);
    const QImage image = Shown();
    const QPoint at = control.mapTo(&window, QPoint(control.width() / 2, control.height() / 2));
    return platform::FromQColor(QColor(image.pixel(at)));
  }

  TChart chart;
  platform::Form window;
};

}  // namespace chart::testing

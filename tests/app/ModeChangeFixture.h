#pragma once
// A main window whose base, notation and complex-form buttons are clicked with the mouse, and whose result
// line's colour is read from the screen.

#include "MainWindowFixture.h"

#include "tests/support/MouseInput.h"
#include "tests/support/ScreenPixels.h"

#include <QRadioButton>
#include <algorithm>
#include <utility>

namespace app::testing {

class ModeChangeTest : public MainWindowTest {
 protected:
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

  QStringList TapeLines() const
  {
    const QString text = window->Tape().mmTape->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  }
};

}  // namespace app::testing

#pragma once
// A framed rectangle filled with a colour; a click on it runs OnClick (the dialogs open the colour
// dialog from there). The hand cursor shows over it.

#include "platform/Color.h"

#include <QWidget>
#include <functional>

namespace chart {

class TColorSwatch : public QWidget {
public:
  explicit TColorSwatch(QWidget* parent = nullptr);

  platform::TColor Color() const { return color_; }
  void SetColor(platform::TColor color);

  std::function<void()> OnClick;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  platform::TColor color_ = platform::clBlack;
};

}  // namespace chart

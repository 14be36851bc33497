#pragma once
// The colour part of the pen and brush dialogs: a "Color..." button beside a swatch of the colour,
// in a frame. Clicking either runs OnClick.

#include "platform/Color.h"

#include <QGroupBox>
#include <functional>

class QPushButton;

namespace chart {

class TColorSwatch;

class TColorGroup : public QGroupBox {
public:
  explicit TColorGroup(QWidget* parent);

  void SetColor(platform::TColor color);
  // The swatch shows only for a tool that paints; the button takes a colour only then.
  void SetPaints(bool paints);

  TColorSwatch* Swatch;
  QPushButton* ColorButton;
  std::function<void()> OnClick;
};

}  // namespace chart

#pragma once
// The preview's page picture, which the graph paints into while the preview draws the page. Mouse
// events go to the preview's handlers.

#include "plotui/PictureControl.h"

namespace plotui {

class TPreviewImage : public TPictureControl {
public:
  explicit TPreviewImage(QWidget* parent = nullptr) : TPictureControl(parent) {}

  // A new white picture of the size given.
  void NewPicture(int width, int height);

protected:
  const QImage* FinishedPicture() override;
};

}  // namespace plotui

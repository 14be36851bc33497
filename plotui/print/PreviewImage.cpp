#include "plotui/print/PreviewImage.h"

#include "platform/Canvas.h"

#include <algorithm>

namespace plotui {

void TPreviewImage::NewPicture(int width, int height)
{
  Picture.SetSize(std::max(width, 1), std::max(height, 1));
  Picture.Canvas().Brush().SetStyle(platform::TBrushStyle::bsSolid);
  Picture.Canvas().Brush().SetColor(platform::clWhite);
  Picture.Canvas().FillRect({0, 0, Picture.Width(), Picture.Height()});
}

const QImage* TPreviewImage::FinishedPicture()
{
  // A page of another size than the control leaves the rest to the back buffer.
  if (Picture.Image().size() != size())
    return nullptr;
  return TPictureControl::FinishedPicture();
}

}  // namespace plotui

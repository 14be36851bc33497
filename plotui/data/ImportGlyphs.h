#pragma once
// The 16 x 16 pictures of the series data window's tool buttons, drawn as the plot windows' are: the
// bottom-left pixel is the transparent colour.

#include "platform/Bitmap.h"

namespace plotui {

platform::TBitmap PasteGlyph();        // a sheet on a clipboard
platform::TBitmap PasteFieldsGlyph();  // a sheet of columns on a clipboard
platform::TBitmap OpenFileGlyph();     // an open folder

}  // namespace plotui

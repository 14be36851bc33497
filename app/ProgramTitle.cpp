/*
 * Fills the plot library's print defaults with the program's title block: three text lines, no
 * picture, a size 10 font with no style, and justify 0.
 */
#include "app/ProgramTitle.h"

#include "plot/support/PrintDefaults.h"

namespace app {

void SetProgramTitleDefaults()
{
  plot::TProgramTitleDefaults title;
  title.Lines = {QStringLiteral("Vexal 98 v.4.1"), QStringLiteral("Scientific calculator for the desktop"),
                 QStringLiteral("1998 - 2026")};
  title.PictureFile.clear();
  title.FontName = QStringLiteral("Arial");
  title.FontSize = 10;
  title.FontStyle.clear();
  title.Justify = 0;
  plot::PrintDefaults().ProgramTitle = title;
}

}  // namespace app

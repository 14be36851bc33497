// The polar plot window's commands: the 3-D, grid and legend toggles, the picture file, the print
// preview and the copies.

#include "tools/plots/PolarPlotWindow.h"

#include "chart/output/ChartPreview.h"
#include "chart/output/PreviewPage.h"

#include "platform/HourglassCursor.h"
#include "platform/Menus.h"
#include "platform/MessageDlg.h"
#include "platform/SpeedButton.h"

#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <optional>

namespace tools {

namespace {

// The values are 1-based so that they equal the dialog's filter index and one more than the
// position in kExtensions.
enum class TPictureFormat { Bitmap = 1, Metafile = 2, Enhanced = 3 };

// Same order as the filters in SaveAs1Click's filter string, so kExtensions[index - 1] is the
// extension of filter index.
const std::array<QString, 3> kExtensions = {QStringLiteral("BMP"), QStringLiteral("WMF"), QStringLiteral("EMF")};

// The format of a typed extension; none for another one.
std::optional<TPictureFormat> FormatOfSuffix(const QString& suffix)
{
  // Matching ignores case, so "bmp", "Bmp" and "BMP" all give Bitmap.
  const QString upper = suffix.toUpper();
  for (std::size_t i = 0; i < kExtensions.size(); ++i)
    if (upper == kExtensions[i])
      return TPictureFormat(i + 1);
  return std::nullopt;
}

}  // namespace

// Main-menu and popup items are kept checked alike; MenuItem throws std::logic_error if either
// name is not found.
void TPolarForm::CheckItems(const char* mainItem, const char* popupItem, bool on)
{
  MenuItem(QString::fromLatin1(mainItem)).SetChecked(on);
  MenuItem(QString::fromLatin1(popupItem)).SetChecked(on);
}

void TPolarForm::miView3DClick()
{
  // A toggle: each call flips the 3-D view, including the call made while a polar plot is being
  // shown.
  const bool on = !Chart1->View3D();
  Chart1->SetView3D(on);
  CheckItems("miView3D", "piView3D", on);
  // The view bars and their labels work only while the 3-D view is on.
  for (QWidget* control : Panel2->findChildren<QWidget*>())
    control->setEnabled(on);
}

// The left axis's grid alone stands for all three grids, which miGridClick switches together.
bool TPolarForm::GridsVisible() const { return Chart1->LeftAxis().Grid().Visible(); }

void TPolarForm::miGridClick()
{
  const bool on = !GridsVisible();
  Chart1->LeftAxis().Grid().SetVisible(on);
  Chart1->BottomAxis().Grid().SetVisible(on);
  Chart1->DepthAxis().Grid().SetVisible(on);
  (on ? sbGrid : sbG1)->SetDown(true);
  // sbG1 shares group index 2 with sbGrid, so the off state is shown by putting the partner down
  // rather than sbGrid.
  CheckItems("miGrid", "piGrid", on);
}

bool TPolarForm::LegendVisible() const { return Chart1->Legend().Visible(); }

void TPolarForm::miShowLegendClick()
{
  const bool on = !LegendVisible();
  Chart1->Legend().SetVisible(on);
  (on ? sbLegend : sbL1)->SetDown(true);
  CheckItems("miShowLegend", "piShowLegend", on);
}

void TPolarForm::SetTitle(const QString& text) { Chart1->Title().SetText({text}); }

QString TPolarForm::Title() const { return Chart1->Title().Text().join(QLatin1Char('\n')); }

// The typed extension decides the format; a name without one (or with another one) takes the file
// type chosen, and a name without one gets that type's extension.
void TPolarForm::SaveAs1Click()
{
  SD.Title = QStringLiteral("Save As");
  SD.Filter = QStringLiteral("Windows Bitmap|*.BMP|Windows Metafile|*.WMF|Windows Enhanced Metafile|*.EMF");
  // An index outside 1..3 is pulled into range, so it always names one of the three formats; 0
  // becomes 1.
  SD.FilterIndex = std::clamp(SD.FilterIndex, 1, 3);
  // No default extension, so the dialog adds none; the code below appends one only when the name
  // has none.
  SD.DefaultExt.clear();
  SD.Options = platform::ofOverwritePrompt | platform::ofPathMustExist | platform::ofHideReadOnly;
  if (!SD.Execute())
    return;
  QString fileName = SD.FileName;
  const QString suffix = QFileInfo(fileName).suffix();
  // A typed known extension wins over the chosen filter: "plot.wmf" saved with the bitmap filter
  // becomes a metafile. An unknown extension such as "plot.txt" takes the chosen format and keeps
  // its name.
  TPictureFormat format = FormatOfSuffix(suffix).value_or(TPictureFormat(SD.FilterIndex));
  if (suffix.isEmpty()) {
    // For example, "plot" with filter 3 becomes "plot.EMF". The dialog checked for an existing
    // file only under the bare name, so the overwrite question is asked again here.
    fileName += QLatin1Char('.') + kExtensions[std::size_t(format) - 1];
    if (QFileInfo::exists(fileName) &&
        platform::MessageDlg(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(fileName),
                             platform::mtWarning, platform::mbYesNo) != platform::mrYes)
      return;
  }
  // The hourglass shows for as long as this object lives, which covers the whole save below.
  const platform::HourglassCursor hourglass;
  switch (format) {
    case TPictureFormat::Bitmap:
      Chart1->SaveToBitmapFile(fileName);
      break;
    case TPictureFormat::Metafile:
      Chart1->SaveToMetafile(fileName);
      break;
    case TPictureFormat::Enhanced:
      Chart1->SaveToMetafileEnh(fileName);
      break;
  }
}

void TPolarForm::Print1Click() { chart::ShowChartPreview(this, *Chart1); }

void TPolarForm::CopytoClipboardasBitmap1Click() { Chart1->CopyToClipboardBitmap(); }

void TPolarForm::CopytoClipboardasMetafile1Click() { Chart1->CopyToClipboardMetafile(true); }

}  // namespace tools

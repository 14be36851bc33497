// The surface window's commands: the view bars, the display toggles and colour modes, the print
// preview, picture files and the clipboard.

#include "tools/plots/SurfacePlotWindow.h"

#include "tools/plots/SurfaceViewBars.h"

#include "chart/output/ChartPreview.h"
#include "chart/output/PreviewPage.h"
#include "chart/panel/ChartLegend.h"
#include "chart/panel/CustomChart.h"
#include "chart/series/SurfaceSeries.h"

#include "platform/FileDialogs.h"
#include "platform/HourglassCursor.h"
#include "platform/Menus.h"
#include "platform/SpeedButton.h"

#include <QFileInfo>

namespace tools {

namespace {

// The dialog's file types in this order give filter indexes 1 to 3, which match
// TSurfacePictureFormat's values and, minus one, the positions in kPictureExtensions.
const QString kPictureFilter =
    QStringLiteral("Windows Bitmap|*.BMP|Windows Metafile|*.WMF|Windows Enhanced Metafile|*.EMF");
const char* const kPictureExtensions[] = {"BMP", "WMF", "EMF"};

}  // namespace

TSurfacePictureChoice SurfacePictureChoice(const QString& fileName, int filterIndex)
{
  // An index outside 1 to 3, such as 0, is clamped, so the array lookups below stay in range.
  const int type = std::clamp(filterIndex, 1, 3);
  const QString suffix = QFileInfo(fileName).suffix().toUpper();
  // The file's own extension wins over the dialog's type. For example, "plot.wmf" with type 1
  // gives Metafile and keeps the name unchanged.
  for (int format = 1; format <= 3; ++format)
    if (suffix == QLatin1String(kPictureExtensions[format - 1]))
      return {TSurfacePictureFormat(format), fileName};
  if (suffix.isEmpty())
    return {TSurfacePictureFormat(type), fileName + QLatin1Char('.') + QLatin1String(kPictureExtensions[type - 1])};
  // An unknown extension keeps the name as typed but uses the dialog's format, so "plot.txt" with
  // type 1 is written as a bitmap.
  return {TSurfacePictureFormat(type), fileName};
}

void TfmSurfaceTee::ViewBarChange(int bar, int position)
{
  chart::TView3DOptions& view = Chart->View3DOptions();
  // The bars are numbered in this order: rotation, elevation, horizontal offset, vertical offset,
  // zoom, tilt. Any other number changes nothing.
  switch (bar) {
    case 0: view.SetRotation(position); break;
    case 1: view.SetElevation(position); break;
    case 2: view.SetHorizOffset(position); break;
    case 3: view.SetVertOffset(position); break;
    case 4: view.SetZoom(position); break;
    case 5: view.SetTilt(position); break;
    default: break;
  }
}

void TfmSurfaceTee::sbPrintClick() { chart::ShowChartPreview(this, *Chart); }

void TfmSurfaceTee::sbSaveAsClick()
{
  // The dialog is made at the first Save As and kept, so later calls reuse the same object.
  if (!sd_) {
    sd_ = std::make_unique<platform::TSaveDialog>();
    sd_->Options = platform::ofOverwritePrompt | platform::ofHideReadOnly | platform::ofPathMustExist;
  }
  platform::TSaveDialog& sd = *sd_;
  sd.Filter = kPictureFilter;
  // The extension follows the file type chosen, so the dialog adds none of its own.
  sd.DefaultExt.clear();
  if (!sd.Execute())
    return;
  const TSurfacePictureChoice choice = SurfacePictureChoice(sd.FileName, sd.FilterIndex);
  // The hourglass shows while the picture is written and goes when the scope ends.
  const platform::HourglassCursor hourglass;
  switch (choice.Format) {
    case TSurfacePictureFormat::Bitmap: Chart->SaveToBitmapFile(choice.FileName); break;
    case TSurfacePictureFormat::Metafile: Chart->SaveToMetafile(choice.FileName); break;
    case TSurfacePictureFormat::EnhancedMetafile: Chart->SaveToMetafileEnh(choice.FileName); break;
  }
}

void TfmSurfaceTee::SavetoClipbordClick() { Chart->CopyToClipboardBitmap(); }

void TfmSurfaceTee::CopytoclipboardasMetafileClick() { Chart->CopyToClipboardMetafile(true); }

bool TfmSurfaceTee::LegendShown() const { return legend_->Visible(); }

bool TfmSurfaceTee::GridsShown() const { return Chart->LeftAxis().Grid().Visible(); }

void TfmSurfaceTee::ShowLegendToggle(bool shown)
{
  (shown ? sbLegend : sbL1)->SetDown(true);
  miShowLegend->SetChecked(shown);
}

void TfmSurfaceTee::ShowGridToggle(bool shown)
{
  (shown ? sbGrid : sbG1)->SetDown(true);
  miGrid->SetChecked(shown);
}

void TfmSurfaceTee::ShowWireFrameToggle(bool on)
{
  (on ? sbWireFrame : sbW1)->SetDown(true);
  miWireFrame->SetChecked(on);
}

void TfmSurfaceTee::sbLegendClick()
{
  // The new state is read back from the legend itself, so the button and the menu check always
  // follow the chart.
  legend_->SetVisible(!legend_->Visible());
  ShowLegendToggle(legend_->Visible());
}

void TfmSurfaceTee::sbGridClick()
{
  // The left axis' grid decides the new state, and the bottom and depth grids are set to match it.
  const bool visible = !Chart->LeftAxis().Grid().Visible();
  Chart->LeftAxis().Grid().SetVisible(visible);
  Chart->BottomAxis().Grid().SetVisible(visible);
  Chart->DepthAxis().Grid().SetVisible(visible);
  ShowGridToggle(visible);
}

void TfmSurfaceTee::miWireFrameClick()
{
  if (!SurfaceSeries1) return;  // deleted in the chart editor: the next plot makes a new one
  chart::TChartPen& pen = SurfaceSeries1->Pen();
  // The new state comes from the menu check. When the wire frame goes on, the pen's colour and
  // visibility are saved first so that turning it off restores them. While it is on, the pen takes
  // the series' start colour.
  const bool on = !miWireFrame->Checked();
  if (on) {
    SavedPenColor = pen.Color();
    SavedPenVisible = pen.Visible();
  }
  ShowWireFrameToggle(on);
  SurfaceSeries1->SetWireFrame(on);
  if (on) {
    pen.SetColor(SurfaceSeries1->StartColor());
  } else {
    pen.SetColor(SavedPenColor);
    pen.SetVisible(SavedPenVisible);
  }
}

void TfmSurfaceTee::miViewFrameClick()
{
  if (!SurfaceSeries1) return;
  chart::TChartPen& pen = SurfaceSeries1->Pen();
  // The saved colour is overwritten with the start colour here, so a later colour range or wire
  // frame off restores this colour rather than the one saved earlier.
  SavedPenColor = SurfaceSeries1->StartColor();
  miViewFrame->SetChecked(!miViewFrame->Checked());
  pen.SetVisible(miViewFrame->Checked());
  // Outlines take the start colour in colour-range mode and are black otherwise.
  pen.SetColor(miColorRange->Checked() ? SurfaceSeries1->StartColor() : platform::clBlack);
}

void TfmSurfaceTee::miCleanClick()
{
  miClean->SetChecked(!miClean->Checked());
  const bool clean = miClean->Checked();
  // Leaving the clean view brings the gradient back only on a high-colour screen. The chart colour
  // is saved before it turns black and restored afterwards.
  Chart->Gradient().SetVisible(HighColor() && !clean);
  Chart->SetView3DWalls(!clean);
  Chart->SetAxisVisible(!clean);
  if (clean) {
    SavedChartColor = Chart->Color();
    Chart->SetColor(platform::clBlack);
  } else {
    Chart->SetColor(SavedChartColor);
  }
}

void TfmSurfaceTee::RGColorModeClick(const platform::TMenuItem& item)
{
  if (!SurfaceSeries1) return;
  chart::TSurfaceSeries& series = *SurfaceSeries1;
  chart::TChartPen& pen = series.Pen();
  const QString& name = item.Name();
  // The mode is picked by the clicked item's name; an item with any other name changes nothing.
  if (name == QLatin1String("miSingleColor")) {
    // Remembered only when leaving another mode: a second choice would keep its own black pen.
    if (!miSingleColor->Checked()) {
      SavedPenColor = pen.Color();
      SavedPenVisible = pen.Visible();
    }
    pen.SetColor(platform::clBlack);
    pen.SetVisible(true);
    series.SetUseColorRange(false);
    series.SetUsePalette(false);
    // Single colour and colour range use 10 palette steps, and the palette uses 50.
    series.SetPaletteSteps(10);
    miSingleColor->SetChecked(true);
    // The outline check goes on because this mode always shows a black pen.
    miViewFrame->SetChecked(true);
  } else if (name == QLatin1String("miColorRange")) {
    pen.SetColor(SavedPenColor);
    pen.SetVisible(SavedPenVisible);
    series.SetUseColorRange(true);
    series.SetUsePalette(false);
    series.SetPaletteSteps(10);
    miColorRange->SetChecked(true);
  } else if (name == QLatin1String("miColorPalette")) {
    series.SetUseColorRange(false);
    series.SetUsePalette(true);
    miColorPalette->SetChecked(true);
    series.SetPaletteSteps(50);
  }
}

}  // namespace tools

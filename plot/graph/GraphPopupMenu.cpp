// The graph's own popup menu: copy, save, print, help, zoom in and out, and the properties, as
// PopupMenuItems asks.
#include "plot/graph/Graph.h"

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/ClipboardPicture.h"
#include "platform/Menus.h"
#include "platform/Shell.h"

#include <QFileInfo>
#include <functional>

namespace plot {

// Looked for in the program folder; HelpClick does nothing when no such file exists.
inline const QString kGraphHelpFile = QStringLiteral("Plot.HLP");

// Each call builds a new menu and clears PopupItems, so every entry not listed in PopupMenuItems
// stays null.
void TGraph::CreatePopupMenu()
{
  PopupMenu = std::make_unique<platform::TPopupMenu>();
  PopupItems = {};
  platform::TMenuItem& root = PopupMenu->Items();
  const TPopupMenuItems items = PopupMenuItems;
  // Returns nullptr for an item that was not asked for. The handler is a member pointer called on
  // this graph when the entry is chosen.
  const auto add = [&](TPopupMenuItem item, const char* name, const char* caption, void (TGraph::*handler)()) {
    if (!items.Contains(item))
      return static_cast<platform::TMenuItem*>(nullptr);
    return &root.Add(QString::fromLatin1(name), QString::fromLatin1(caption), [this, handler] { std::invoke(handler, this); });
  };
  PopupItems.CopyToClipboard =
      add(piCopyToClipboard, "miCopyToClipboardGraph", "Copy to Clipboard", &TGraph::CopyToClipboardClick);
  PopupItems.SaveAs = add(piSaveAs, "miSaveAsGraph", "Save As...", &TGraph::SaveAsClick);
  PopupItems.Print = add(piPrint, "miPrintGraph", "Print", &TGraph::PrintClick);
  PopupItems.Help = add(piHelp, "miHelpGraph", "Help", &TGraph::HelpClick);
  PopupItems.ZoomIn = add(piZoomIn, "miZoomInGraph", "Zoom In", &TGraph::ZoomInClick);
  PopupItems.ZoomOut = add(piZoomOut, "miZoomOutGraph", "Zoom Out", &TGraph::ZoomOutClick);
  // The separator appears only when Properties is present and at least one other entry comes
  // before it, so it never stands alone.
  TPopupMenuItems others = items;
  others.Exclude(piProperties);
  if (items.Contains(piProperties) && others != TPopupMenuItems{})
    PopupItems.Separator = &root.Add(QStringLiteral("miGraphN1"), QStringLiteral("-"));
  PopupItems.Properties = add(piProperties, "miPropertiesGraph", "Properties", &TGraph::PropertiesClick);
}

void TGraph::CopyToClipboardClick()
{
  // Copies what the image canvas reports as its source image; when it has none, the clipboard is
  // left alone.
  const QImage* picture = Image->Canvas().SourceImage();
  if (!picture)
    return;
  platform::TBitmap bitmap;
  bitmap.SetImage(*picture);
  platform::CopyBitmapToClipboard(bitmap);
}

void TGraph::SaveAsClick()
{
  if (Plot)
    Plot->SavePictureAs();
}

void TGraph::PrintClick()
{
  if (Plot)
    Plot->RunPrintDialog(*this);
  // Runs after the dialog also when there is no Plot.
  UpdateTransform();
}

void TGraph::HelpClick()
{
  const QString path = platform::ProgramFolder() + kGraphHelpFile;
  if (QFileInfo(path).isFile())
    platform::ShowHelp(path);
}

void TGraph::ZoomInClick()
{
  // Band zooming is switched on and animated zooming off, so the next drag draws a band.
  Zoom.Enabled = true;
  AnimatedZoom = false;
}

void TGraph::ZoomOutClick()
{
  // Reset repaints and reports the range only when there were zoom steps; Enabled is cleared in
  // either case.
  Zoom.Reset();
  Zoom.Enabled = false;
}

void TGraph::PropertiesClick()
{
  if (Plot)
    Plot->ShowProperties();
}

}  // namespace plot

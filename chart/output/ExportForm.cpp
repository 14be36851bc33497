/*
 * Export dialog for a panel. A radio group picks the format, Copy sends the panel to the clipboard
 * in that format, and Save runs the save dialog and then writes the file in a format chosen from
 * the file name's extension or, failing that, from the filter. Native files go through the shared
 * NativeSaveHook when one is set, and otherwise through SaveComponentFile.
 */
#include "chart/output/ExportForm.h"

#include "chart/output/NativeChartFile.h"
#include "chart/panel/CustomTeePanel.h"
#include "chart/support/LibraryItems.h"
#include "platform/ExceptionBoundary.h"
#include "platform/RadioGroup.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace chart {

TNativeSaveHook& NativeSaveHook()
{
  // One hook shared by every export form, created on the first call.
  static TNativeSaveHook hook;
  return hook;
}

int ExportFormatOfName(const QString& fileName)
{
  const QString suffix = QFileInfo(fileName).suffix();
  // Suffixes are compared without regard to case and the first match wins; a name without a
  // matching suffix gives -1.
  for (int i = 0; i < int(kExportExtensions.size()); ++i)
    if (suffix.compare(QLatin1String(kExportExtensions[std::size_t(i)]), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

TTeeExportForm::TTeeExportForm(TCustomTeePanel& panel, QWidget* owner) : Form(owner), panel_(panel)
{
  setObjectName(QStringLiteral("TeeExportForm"));
  setWindowTitle(kExportCaption);
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  rgFormat_ = new platform::RadioGroup(this);
  rgFormat_->setTitle(QStringLiteral("Format"));
  rgFormat_->SetItems({QStringLiteral("as &Bitmap (BMP)"), QStringLiteral("as &Metafile (WMF)"),
                       QStringLiteral("as &Enhanced Metafile (EMF)"), QStringLiteral("as *.&TEE file (TEE)")});
  rgFormat_->SetItemIndex(efBitmap);
  rgFormat_->OnClick = [this] { platform::Guard([this] { RGFormatClick(); }); };
  button1_ = new QPushButton(QStringLiteral("&Copy to Clipboard"), this);
  button2_ = new QPushButton(QStringLiteral("&Save To File..."), this);
  button3_ = new QPushButton(QStringLiteral("Close"), this);
  connect(button1_, &QPushButton::clicked, this, [this] { platform::Guard([this] { Button1Click(); }); });
  connect(button2_, &QPushButton::clicked, this, [this] { platform::Guard([this] { Button2Click(); }); });
  BindModalButton(button3_, platform::mrCancel);
  SetCancelButton(button3_);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(button1_);
  buttons->addWidget(button2_);
  buttons->addStretch();
  buttons->addWidget(button3_);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(rgFormat_, 1);
  layout->addLayout(buttons);
  rgFormat_->setFocus();

  saveDialog1_.Filter =
      QStringLiteral("Bitmap files|*.BMP|Metafile files|*.WMF|Enhanced Metafile files|*.EMF|Tee Native files|*.TEE");
  saveDialog1_.Options = platform::ofOverwritePrompt | platform::ofHideReadOnly;
}

// Copy is disabled for the native format because Button1Click does nothing in that case.
void TTeeExportForm::RGFormatClick() { button1_->setEnabled(rgFormat_->ItemIndex() != efNative); }

void TTeeExportForm::Button1Click()
{
  switch (rgFormat_->ItemIndex()) {
    case efMetafile: panel_.CopyToClipboardMetafile(false); break;
    case efEnhancedMetafile: panel_.CopyToClipboardMetafile(true); break;
    case efNative: break;  // nothing native goes to the clipboard
    // The default case covers the bitmap format and also a radio group with no selection (-1).
    default: panel_.CopyToClipboardBitmap(); break;
  }
}

void TTeeExportForm::Button2Click()
{
  // With no selection, -1 is raised to 0 so the dialog opens on bitmap; the filter index is
  // 1-based, so format 2 selects filter 3.
  const int format = std::max(0, rgFormat_->ItemIndex());
  saveDialog1_.DefaultExt = ExportExtension(format);
  saveDialog1_.FilterIndex = format + 1;
  saveDialog1_.FileName.clear();
  if (!saveDialog1_.Execute()) return;
  // A name with one of the four extensions is saved in that format whatever filter was chosen.
  const int named = ExportFormatOfName(saveDialog1_.FileName);
  // Without a recognised extension, the chosen filter is turned back into a 0-based format.
  SaveAs(named >= 0 ? named : saveDialog1_.FilterIndex - 1, saveDialog1_.FileName);
}

void TTeeExportForm::SaveAs(int format, const QString& fileName)
{
  switch (format) {
    case efMetafile: panel_.SaveToMetafile(fileName); break;
    case efEnhancedMetafile: panel_.SaveToMetafileEnh(fileName); break;
    case efNative:
      // The hook is empty unless an opener set it for this run; in that case the panel is written
      // as a plain component file.
      if (NativeSaveHook())
        NativeSaveHook()(panel_, fileName);
      else
        SaveComponentFile(panel_, fileName);
      break;
    default: panel_.SaveToBitmapFile(fileName); break;
  }
}

}  // namespace chart

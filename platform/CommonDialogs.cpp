/*
 * Runs the colour, font and print dialogs. Each Execute passes ShowForReal to RunModal and returns
 * true only on mrOk. ShowForReal opens the Qt dialog under ModalOwner inside a TModalFrame and
 * copies the choice into the public fields only when the dialog is accepted. The ModalScript steps
 * answer the same dialogs by setting those fields directly and returning mrOk, without opening a
 * dialog.
 */
#include "platform/CommonDialogs.h"

#include "platform/ModalFrame.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

namespace platform {

namespace {

// The given printer, or one owned by the caller for the run.
QPrinter& PrinterFor(QPrinter* given, std::unique_ptr<QPrinter>& own)
{
  if (given)
    return *given;
  // The printer made here lives in the caller's unique_ptr. In ShowForReal that pointer is
  // declared before the dialog, so the printer outlives the dialog.
  own = std::make_unique<QPrinter>();
  return *own;
}

}  // namespace

bool TColorDialog::Execute()
{
  return RunModal(*this, [this] { return ShowForReal(); }) == mrOk;
}

TModalResult TColorDialog::ShowForReal()
{
  QColorDialog dialog(ToQColor(Color), ModalOwner());
  const TModalFrame frame(dialog);
  // A cancelled dialog or an invalid colour both leave Color unchanged.
  if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
    return mrCancel;
  Color = FromQColor(dialog.selectedColor());
  return mrOk;
}

bool TFontDialog::Execute()
{
  return RunModal(*this, [this] { return ShowForReal(); }) == mrOk;
}

TModalResult TFontDialog::ShowForReal()
{
  QFontDialog dialog(Font, ModalOwner());
  // Without ScalableOnly, all dialog options are cleared.
  dialog.setOptions(ScalableOnly ? QFontDialog::ScalableFonts : QFontDialog::FontDialogOptions());
  const TModalFrame frame(dialog);
  if (dialog.exec() != QDialog::Accepted)
    return mrCancel;
  Font = dialog.selectedFont();
  return mrOk;
}

bool TPrintDialog::Execute()
{
  return RunModal(*this, [this] { return ShowForReal(); }) == mrOk;
}

TModalResult TPrintDialog::ShowForReal()
{
  std::unique_ptr<QPrinter> own;
  QPrinter& printer = PrinterFor(Printer, own);
  printer.setCopyCount(Copies);
  QPrintDialog dialog(&printer, ModalOwner());
  // The page-range choice is offered only when MaxPage is positive.
  if (MaxPage > 0) {
    dialog.setMinMax(MinPage, MaxPage);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  }
  // A preset range such as 3..5 is passed on only when it is well formed, meaning FromPage is
  // positive and ToPage is not below it.
  if (FromPage > 0 && ToPage >= FromPage)
    dialog.setFromTo(FromPage, ToPage);
  const TModalFrame frame(dialog);
  if (dialog.exec() != QDialog::Accepted)
    return mrCancel;
  // The copy count the user chose is read back from the printer.
  Copies = printer.copyCount();
  switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection: PrintRange = prSelection; break;
    case QAbstractPrintDialog::PageRange:
      PrintRange = prPageNums;
      FromPage = dialog.fromPage();
      ToPage = dialog.toPage();
      break;
    // Covers all pages and any other range the dialog reports.
    default: PrintRange = prAllPages; break;
  }
  return mrOk;
}

// The script steps that answer a colour and a font dialog.
ModalScript& ModalScript::PickColor(TColor color)
{
  return On<TColorDialog>("a colour dialog", [color](TColorDialog& dialog) {
    dialog.Color = color;
    return mrOk;
  });
}

ModalScript& ModalScript::PickFont(const QFont& font, TColor color)
{
  return On<TFontDialog>("a font dialog", [font, color](TFontDialog& dialog) {
    dialog.Font = font;
    dialog.Color = color;
    return mrOk;
  });
}

}  // namespace platform

/*
 * Modal editing entry points. Each builds the matching dialog, presets it from the value and runs
 * it. Colour and font take the result only on OK, while the pen and brush dialogs are handed the
 * object itself and edit it in place.
 */
#include "chart/editor/EditDialogs.h"

#include "chart/canvas/ChartPen.h"
#include "chart/editor/BrushDialog.h"
#include "chart/editor/PenDialog.h"
#include "platform/CommonDialogs.h"
#include "platform/Font.h"

#include <QFont>

namespace chart {

namespace {

QFont QtFontOf(const platform::TFont& font)
{
  QFont q(font.Name());
  // A size below 1 is raised to 1, since a zero or negative point size is not valid for QFont.
  q.setPointSize(std::max(font.Size(), 1));
  q.setBold(font.Style() & platform::fsBold);
  q.setItalic(font.Style() & platform::fsItalic);
  q.setUnderline(font.Style() & platform::fsUnderline);
  q.setStrikeOut(font.Style() & platform::fsStrikeOut);
  return q;
}

// The chosen face, size, style and colour in one change, so an owner repaints once.
void TakeQtFont(platform::TFont& font, const QFont& chosen, platform::TColor color)
{
  // The copy starts from font's data, so the settings not taken from the dialog are kept. A chosen
  // pointSize of -1 (a pixel-sized font) leaves the old size.
  platform::TFont taken;
  taken.SetData(font.Data());
  taken.SetName(chosen.family());
  if (chosen.pointSize() > 0)
    taken.SetSize(chosen.pointSize());
  taken.SetStyle(platform::FontStylesOf(chosen));
  taken.SetColor(color);
  font.SetData(taken.Data());
}

}  // namespace

platform::TColor EditColor(QWidget* /*owner*/, platform::TColor color)
{
  platform::TColorDialog dialog;
  dialog.Color = color;
  return dialog.Execute() ? dialog.Color : color;
}

platform::TFont& EditFont(QWidget* /*owner*/, platform::TFont& font)
{
  platform::TFontDialog dialog;
  dialog.Font = QtFontOf(font);
  dialog.Color = font.Color();
  if (dialog.Execute())
    TakeQtFont(font, dialog.Font, dialog.Color);
  return font;
}

void EditChartPen(QWidget* owner, platform::TPen& pen)
{
  TPenDialog dialog(owner);
  dialog.SetPen(pen);
  // The result of Execute is not used here: the dialog edits the pen itself and restores it on
  // Cancel.
  dialog.Execute();
}

void EditChartPen(QWidget* owner, TChartPen& pen)
{
  TPenDialog dialog(owner);
  dialog.SetPen(pen);
  dialog.Execute();
}

void EditChartBrush(QWidget* owner, platform::TBrush& brush)
{
  TBrushDialog dialog(owner);
  dialog.SetBrush(brush);
  dialog.Execute();
}

}  // namespace chart

// A long text pasted into a grid cell's editor, as a user does with Ctrl+V over the whole value, with
// the paint that follows; beside it, the same text measured once on the editor's font, the least a
// paste that shows the text has to do. Both grow with the text: their ratio stays level when the
// paste is linear in the text's length (items per second is characters per second).

#include "grid/editor/GridEditBox.h"
#include "grid/window/Grid.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/ClipboardText.h"
#include "tests/grid/ShownGrid.h"
#include "tests/support/KeyInput.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Digits and blanks, as a pasted column of numbers is.
std::string PastedText(int length)
{
  std::string text;
  text.reserve(std::size_t(length));
  for (int i = 0; text.size() < std::size_t(length); ++i)
    text += std::to_string(1000 + i % 9000) + ' ';
  text.resize(std::size_t(length));
  return text;
}

// A shown form with a one-cell grid whose editor has the focus; a wrapped cell is four lines high.
struct TShownCell {
  explicit TShownCell(bool wrapped = false)
  {
    auto* grid = new grid::TtsGrid(&form);
    grid->SetStoreData(true);
    grid->SetCols(1);
    grid->SetRows(1);
    grid->SetDefaultColWidth(200);
    if (wrapped) {
      grid->Model().Col(1).SetWordWrap(grid::wwOn);
      grid->SetDefaultRowHeight(64);
    }
    Grid = grid;
    grid::ShowFocused(form, *grid, 260, 120);
  }
  void Paste()
  {
    QWidget& editor = grid::KeyTarget(*Grid);
    testing_support::PressKey(editor, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    testing_support::PressKey(editor, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::processEvents();
  }

  QWidget form;
  grid::TtsGrid* Grid = nullptr;
};

void PasteInto(benchmark::State& state, bool wrapped)
{
  const int length = int(state.range(0));
  platform::SetClipboardText(PastedText(length));
  TShownCell cell(wrapped);
  for (auto _ : state)
    cell.Paste();
  auto* editor = dynamic_cast<grid::TtsGridEditBox*>(&grid::KeyTarget(*cell.Grid));
  if (!editor || editor->Value().size() != std::size_t(length))
    state.SkipWithError("the cell's editor does not hold the pasted text");
  state.SetItemsProcessed(state.iterations() * length);
}

void BM_PasteIntoCell(benchmark::State& state) { PasteInto(state, false); }
BENCHMARK(BM_PasteIntoCell)->Arg(2500)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PasteIntoWrappedCell(benchmark::State& state) { PasteInto(state, true); }
BENCHMARK(BM_PasteIntoWrappedCell)->Arg(2500)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MeasureTextOnce(benchmark::State& state)
{
  const int length = int(state.range(0));
  const QString text = QString::fromLatin1(PastedText(length));
  TShownCell cell;
  auto* editor = dynamic_cast<grid::TtsGridEditBox*>(&grid::KeyTarget(*cell.Grid));
  if (!editor) {
    state.SkipWithError("no cell editor");
    return;
  }
  platform::TBitmap bitmap(1, 1);
  bitmap.Canvas().Font().Assign(editor->Font());
  for (auto _ : state)
    benchmark::DoNotOptimize(bitmap.Canvas().TextWidth(text));
  state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(BM_MeasureTextOnce)->Arg(2500)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

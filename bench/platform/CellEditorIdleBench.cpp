// A cell editor of a string grid (a matrix cell) holding a long pasted text, by the text's length: the work
// of the editor left idle for a tenth of a second with its caret blinking every 20 ms (CPU time), the repaint
// a blink asks for and a whole repaint. The floor is the same editor holding a short text: an idle editor
// costs as much whatever the text's length.

#include "platform/StringGrid.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QLineEdit>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// Digits and blanks, as a pasted row of numbers is.
QString PastedText(int length)
{
  std::string text;
  text.reserve(std::size_t(length) + 8);
  for (int i = 0; text.size() < std::size_t(length); ++i)
    text += std::to_string(1000 + i % 9000) + ' ';
  text.resize(std::size_t(length));
  return QString::fromLatin1(text);
}

// A shown grid whose open editor holds the text, the caret at its end as after a paste.
struct TShownEditor {
  explicit TShownEditor(int length)
  {
    auto* grid = new platform::TStringGrid(&window);
    grid->resize(400, 150);
    window.resize(400, 150);
    window.show();
    window.activateWindow();
    grid->SetOptions(grid->Options() | platform::GridOptions({platform::goEditing, platform::goAlwaysShowEditor}));
    grid->setFocus();
    QApplication::processEvents();
    Editor = grid->findChild<QLineEdit*>();
    if (Editor == nullptr)
      return;
    Editor->setText(PastedText(length));
    Editor->setFocus();
    QApplication::processEvents();
  }

  QWidget window;
  QLineEdit* Editor = nullptr;
};

void BM_IdleEditor(benchmark::State& state)
{
  QApplication::setCursorFlashTime(40);
  TShownEditor shown(int(state.range(0)));
  if (shown.Editor == nullptr) {
    state.SkipWithError("no cell editor");
    return;
  }
  for (auto _ : state) {
    QEventLoop idle;
    QTimer::singleShot(100, &idle, &QEventLoop::quit);
    idle.exec();
  }
  QApplication::setCursorFlashTime(1000);
}
BENCHMARK(BM_IdleEditor)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// A repaint of the editor: of the caret's place, as a blink asks for, or of the whole editor.
void Repaint(benchmark::State& state, bool whole)
{
  TShownEditor shown(int(state.range(0)));
  if (shown.Editor == nullptr) {
    state.SkipWithError("no cell editor");
    return;
  }
  const QRect caret = shown.Editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-1, 0, 1, 0);
  for (auto _ : state)
    shown.Editor->repaint(whole ? shown.Editor->rect() : caret);
}

void BM_CaretBlinkRepaint(benchmark::State& state) { Repaint(state, false); }
BENCHMARK(BM_CaretBlinkRepaint)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_WholeEditorRepaint(benchmark::State& state) { Repaint(state, true); }
BENCHMARK(BM_WholeEditorRepaint)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

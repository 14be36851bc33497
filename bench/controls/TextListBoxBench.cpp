// The text list box taking a row of megabytes (a file's bad line) and showing it, beside a native loop
// over the same characters: the list's time per character stays a small multiple of the loop's as the
// row grows, so the page holding it opens at once.
#include "controls/small/TextListBox.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

QString Row(qsizetype megabytes)
{
  return QStringLiteral("bad line ") + QString(megabytes * 1000000, QLatin1Char('9'));
}

// The peer: one pass over the row's characters.
void BM_NativePassOverTheRow(benchmark::State& state)
{
  const QString row = Row(state.range(0));
  for (auto _ : state) {
    unsigned sum = 0;
    for (const QChar c : row)
      sum += c.unicode();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * row.size());
}
BENCHMARK(BM_NativePassOverTheRow)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// The rows set, the list shown and painted at its start and in the middle of the long row.
void BM_ListTakesAndShowsTheRow(benchmark::State& state)
{
  const QStringList rows{QStringLiteral("SQ(a)=a*a"), Row(state.range(0)), QStringLiteral("CUBE(a)=a*a*a")};
  controls::TTextListBox list;
  list.resize(800, 400);
  list.show();
  for (auto _ : state) {
    list.SetItems(rows);
    list.viewport()->repaint();
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum() / 2);
    list.viewport()->repaint();
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * rows[1].size());
}
BENCHMARK(BM_ListTakesAndShowsTheRow)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace

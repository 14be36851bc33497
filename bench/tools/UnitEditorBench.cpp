// The unit-table editor on a category of 300 units (90000 factors): the factor grid filled when the
// editor opens, and the whole table saved with the converter reading it again.

#include "tools/units/UnitConverterWindow.h"
#include "tools/units/UnitEditorWindow.h"
#include "tools/units/UnitTableWriter.h"

#include "grid/window/Grid.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

// The table is 300 by 300, so 90000 factors. The grid check below expects kUnits + 1 columns,
// which is 301.
constexpr int kUnits = 300;

// Members are built in declaration order and destroyed in reverse. So folder exists before the
// constructor body writes into it, and the converter is gone before the temporary folder is
// removed.
struct TEditorOver300Units {
  TEditorOver300Units()
  {
    tools::TUnitTable table;
    tools::TUnitCategory category{"Large", {}, {}};
    for (int j = 0; j < kUnits; ++j)
      category.Units.push_back("unit " + std::to_string(j + 1));
    category.Factors.assign(kUnits, std::vector<long double>(kUnits, 0.0L));
    for (int j = 0; j < kUnits; ++j)
      for (int k = 0; k < kUnits; ++k)
        category.Factors[j][k] = std::pow(1.001, j - k);
    table.Categories.push_back(category);
    const std::string bytes = tools::WriteUnitTable(table);
    QFile file(folder.filePath("Vexal.unt"));
    // If the file cannot be opened, nothing is written and the converter is still built on the
    // folder.
    if (file.open(QIODevice::WriteOnly))
      file.write(bytes.data(), qint64(bytes.size()));
    // The folder path is passed with a trailing "/".
    converter = std::make_unique<tools::TfmConv>([] { return 12; }, folder.path() + "/");
  }
  QTemporaryDir folder;
  std::unique_ptr<tools::TfmConv> converter;
};

void BM_Open300UnitCategory(benchmark::State& state)
{
  TEditorOver300Units editor;
  for (auto _ : state) {
    // Each iteration opens the editor on the custom set again. Pending events are then processed
    // so queued work falls inside the timed iteration.
    editor.converter->UnitEditor().Open(tools::TUnitSet::Custom);
    QApplication::processEvents();
  }
  // This is checked once after timing, on the last opening.
  if (editor.converter->UnitEditor().tsgCoef->Cols() != kUnits + 1)
    state.SkipWithError("the factor grid was not filled");
}
BENCHMARK(BM_Open300UnitCategory)->Unit(benchmark::kMillisecond);

void BM_Save300UnitCategoryAndReload(benchmark::State& state)
{
  TEditorOver300Units editor;
  // The editor is opened once before the loop, so the iterations time only the save and the
  // reload.
  editor.converter->UnitEditor().Open(tools::TUnitSet::Custom);
  for (auto _ : state)
    editor.converter->UnitEditor().SaveAndReload();
  if (editor.converter->Converter().Custom.Categories.size() != 1)
    state.SkipWithError("the table was not read again");
}
BENCHMARK(BM_Save300UnitCategoryAndReload)->Unit(benchmark::kMillisecond);

}  // namespace

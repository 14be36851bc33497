// A whole graph painted as DXF, written to a file, against stored references: series of lines,
// areas and bars, flat and in the 3-D view, and a matrix series of colour cells, in every output
// format of the writer.
#include "plotui/series/MatrixSeries.h"
#include "plotui/series/Series.h"

#include "plot/graph/Graph.h"
#include "plot/support/DxfWriter.h"

#include "tests/support/GraphImages.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace plotui::test {
namespace {

struct TDxfCase {
  const char* name;
  int mode;  // the writer's output format
  void (*fill)(plot::TGraph& graph);
};

void AddCurve(plot::TGraph& graph, const char* name, plot::TSeriesStyle style, platform::TColor color,
              double phase)
{
  auto series = std::make_unique<TSeries>(graph, name, style, color);
  for (int i = 0; i <= 12; ++i) {
    const double x = -3 + 0.5 * i;
    series->AddPoint(x, 2 + std::sin(x + phase), color, {});
  }
  graph.AddLayer(std::move(series));
}

void Curves(plot::TGraph& graph)
{
  AddCurve(graph, "line", plot::kStyleLine, platform::clRed, 0);
  AddCurve(graph, "area", plot::kStyleArea, platform::clBlue, 1);
  AddCurve(graph, "bars", plot::kStyleBar, platform::clGreen, 2);
}

void CurvesInDepth(plot::TGraph& graph)
{
  Curves(graph);
  graph.View3D = 0.05;
}

void ColourCells(plot::TGraph& graph)
{
  auto matrix = std::make_unique<TMatrixSeries>(graph, 2, 3);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c)
      matrix->Values.SetValue(r, c, r * c - 3);
  matrix->SetColorMap(true);
  graph.AddLayer(std::move(matrix));
}

const TDxfCase kDxfCases[] = {
    {"curves-groups", plot::kDxfGroups, Curves},
    {"curves-groups2d", plot::kDxfGroups2D, Curves},
    {"curves-plain", plot::kDxfPlainLines, Curves},
    {"curves-points", plot::kDxfPointLines, Curves},
    {"depth-groups", plot::kDxfGroups, CurvesInDepth},
    {"cells-groups", plot::kDxfGroups, ColourCells},
};

// The file of the graph painted as DXF.
QByteArray PaintedFile(const TDxfCase& c, const QString& path)
{
  testing_support::TRecordingGraphImage image(320, 240);
  plot::TGraph graph(nullptr, image, nullptr);
  graph.ProcessMessages = [] {};
  c.fill(graph);
  plot::TDXF dxf;
  dxf.OutputMode = c.mode;
  graph.Paint(plot::DxfPaint(dxf));
  dxf.SaveToFile(path);
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DxfPaint, TheFilesMatchTheReferences)
{
  for (const TDxfCase& c : kDxfCases) {
    SCOPED_TRACE(c.name);
    const QByteArray written = PaintedFile(c, QStringLiteral(VEXAL_TEST_OUTPUT_DIR "dxf-") + c.name + ".dxf");
    EXPECT_GT(written.count('\n'), 100);
    QFile reference(QStringLiteral(VEXAL_TEST_DATA_DIR "dxf-") + c.name + ".dxf");
    if (!reference.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "no reference";
      continue;
    }
    EXPECT_TRUE(reference.readAll() == written);
  }
}

}  // namespace
}  // namespace plotui::test

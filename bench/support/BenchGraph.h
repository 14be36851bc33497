#pragma once
// The set-up the plot benchmarks share: a graph over a bitmap, as a plot window draws it, that runs
// no event loop while it draws.

#include "plot/graph/Graph.h"
#include "tests/support/GraphImages.h"

namespace bench_support {

struct TBenchGraph {
  TBenchGraph(int width, int height) : image(width, height), graph(nullptr, image, nullptr)
  {
    graph.ProcessMessages = [] {};
  }

  testing_support::TBitmapGraphImage image;
  plot::TGraph graph;
};

}  // namespace bench_support

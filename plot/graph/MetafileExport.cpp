#include "plot/graph/MetafileExport.h"

#include "plot/graph/Graph.h"

#include "platform/Metafile.h"

namespace plot {

void SaveGraphMetafile(TGraph& graph, const QString& path, bool enhanced)
{
  platform::TMetafile metafile;
  metafile.SetEnhanced(enhanced);
  metafile.SetSize(graph.Image->Width(), graph.Image->Height());
  {
    // The canvas stores the recorded calls in the metafile when it goes.
    platform::TMetafileCanvas canvas(metafile);
    graph.Paint({TPaintTarget::Picture, &canvas});
  }
  metafile.SaveToFile(path);
}

}  // namespace plot

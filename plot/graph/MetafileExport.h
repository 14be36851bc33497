#pragma once
// Recording a graph into a metafile and saving it as EMF or WMF.

#include <QString>

namespace plot {

class TGraph;

// Paints the graph into a metafile sized like its image and saves it to path: WMF or EMF by the
// ending, else EMF when enhanced. A paint that raises saves nothing.
void SaveGraphMetafile(TGraph& graph, const QString& path, bool enhanced = true);

}  // namespace plot

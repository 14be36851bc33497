// The plot's commands on its annotation layer and the annotation palette.
#include "plotui/Plot.h"
#include "plotui/annotate/AnnotateTools.h"
#include "plotui/annotate/GraphAnnotate.h"

namespace plotui {

void TPlot::InstallAnnotations() { Graph->SetAnnotations(std::make_unique<TGraphAnnotate>(*Graph)); }

void TPlot::CloseAnnotateTools() { CloseAnnotateToolsOf(*this); }

void TPlot::ShowAnnotateTools() { plotui::ShowAnnotateTools(*this); }

bool TPlot::FigureToolSelected() const
{
  const auto* annotations = dynamic_cast<const TGraphAnnotate*>(&Graph->GetAnnotations());
  return annotations && annotations->Tool != atNone;
}

}  // namespace plotui

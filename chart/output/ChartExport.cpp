/*
 * Opens the export dialog modally on a chart, with the native-save hook set for that run only. The
 * hook saves a TCustomChart through SaveChartFile and any other panel through SaveComponentFile,
 * and the scope object clears it when the function returns.
 */
#include "chart/output/ChartExport.h"

#include "chart/output/ExportForm.h"
#include "chart/output/NativeChartFile.h"
#include "chart/panel/CustomChart.h"

namespace chart {

void RunChartExportDialog(QWidget* owner, TCustomChart& chart)
{
  const TNativeSaveHookScope hook([](TCustomTeePanel& panel, const QString& fileName) {
    if (auto* asChart = dynamic_cast<TCustomChart*>(&panel))
      SaveChartFile(*asChart, fileName);
    else
      SaveComponentFile(panel, fileName);
  });
  TTeeExportForm form(chart, owner);
  form.ShowModal();
}

}  // namespace chart

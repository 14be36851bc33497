// The chart editor's help: the file found through the registry's help folders, its button.
#include "chart/editor/ChartEditForm.h"

#include "platform/ExceptionBoundary.h"
#include "platform/Registry.h"
#include "platform/Shell.h"

#include <QPushButton>

namespace chart {

void TChartEditForm::SetupHelp(platform::TRegistry& registry)
{
  if (!(Options & eoHelp)) {
    HelpFile.clear();
    return;
  }
  // A chart of this program is never in design state.
  const QString fileName = QString::fromLatin1(kUserHelpFile);
  HelpFile = registry.OpenKeyReadOnly(QString::fromLatin1(kHelpKey))
                 ? registry.ReadString(fileName) + QLatin1Char('\\') + fileName
                 : QString();
  if (HelpFile.isEmpty()) return;
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);
  HelpButton = new QPushButton(QStringLiteral("&Help..."), this);
  HelpButton->setObjectName(QStringLiteral("HelpButton"));
  HelpButton->setGeometry(31, BClose->y(), BClose->width(), BClose->height());
  connect(HelpButton, &QPushButton::clicked, this, [this] { platform::Guard([this] { platform::ShowHelp(HelpFile); }); });
}

}  // namespace chart

// The chart editor's help: the file found through the registry's help folders, its button.
#include "chart/editor/ChartEditForm.h"

#include "platform/ExceptionBoundary.h"
#include "platform/Registry.h"
#include "platform/Shell.h"

#include <QHBoxLayout>
#include <QHelpEvent>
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
  HelpButton->setFixedSize(BClose->size());
  bottomBar_->insertWidget(0, HelpButton);
  connect(HelpButton, &QPushButton::clicked, this, [this] { platform::Guard([this] { ControlHelp(this); }); });
  SetKeyPreview(true);
}

int TChartEditForm::HelpContextOf(const QWidget* control)
{
  for (; control != nullptr; control = control->parentWidget())
    if (const int context = control->property("HelpContext").toInt(); context != 0) return context;
  return 0;
}

void TChartEditForm::ControlHelp(const QWidget* control)
{
  if (HelpFile.isEmpty() || HelpContextOf(control) == 0) return;
  // The registry's folder is joined with a backslash; here it is a folder separator.
  platform::ShowHelp(QString(HelpFile).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

void TChartEditForm::FormKeyDown(int& key, platform::TShiftState /*shift*/)
{
  if (key != platform::VK_F1 || HelpFile.isEmpty()) return;
  const QWidget* focused = focusWidget();
  platform::Guard([&] { ControlHelp(focused != nullptr ? focused : this); });
  key = 0;
}

bool TChartEditForm::event(QEvent* event)
{
  // The title bar's help button, then a click on a control: its help.
  if (event->type() == QEvent::WhatsThis && !HelpFile.isEmpty()) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QWidget* control = childAt(help->pos());
    platform::Guard([&] { ControlHelp(control != nullptr ? control : this); });
    return true;
  }
  return Form::event(event);
}

}  // namespace chart

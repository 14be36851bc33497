// The chart editor on the polar and surface windows' charts: every tab shown for the first time and every check box, radio button and
// combo box on it used the way a user does, once for the window's chart and once for a series of each
// kind. Each control is changed, then set back, and the chart's stream must then be what it was.
#include "tools/plots/PolarPlotLauncher.h"
#include "tools/plots/PolarPlotWindow.h"
#include "tools/plots/SurfacePlotLauncher.h"
#include "tools/plots/SurfacePlotWindow.h"

#include "chart/editor/ChartEditEntry.h"
#include "chart/editor/ChartEditForm.h"
#include "chart/editor/SeriesPage.h"
#include "chart/editor/forms/RegisterSeriesEditorForms.h"
#include "chart/model/SeriesCreation.h"
#include "chart/model/SeriesRegistry.h"
#include "chart/output/NativeChartFile.h"
#include "chart/panel/ChartLegend.h"
#include "chart/panel/CustomChart.h"
#include "chart/panel/SeriesKinds.h"
#include "engine/evaluator/Host.h"

#include "platform/ModalRun.h"
#include "platform/PageControl.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace tools {
namespace chart_editor_walk_test {

void Settle()
{
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

QByteArray ChartState(const chart::TCustomChart& chart)
{
  QByteArray out;
  chart::WriteChartStream(chart, out);
  return out;
}

QString NameOf(const QWidget& control)
{
  QString name = control.objectName();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) name += " \"" + button->text() + '"';
  return name;
}

// Controls that change the points rather than settings: the data source's style fills the series anew
// (random values); an order sorts the points, and "None" keeps them sorted.
bool FillsData(const QString& controlName)
{
  return controlName == QLatin1String("CBDataSourcestyle") || controlName == QLatin1String("CBOrder");
}

// Where a user clicks a button: a check box or radio button on its indicator, another in its middle.
QPoint ClickPoint(const QAbstractButton& button)
{
  QStyleOptionButton option;
  option.initFrom(&button);
  if (qobject_cast<const QCheckBox*>(&button) != nullptr)
    return button.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &button).center();
  if (qobject_cast<const QRadioButton*>(&button) != nullptr)
    return button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button).center();
  return button.rect().center();
}

// A click where the user clicks when that point shows, else through the control itself (scrolled away).
void UserClick(QAbstractButton& button)
{
  const QPoint at = ClickPoint(button);
  if (button.visibleRegion().contains(at))
    testing_support::ClickAt(button, at);
  else
    button.click();
}

// Walks the editor: shows each tab of every tab bar once and uses each control that shows.
class EditorWalk {
 public:
  explicit EditorWalk(const chart::TCustomChart& chart) : chart_(chart) {}

  void Visit(QWidget& root)
  {
    UseControls(root);
    for (const QPointer<QTabBar>& bar : Alive(root.findChildren<QTabBar*>())) {
      if (!bar || !bar->isVisible() || !barsSeen_.insert(bar.data()).second) continue;
      for (int tab = 0; bar && tab < bar->count(); ++tab) {
        if (!bar->isTabEnabled(tab) || !bar->isTabVisible(tab)) continue;
        testing_support::ClickAt(*bar, bar->tabRect(tab).center());
        Settle();
        ++tabsShown_;
        Visit(root);
      }
    }
  }

  int TabsShown() const { return tabsShown_; }
  int ControlsUsed() const { return controlsUsed_; }

 private:
  bool Fresh(QWidget& control)
  {
    return control.isVisible() && control.isEnabled() && controlsSeen_.insert(&control).second;
  }

  // Guards for a list of children: using one control may rebuild others.
  template <class T>
  static std::vector<QPointer<T>> Alive(const QList<T*>& children)
  {
    return {children.begin(), children.end()};
  }

  void UseControls(QWidget& root)
  {
    for (const QPointer<QCheckBox>& box : Alive(root.findChildren<QCheckBox*>()))
      if (box && Fresh(*box)) Changed(*box, [box] { UserClick(*box); }, [box] { if (box) UserClick(*box); });
    for (const QPointer<QRadioButton>& radio : Alive(root.findChildren<QRadioButton*>())) {
      if (!radio || radio->isChecked() || !Fresh(*radio)) continue;
      const QPointer<QRadioButton> checked = CheckedSibling(*radio);
      Changed(*radio, [radio] { UserClick(*radio); }, [checked] {
        if (checked) UserClick(*checked);
      });
    }
    for (const QPointer<QComboBox>& combo : Alive(root.findChildren<QComboBox*>())) {
      if (!combo || combo->count() < 2 || !Fresh(*combo)) continue;
      const int key = combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up;
      const int back = key == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down;
      Changed(*combo, [combo, key] { testing_support::PressKey(*combo, key); },
              [combo, back] { if (combo) testing_support::PressKey(*combo, back); });
    }
  }

  static QRadioButton* CheckedSibling(const QRadioButton& radio)
  {
    for (QRadioButton* other : radio.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      if (other->isChecked()) return other;
    return nullptr;
  }

  // The control changed by change and set back by restore leaves the chart as it was.
  void Changed(QWidget& control, const std::function<void()>& change, const std::function<void()>& restore)
  {
    const QString name = NameOf(control);
    const QByteArray before = ChartState(chart_);
    change();
    Settle();
    restore();
    Settle();
    ++controlsUsed_;
    if (!FillsData(name)) {
      EXPECT_EQ(ChartState(chart_), before) << "set back, " << name.toStdString() << " left the chart changed";
    }
  }

  const chart::TCustomChart& chart_;
  std::set<QTabBar*> barsSeen_;
  std::set<QWidget*> controlsSeen_;
  int tabsShown_ = 0;
  int controlsUsed_ = 0;
};

// The editor opened by open: action runs in it, then "Close". A dialog a control opens is cancelled.
void InEditor(const std::function<void()>& open, const std::function<void(chart::TChartEditForm&)>& action)
{
  platform::ModalScript script([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
  script.Act([&](platform::Form& form) {
    auto& editor = dynamic_cast<chart::TChartEditForm&>(form);
    Settle();
    {
      platform::ModalScript cancelling([](const QString&) {});
      action(editor);
    }
    editor.BClose->click();
  });
  open();
  EXPECT_EQ(script.StepsLeft(), 0);
}

std::vector<chart::TSeriesClass> SeriesKinds()
{
  std::vector<chart::TSeriesClass> kinds;
  const chart::TTeeSeriesTypes& list = chart::SeriesKindList();
  for (int i = 0; i < list.Count(); ++i)
    if (!list[i].SeriesKindClass.IsNone() && list[i].FunctionKindClass.IsNone()) kinds.push_back(list[i].SeriesKindClass);
  return kinds;
}

// Every page of the editor on the chart, then the series page of a series of each kind added to it.
void WalkEverything(chart::TCustomChart& chart, chart::TSeriesOwner& owner, const std::function<void()>& open)
{
  InEditor(open, [&](chart::TChartEditForm& editor) {
    EditorWalk walk(chart);
    walk.Visit(editor);
    EXPECT_GE(walk.TabsShown(), chart::kInnerPageCount + 1);
    EXPECT_GT(walk.ControlsUsed(), 40);
  });
  const std::vector<chart::TSeriesClass> kinds = SeriesKinds();
  ASSERT_GT(kinds.size(), 10u);
  for (const chart::TSeriesClass& kind : kinds) {
    SCOPED_TRACE(kind.ClassName.toStdString());
    chart::TChartSeries& series = chart::CreateNewSeries(owner, chart, kind, {});
    series.FillSampleValues(8);
    InEditor([&] { chart::EditChartSeries(nullptr, series, &owner); },
             [&](chart::TChartEditForm& editor) {
               ASSERT_NE(editor.SeriesPage, nullptr);
               EditorWalk walk(chart);
               walk.Visit(*editor.SeriesPage);
               EXPECT_GT(walk.ControlsUsed(), 0);
             });
    owner.Free(series);
  }
}

class ChartEditorWalk : public ::testing::Test {
 protected:
  void SetUp() override
  {
    chart::RegisterChartSeriesKinds();
    chart::RegisterSeriesEditorForms();
  }
  engine::EngineHost host;
  QProgressBar gauge;
};

TEST_F(ChartEditorWalk, EveryPageAndControlOnThePolarWindowsChart)
{
  TPolarForm form;
  form.setGeometry(40, 40, 640, 480);
  TPolarPlotLauncher launcher(form, {.Expression = QStringLiteral("sin(3*x)"),
                                     .Legend = QStringLiteral("sin(3*x)"),
                                     .Title = {},
                                     .X0 = 0,
                                     .X1 = 360,
                                     .Steps = 72,
                                     .Degrees = true});
  ASSERT_FALSE(launcher.Evaluate(host, gauge).Failed);
  launcher.Show();
  WalkEverything(*form.Chart1, form.SeriesOwner, [&] { form.PropertiesClick(); });
}

TEST_F(ChartEditorWalk, EveryPageAndControlOnTheSurfaceWindowsChart)
{
  TfmSurfaceTee form([] { return true; });
  form.setGeometry(60, 60, 606, 469);
  TSurfacePlotLauncher launcher(form, {.Expression = QStringLiteral("sin(X)*cos(Y)"),
                                       .Title = QStringLiteral("S"),
                                       .XName = QStringLiteral("X"),
                                       .Grid = {.X0 = -2, .X1 = 2, .Y0 = -2, .Y1 = 2, .StepsX = 12, .StepsY = 12},
                                       .Complex = false});
  const TPlotOutcome outcome = launcher.Evaluate(host, gauge);
  ASSERT_FALSE(outcome.Failed || outcome.Stopped);
  launcher.Show();
  WalkEverything(*form.Chart, form.SeriesOwner, [&] { form.sbPropClick(); });
}

// The legend page's boxes write what they show, on the window's own chart.
TEST_F(ChartEditorWalk, TheLegendPagesBoxesWriteTheLegend)
{
  TPolarForm form;
  chart::TChartLegend& legend = form.Chart1->Legend();
  const bool inverted = legend.Inverted(), visible = legend.Visible();
  InEditor([&] { form.PropertiesClick(); },
           [&](chart::TChartEditForm& editor) {
             QTabBar& tabs = editor.Notebook1->TabBar();
             testing_support::ClickAt(tabs, tabs.tabRect(chart::kLegendPage).center());
             Settle();
             QWidget* page = editor.PageOf(chart::kLegendPage);
             ASSERT_NE(page, nullptr);
             UserClick(*page->findChild<QCheckBox*>(QStringLiteral("CBInverted")));
             UserClick(*page->findChild<QCheckBox*>(QStringLiteral("CBShow")));
           });
  EXPECT_EQ(legend.Inverted(), !inverted);
  EXPECT_EQ(legend.Visible(), !visible);
}

}  // namespace chart_editor_walk_test
}  // namespace tools

// The series the Operations page makes appear in the dialog's Series and Operations lists at once,
// in the graph's order (the last layer first), and can be chosen there at once.
#include "PlotFixture.h"

#include "plotui/properties/GraphProperties.h"
#include "plotui/properties/OperationsPage.h"
#include "plotui/properties/SeriesPage.h"

#include "plot/graph/Graph.h"

#include "platform/CheckListBox.h"
#include "platform/ListBox.h"
#include "platform/ModalRun.h"
#include "platform/PageControl.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace plotui::test {
namespace {

using testing_support::Click;

QStringList Texts(const QListWidget& list)
{
  QStringList texts;
  for (int row = 0; row < list.count(); ++row)
    texts.append(list.item(row)->text());
  return texts;
}

QStringList SeriesFromTheTop(const plot::TGraph& graph)
{
  QStringList names;
  for (int i = graph.GetLayerCount() - 1; i >= 0; --i)
    if (auto* series = dynamic_cast<const TSeries*>(graph.GetLayer(i)))
      names.append(series->Name);
  return names;
}

// Clicks the first entry of the text.
void Pick(QListWidget& list, const QString& text)
{
  const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << text.toStdString();
  testing_support::ClickAt(*list.viewport(), list.visualItemRect(found.front()).center());
}

TEST(OperationsLists, NewSeriesAppearInTheSeriesAndOperationsListsAtOnce)
{
  TPlotFixture f;
  f.AddSeries("A", plot::kStyleLine, platform::clRed, {{0, 1}, {1, 2}, {2, 4}}, true);
  f.AddSeries("B", plot::kStyleLine, platform::clGreen, {{0, 2}, {1, 0}, {2, 1}}, true);
  f.chart->SetLiveUpdate(true);
  f.chart->Redraw();
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmGraphProperties&>(form);
    ASSERT_TRUE(d.pcProperties->SelectPage(QStringLiteral("tsOperations")));
    TOperationsPage& page = *d.Operations;
    const auto listsFollow = [&](const QString& made) {
      const QStringList graph = SeriesFromTheTop(*f.chart->Graph);
      EXPECT_TRUE(graph.contains(made)) << made.toStdString();
      EXPECT_EQ(Texts(*page.tbSeries), graph) << made.toStdString();
      EXPECT_EQ(Texts(*d.SeriesPage->clSeries), graph) << made.toStdString();
    };

    Pick(*page.tbSeries, "A");
    Click(*page.btDeriv2);
    listsFollow("A'");
    // The entry chosen stays chosen: a second derivative is a second entry.
    EXPECT_EQ(page.tbSeries->currentItem()->text(), "A");
    EXPECT_TRUE(page.btDeriv2->isEnabled());
    Click(*page.btDeriv2);
    listsFollow("A'");
    EXPECT_EQ(Texts(*page.tbSeries).count("A'"), 2);

    page.edDegree->setFocus();
    testing_support::PressKey(*page.edDegree, Qt::Key_A, Qt::ControlModifier);
    testing_support::TypeText(*page.edDegree, "1");
    Click(*page.btFit);
    listsFollow("AFit1");

    Pick(*page.tbSeries, "A");
    Click(*page.SpeedButton7);
    Pick(*page.tbSeries, "B");
    Click(*page.SpeedButton8);
    Click(*page.sbAdd);
    listsFollow("A+B");
    EXPECT_EQ(page.edFirst->text(), "A");
    EXPECT_EQ(page.edSecond->text(), "B");

    // A new series is an operand at once.
    Pick(*page.tbSeries, "A+B");
    Click(*page.SpeedButton7);
    Click(*page.sbMultiply);
    listsFollow("A+BxB");

    // And the Series page edits it at once.
    Pick(*d.SeriesPage->clSeries, "A+BxB");
    EXPECT_EQ(d.SeriesPage->edSeriesName->text(), "A+BxB");
    Click(*d.btClose);
  });
  f.chart->ShowProperties();
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(f.chart->Graph->GetLayerCount(), 7);
}

}  // namespace
}  // namespace plotui::test

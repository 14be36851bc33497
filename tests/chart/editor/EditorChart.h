#pragma once
// A shown chart with line series owned by a series owner, as a window holds them, for the editor's
// tests; modal runs answered by a script that fails the test on any run it did not expect.

#include "chart/model/SeriesCreation.h"
#include "chart/panel/Chart.h"
#include "chart/panel/SeriesKinds.h"
#include "chart/series/LineSeries.h"

#include "platform/ModalRun.h"

#include <QApplication>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace chart::testing {

class EditorChartTest : public ::testing::Test {
 protected:
  EditorChartTest()
  {
    RegisterChartSeriesKinds();
    chart.setObjectName(QStringLiteral("Chart1"));
    chart.resize(300, 200);
  }
  ~EditorChartTest() override
  {
    while (owner.Count() > 0) owner.Free(owner[0]);
  }

  // Line series named Series1.. with the titles given (an empty title lists the name).
  void AddLines(const QStringList& titles)
  {
    for (const QString& title : titles) {
      auto& series = owner.Adopt(std::make_unique<TLineSeries>());
      series.SetName(QStringLiteral("Series%1").arg(owner.Count()));
      series.SetTitle(title);
      chart.AddSeries(series);
    }
  }
  QStringList ChartNames() const
  {
    QStringList names;
    for (int i = 0; i < chart.SeriesCount(); ++i) names << chart.SeriesAt(i).Name();
    return names;
  }
  static void Settle()
  {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  static platform::ModalScript::Reporter Failing()
  {
    return [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
  }

  TChart chart;
  TSeriesOwner owner;
};

}  // namespace chart::testing

#pragma once
// A series editor form on a window beside a chart, as the series page shows it, driven through its
// controls: clicks on boxes and radio buttons, keys into edits and lists.

#include "chart/editor/SeriesEditorForms.h"
#include "platform/Form.h"
#include "tests/chart/editor/EditorInput.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace chart {
class TCustomChart;
class TChartSeries;
}  // namespace chart

namespace chart::testing {

// The series page as the forms see it: records the tabs asked for.
class TRecordingTabs : public TSeriesPageTabs {
public:
  struct TTab {
    QString FormClass;
    int PageIndex = 0;
    QString Caption;
    TEditorFormTag Tag;
  };
  void AddFormTab(const QString& formClassName, int pageIndex, const QString& caption, TEditorFormTag tag) override
  {
    Tabs.push_back({formClassName, pageIndex, caption, tag});
  }
  std::vector<TTab> Tabs;
};

class TFormOnChart {
public:
  TFormOnChart();

  // The series joins the chart (the chart does not own it).
  void AddSeries(TChartSeries& series);
  void SetView3D(bool on);
  bool View3D() const;

  // A form of the class over the tag, shown; owned by the window.
  template <typename Form>
  Form& Open(TEditorFormTag tag, TSeriesPageTabs* page = nullptr)
  {
    auto* form = new Form(&window);
    form->Tag = tag;
    form->SeriesPage = page;
    form->setGeometry(0, 0, 400, 800);
    form->show();
    Settle();
    return *form;
  }

  static void Settle()
  {
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  }

  platform::Form window{nullptr, true};
  TCustomChart* chart = nullptr;  // owned by the window (its header stays in FormOnChart.cpp)
};

template <typename Control>
Control& Find(QWidget& form, const char* name)
{
  auto* control = form.findChild<Control*>(QString::fromLatin1(name));
  if (!control) throw std::runtime_error(std::string("no control ") + name);
  return *control;
}

// A click on the box's indicator, as the user ticks or unticks it.
inline void ClickBox(QAbstractButton& box)
{
  testing_support::ClickAt(box, QPointF(6, box.height() / 2.0));
  TFormOnChart::Settle();
}

// The item chosen in a closed list with the keys: Home, then Down as often as needed.
inline void ChooseItem(QComboBox& combo, const QString& text)
{
  const int index = combo.findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  testing_support::PressKey(combo, Qt::Key_Home);
  for (int i = 0; i < index; ++i)
    testing_support::PressKey(combo, Qt::Key_Down);
  ASSERT_EQ(combo.currentIndex(), index);
}

}  // namespace chart::testing

#pragma once
// The series page on a window beside a chart with three line series and a bar series, its combo box
// filled as the editor's series list fills it, a small editor form registered for the line kind, and
// steps that drive the page as a user does.

#include "chart/editor/SeriesPage.h"
#include "chart/editor/series/SeriesComboItems.h"
#include "chart/editor/series/SeriesDataSourceTab.h"
#include "chart/model/ChartSeries.h"
#include "chart/panel/Chart.h"
#include "chart/panel/SeriesKinds.h"
#include "chart/series/BarSeries.h"
#include "chart/series/LineSeries.h"
#include "platform/Form.h"
#include "platform/ListBox.h"
#include "platform/ModalRun.h"
#include "platform/PageControl.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QTabBar>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace chart::testing {

// Records what it was shown and may ask the page for one more tab.
class TTestSeriesForm : public TSeriesEditorForm {
public:
  using TSeriesEditorForm::TSeriesEditorForm;
  static inline int Shows = 0;
  static inline bool AddsTab = false;

protected:
  void FormShow() override
  {
    ++Shows;
    if (AddsTab && Creating() && SeriesPage != nullptr)
      SeriesPage->AddFormTab(QStringLiteral("TTestPointForm"), 1, QStringLiteral("Point"), Tag);
  }
};

class TTestPointForm : public TSeriesEditorForm {
public:
  using TSeriesEditorForm::TSeriesEditorForm;

protected:
  void FormShow() override {}
};

// A click near the left end, where check boxes and radio buttons have their box.
inline void ClickControl(QWidget& widget)
{
  testing_support::ClickAt(widget, QPointF(std::min(8.0, widget.width() / 2.0), widget.height() / 2.0));
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

inline void FailOnUnexpectedModal(const QString& message) { ADD_FAILURE() << message.toStdString(); }

class SeriesPageTest : public ::testing::Test {
protected:
  static inline const QString kLineForm = QStringLiteral("TCustomSeriesEditor");

  void SetUp() override
  {
    RegisterChartSeriesKinds();
    for (const QString& name : {kLineForm, QStringLiteral("TTestPointForm")})
      if (const TEditorFormFactory* factory = EditorFormClassList().Find(name)) saved_.emplace_back(name, *factory);
    EditorFormClassList().Register(kLineForm, [](QWidget* owner) { return new TTestSeriesForm(owner); });
    EditorFormClassList().Register(QStringLiteral("TTestPointForm"),
                                   [](QWidget* owner) { return new TTestPointForm(owner); });
    TTestSeriesForm::Shows = 0;
    TTestSeriesForm::AddsTab = false;

    form.resize(900, 500);
    auto* layout = new QHBoxLayout(&form);
    chart = new TChart(&form);
    chart->setMinimumSize(300, 300);
    layout->addWidget(chart);
    page = new TFormTeeSeries(&form);
    layout->addWidget(page, 1);
    for (auto* series : {&line1, &line2, &line3}) {
      series->SetName(QStringLiteral("Line%1").arg(series == &line1 ? 1 : series == &line2 ? 2 : 3));
      for (int i = 0; i < 5; ++i) series->AddXY(i, 10 * i + (series == &line2 ? 1 : 0));
    }
    bar.SetName(QStringLiteral("Bar1"));
    for (TChartSeries* series : AllSeries()) chart->AddSeries(*series);
    FillCombo();
  }

  void TearDown() override
  {
    EditorFormClassList().Unregister(kLineForm);
    EditorFormClassList().Unregister(QStringLiteral("TTestPointForm"));
    for (const auto& [name, factory] : saved_) EditorFormClassList().Register(name, factory);
  }

  std::vector<TChartSeries*> AllSeries() { return {&line1, &line2, &line3, &bar}; }

  void FillCombo()
  {
    page->CBSeries()->clear();
    for (TChartSeries* series : AllSeries()) AddSeriesRow(*page->CBSeries(), series->Name(), series);
  }

  // The page shown on series, as the editor window opens it.
  void Open(TChartSeries& series)
  {
    page->SetSeries(&series);
    form.Show();
    page->ShowSeries();
    Settle();
  }

  static void Settle()
  {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  // The user opens a combo box's list and picks a row with the keys.
  static void ChooseRow(QComboBox& combo, int row)
  {
    combo.showPopup();
    QAbstractItemView& list = *combo.view();
    list.setCurrentIndex(combo.model()->index(row, 0));
    testing_support::PressKey(list, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    Settle();
  }

  void ChooseSeries(const TChartSeries& series)
  {
    const int row = RowOfSeries(*page->CBSeries(), &series);
    ASSERT_GE(row, 0);
    ChooseRow(*page->CBSeries(), row);
  }

  static void ChooseText(QComboBox& combo, const QString& text)
  {
    const int row = combo.findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    ChooseRow(combo, row);
  }

  // The user clicks the tab of a sheet; false when the page refused the change.
  bool ClickTab(platform::TTabSheet& sheet)
  {
    QTabBar& bar = page->PageSeries()->TabBar();
    const int tab = sheet.TabIndex();
    EXPECT_GE(tab, 0) << sheet.Caption().toStdString();
    testing_support::ClickAt(bar, bar.tabRect(tab).center());
    Settle();
    return page->PageSeries()->ActivePage() == &sheet;
  }

  static void Click(QWidget& widget) { ClickControl(widget); }

  // The user selects the rows of a list showing these texts and double clicks the last one.
  static void DoubleClickRow(platform::ListBox& list, const QString& text)
  {
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    const QPoint at = list.visualItemRect(found.front()).center();
    testing_support::ClickAt(*list.viewport(), at);
    testing_support::SendMouse(*list.viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    testing_support::ReleaseAt(*list.viewport(), at);
    Settle();
  }

  static QStringList Texts(const QListWidget& list)
  {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) texts.append(list.item(i)->text());
    return texts;
  }
  static QStringList Texts(const QComboBox& combo)
  {
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i) texts.append(combo.itemText(i));
    return texts;
  }

  TSeriesDataSourceTab& Source() const { return page->DataSource(); }

  platform::Form form{nullptr, true};
  TChart* chart = nullptr;        // owned by the window
  TFormTeeSeries* page = nullptr;  // owned by the window
  TLineSeries line1, line2, line3;
  TBarSeries bar;

private:
  std::vector<std::pair<QString, TEditorFormFactory>> saved_;
};

}  // namespace chart::testing

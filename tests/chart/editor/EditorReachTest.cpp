// Every control of the chart editor within reach: on a series of each registered kind, on every tab of
// the series page and every chart page, at the opening size and resized smaller and larger, each control
// lies in the window or in a scroll area that scrolls it into view, and a click there lands on it.
#include "EditorOnKinds.h"

#include "chart/editor/ColorSwatch.h"
#include "chart/editor/SeriesPage.h"
#include "platform/UpDown.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

namespace chart::testing {
namespace {

constexpr QSize kScreen(1024, 768);

// A control the user clicks or types into (not the inner parts of another control).
bool IsControl(const QWidget& widget)
{
  for (const QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget())
    if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QTabBar*>(up) ||
        qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
        qobject_cast<const QPlainTextEdit*>(up))
      return false;
  if (qobject_cast<const QScrollBar*>(&widget) || qobject_cast<const QHeaderView*>(&widget)) return false;
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
         dynamic_cast<const TColorSwatch*>(&widget) != nullptr ||
         dynamic_cast<const platform::UpDown*>(&widget) != nullptr;
}

QRect RectIn(const QWidget& widget, const QWidget& window)
{
  return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

QString NameOf(const QWidget& control)
{
  QString name = control.objectName();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
    name += QStringLiteral(" \"") + button->text() + QLatin1Char('"');
  return name.isEmpty() ? QString::fromLatin1(control.metaObject()->className()) : name;
}

// Brings each shown control of the page into view as the user would (scrolling its scroll area) and
// checks that it shows whole in the window, or as much of it as the scroll area shows, and that a
// click at its middle lands on it. Returns how many controls it checked.
int CheckReach(QWidget& window, QWidget& page, const QString& where)
{
  int checked = 0;
  for (QWidget* control : page.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window) || !IsControl(*control)) continue;
    ++checked;
    QRect visible = window.rect();
    for (QWidget* up = control->parentWidget(); up != nullptr && up != &window; up = up->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(up)) {
        // The user scrolls until the control shows whole, or centred when it is larger than the area.
        const QRect inContent(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
        area->ensureVisible(inContent.center().x(), inContent.center().y(), inContent.width() / 2 + 1,
                            inContent.height() / 2 + 1);
        QApplication::processEvents();
        visible &= RectIn(*area->viewport(), window);
      }
    const QRect rect = RectIn(*control, window);
    const QString what = where + QStringLiteral(": ") + NameOf(*control);
    const QRect shown = rect & visible;
    const bool whole = shown == rect;
    // A control larger than the area shows across the area, but for the page's own margin.
    constexpr int kMargin = 6;
    const bool asMuchAsFits = shown.width() >= std::min(rect.width(), visible.width() - kMargin) &&
                              shown.height() >= std::min(rect.height(), visible.height() - kMargin);
    EXPECT_TRUE(whole || asMuchAsFits) << what.toStdString() << " at " << rect.x() << "," << rect.y() << " "
                                      << rect.width() << "x" << rect.height() << " shown " << shown.x() << ","
                                      << shown.y() << " " << shown.width() << "x" << shown.height();
    const QPoint middle = shown.center();
    QWidget* hit = window.childAt(middle);
    EXPECT_TRUE(hit == control || (hit != nullptr && control->isAncestorOf(hit)))
        << what.toStdString() << " clicked at " << middle.x() << "," << middle.y() << " hits "
        << (hit != nullptr ? NameOf(*hit).toStdString() : std::string("nothing"));
  }
  return checked;
}

class EditorReachTest : public EditorOnKindsTest {
 protected:
  // Every tab of the pages, clicked in turn, checked.
  static int CheckTabs(TChartEditForm& editor, platform::TPageControl& pages, const QString& where)
  {
    int checked = 0;
    for (int tab = 0; tab < pages.TabCount(); ++tab) {
      ClickTab(pages, tab);
      platform::TTabSheet* sheet = pages.ActivePage();
      EXPECT_EQ(sheet->TabIndex(), tab) << where.toStdString();
      checked += CheckReach(editor, *sheet, where + QStringLiteral(" / ") + sheet->Caption());
    }
    return checked;
  }
};

TEST_F(EditorReachTest, EveryControlOfEveryKindsPagesCanBeSeenAndClickedAtEverySize)
{
  const std::vector<TSeriesClass> kinds = SeriesKinds();
  ASSERT_EQ(kinds.size(), 15u);
  for (const TSeriesClass& kind : kinds) {
    SCOPED_TRACE(kind.ClassName.toStdString());
    TChartSeries& series = AddSeries(kind);
    InEditor(
        [&](TChartEditForm& editor) {
          // Opens on a 1024 x 768 screen, and the user may resize it.
          EXPECT_LE(editor.frameGeometry().width(), kScreen.width());
          EXPECT_LE(editor.frameGeometry().height(), kScreen.height() - 48);  // room for a task bar
          EXPECT_LT(editor.minimumSize().width(), editor.maximumSize().width());
          EXPECT_LT(editor.minimumSize().height(), editor.maximumSize().height());
          const QSize opening = editor.size();
          for (const QSize size : {opening, editor.minimumSize(), QSize(900, 700)}) {
            editor.resize(size);
            Settle();
            EXPECT_LE(editor.width(), kScreen.width());
            EXPECT_LE(editor.height(), kScreen.height() - 48);
            const QString where = kind.ClassName + QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
            ClickTab(*editor.MainPage, 1);
            TFormTeeSeries& page = *editor.SeriesPage;
            EXPECT_GE(page.PageSeries()->TabCount(), 4) << where.toStdString();
            int checked = CheckReach(editor, page, where + QStringLiteral(" / series"));
            checked += CheckTabs(editor, *page.PageSeries(), where);
            ClickTab(*editor.MainPage, 0);
            checked += CheckTabs(editor, *editor.Notebook1, where + QStringLiteral(" / chart"));
            checked += CheckReach(editor, editor, where);
            EXPECT_GT(checked, 100) << where.toStdString();
          }
        },
        &series);
    FreeSeries();
  }
}

}  // namespace
}  // namespace chart::testing

namespace chart::testing {
namespace {

// The surface's "Format" page shows its drawing modes and buttons from the left of the tab, not in its
// right half only.
TEST_F(EditorReachTest, TheSurfaceFormatPageDrawsFromTheLeftOfTheTab)
{
  TChartSeries& surface = AddSeries(KindNamed("TSurfaceSeries"));
  InEditor(
      [&](TChartEditForm& editor) {
        TFormTeeSeries& page = *editor.SeriesPage;
        ClickTab(*page.PageSeries(), 0);
        platform::TTabSheet& sheet = *page.TheTabSheet();
        ASSERT_TRUE(sheet.isVisible());
        const QImage shown = sheet.grab().toImage();
        const QRgb background = shown.pixel(shown.width() - 2, shown.height() - 2);
        int drawnLeft = 0;
        for (int y = 0; y < shown.height(); ++y)
          for (int x = 0; x < shown.width() / 2; ++x) drawnLeft += shown.pixel(x, y) != background;
        EXPECT_GT(drawnLeft, 500);
        for (const char* name : {"RadioGroup1", "Button2", "Button3"}) {
          auto* control = sheet.findChild<QWidget*>(QString::fromLatin1(name));
          ASSERT_NE(control, nullptr) << name;
          EXPECT_LT(control->mapTo(&sheet, QPoint(0, 0)).x(), sheet.width() / 8) << name;
        }
      },
      &surface);
}

}  // namespace
}  // namespace chart::testing

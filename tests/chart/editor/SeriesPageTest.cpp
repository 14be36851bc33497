// The series page driven through its controls: switching series, the tabs shown, the embedded
// editor forms, the persistent box and the marks' arrow length.

#include "tests/chart/editor/SeriesPageFixture.h"
#include "tests/chart/editor/ShownPicture.h"

#include "chart/editor/series/SeriesGeneralTab.h"
#include "chart/editor/series/SeriesMarksTab.h"
#include "chart/panel/SeriesKindImages.h"
#include "chart/series/SurfaceSeries.h"
#include "chart/support/LibraryItems.h"
#include "chart/editor/SeriesGallery.h"
#include "chart/model/SeriesMarks.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace chart::testing {
namespace {

TEST_F(SeriesPageTest, ShowsTheSeriesKindAndNameAndEmbedsItsFormWithTheSeriesAsTag)
{
  // Opening shows the series page; the label joins the kind's description and the series name with
  // a colon and a space.
  Open(line2);
  EXPECT_TRUE(page->PageSeries()->isVisible());
  EXPECT_EQ(page->LabelSeriesClass()->text(), SeriesKindDescription(line2) + QStringLiteral(": Line2"));
  // EditorForms lists the forms embedded for the current series; line2 gets one, tagged with the
  // series, pointing back at the page and placed inside the Format sheet.
  const std::vector<TSeriesEditorForm*> forms = page->EditorForms();
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(forms[0]->Tag.Series(), &line2);
  EXPECT_EQ(forms[0]->SeriesPage, page);
  EXPECT_TRUE(page->TheTabSheet()->isAncestorOf(forms[0]));
  // Shows counts across the test form class, so at least one means the embedded form was shown,
  // not only created.
  EXPECT_GE(TTestSeriesForm::Shows, 1);
  // The page's Changing flag must be cleared again once opening is done.
  EXPECT_FALSE(page->Changing());

  // A kind without a registered form shows none on "Format".
  ChooseSeries(bar);
  EXPECT_EQ(page->Series(), &bar);
  EXPECT_TRUE(page->EditorForms().empty());
  // Format stays the active page even though nothing is embedded in it.
  EXPECT_EQ(page->PageSeries()->ActivePage(), page->TheTabSheet());
}

TEST_F(SeriesPageTest, ThePictureBesideTheComboShowsTheKindOfTheSeriesShown)
{
  Open(line1);
  QLabel& image = *page->ImageSeries();
  const struct {
    TChartSeries* Series;
    const char* Kind;
  } cases[] = {{&line1, "TLineSeries"}, {&bar, "TBarSeries"}, {&line3, "TLineSeries"}};
  for (const auto& c : cases) {
    // The first case is the series already opened, so choosing is skipped there; the others switch
    // through the combo.
    if (page->Series() != c.Series) ChooseSeries(*c.Series);
    ASSERT_EQ(page->Series(), c.Series) << c.Kind;
    const QImage picture = SeriesKindImage(QString::fromLatin1(c.Kind));
    // The expected picture comes from the same lookup by class name; a null image would make the
    // comparison below meaningless, hence the assert.
    ASSERT_FALSE(picture.isNull()) << c.Kind;
    const QImage screen = ShownArea(image);
    // The picture is expected centred in the label: a 24-pixel picture in a 40-pixel label starts
    // at x = (40 - 24) / 2 = 8.
    const QPoint origin((image.width() - picture.width()) / 2, (image.height() - picture.height()) / 2);
    // The label's top-left screen pixel is taken as the ground colour that the picture's clear
    // pixels must show.
    EXPECT_EQ(PictureMisses(screen, picture, origin, screen.pixel(0, 0)), 0) << c.Kind;
  }
}

TEST_F(SeriesPageTest, ExtraTabsOfAFormGoWithItWhenAnotherSeriesIsShown)
{
  // With AddsTab the test form brings an extra page, inserted at index 1 and captioned Point,
  // holding a second editor form for the same series.
  TTestSeriesForm::AddsTab = true;
  Open(line1);
  ASSERT_EQ(page->PageSeries()->PageCount(), 5);
  EXPECT_EQ(page->PageSeries()->Page(1).Caption(), QStringLiteral("Point"));
  const std::vector<TSeriesEditorForm*> forms = page->EditorForms();
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[1]->Tag.Series(), &line1);
  EXPECT_TRUE(page->PageSeries()->Page(1).isAncestorOf(forms[1]));

  // The "Point" tab was active: the page falls back to "Format" and the new form's tab comes back once.
  ASSERT_TRUE(ClickTab(page->PageSeries()->Page(1)));
  ChooseSeries(line3);
  // Still five pages: the old form's Point tab is gone and the new one's added, not both kept.
  EXPECT_EQ(page->PageSeries()->PageCount(), 5);
  EXPECT_EQ(page->PageSeries()->ActivePage(), page->TheTabSheet());
  ASSERT_EQ(page->EditorForms().size(), 2u);
  EXPECT_EQ(page->EditorForms()[1]->Tag.Series(), &line3);

  ChooseSeries(bar);
  // Bar has no registered form, so the count drops back to four: the extra tab left with the form.
  EXPECT_EQ(page->PageSeries()->PageCount(), 4);
  EXPECT_TRUE(page->EditorForms().empty());
}

TEST_F(SeriesPageTest, TabsFollowTheEditorOptionsAndTheSeriesStyle)
{
  struct Case {
    const char* Name;
    bool AllowDataSource, ShowGeneral, ShowMarks;
    int Style;
    bool General, Marks, DataSource;
  };
  // Bits 1 and 32 each hide Data Source while 2, 4, 8 and 16 together leave it shown; the option
  // flags hide their own tabs, and Format is visible in every case.
  const Case cases[] = {
      {"all", true, true, true, 0, true, true, true},
      {"no data source option", false, true, true, 0, true, true, false},
      {"general and marks hidden", true, false, false, 0, false, false, true},
      {"style bit 1", true, true, true, 1, true, true, false},
      {"style bit 32", true, true, true, 32, true, true, false},
      {"style bits 2, 4, 8, 16", true, true, true, 2 | 4 | 8 | 16, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    page->AllowDataSource = c.AllowDataSource;
    page->ShowGeneralTab = c.ShowGeneral;
    page->ShowMarksTab = c.ShowMarks;
    line1.SetStyle(c.Style);
    // The style and options are set before Open, and Open is repeated on the same page for each
    // case.
    Open(line1);
    EXPECT_EQ(page->TabGeneral()->TabVisible(), c.General);
    EXPECT_EQ(page->TabMarks()->TabVisible(), c.Marks);
    EXPECT_EQ(page->TabDataSource()->TabVisible(), c.DataSource);
    EXPECT_TRUE(page->TheTabSheet()->TabVisible());
  }
}

TEST_F(SeriesPageTest, ActiveTabStaysAcrossSeriesUnlessItIsHiddenThenFormat)
{
  // Style 32 on line3 will hide its Data Source tab when it is shown.
  line3.SetStyle(32);
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabMarks()));
  // Marks is visible for both line series, so it stays the active tab across the switch.
  ChooseSeries(line2);
  EXPECT_EQ(page->PageSeries()->ActivePage(), page->TabMarks());

  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  ChooseSeries(line3);
  EXPECT_FALSE(page->TabDataSource()->TabVisible());
  // With the active tab hidden the page falls back to Format and makes that sheet visible.
  EXPECT_EQ(page->PageSeries()->ActivePage(), page->TheTabSheet());
  EXPECT_TRUE(page->TheTabSheet()->isVisible());
}

TEST_F(SeriesPageTest, PersistentBoxShowsAndSetsStyleBit16)
{
  page->ShowPersistent = true;
  // Bit 4 sits beside bit 16 to show the box toggles only bit 16: 20 becomes 4 and then 20 again.
  line1.SetStyle(16 | 4);
  Open(line1);
  ASSERT_TRUE(page->CBPersistent()->isVisible());
  EXPECT_TRUE(page->CBPersistent()->isChecked());
  Click(*page->CBPersistent());
  EXPECT_EQ(line1.Style(), 4);
  Click(*page->CBPersistent());
  EXPECT_EQ(line1.Style(), 16 | 4);

  // Bit 1 hides it; so does the editor not offering it.
  line2.SetStyle(1);
  ChooseSeries(line2);
  EXPECT_FALSE(page->CBPersistent()->isVisible());
  // ShowPersistent is read when a series is shown, so clearing it takes effect at the next switch.
  page->ShowPersistent = false;
  ChooseSeries(line1);
  EXPECT_FALSE(page->CBPersistent()->isVisible());
}

TEST_F(SeriesPageTest, ArrowLengthIgnoresTextThatIsNotAWholeNumberYet)
{
  // Each step types into the emptied edit; the length after each keystroke.
  struct Case {
    const char* Typed;
    std::vector<int> Lengths;
  };
  // Text that is not yet a whole number leaves the length alone: after "-" the starting 8 stays,
  // then "-5" gives -5; "1e" keeps 1; "." and a space change nothing.
  const Case cases[] = {
      {"-5", {8, -5}},
      {"1e", {1, 1}},
      {".", {8}},
      {"12", {1, 12}},
      {" ", {8}},
  };
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabMarks()));
  QLineEdit& edit = *page->Marks().SEArrowLength();
  EXPECT_EQ(edit.text(), QString::number(kMarkArrowLength));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    // Each case restarts from the default length on the model, so the effect of clearing the edit
    // can be checked against it.
    line1.Marks().SetArrowLength(kMarkArrowLength);
    edit.setFocus();
    edit.selectAll();
    // Deleting the selection empties the edit; the assert after shows empty text does not change
    // the length either.
    testing_support::PressKey(edit, Qt::Key_Delete);
    EXPECT_EQ(line1.Marks().ArrowLength(), kMarkArrowLength);
    // No message box may open on the way.
    platform::ModalScript none(FailOnUnexpectedModal);
    const QString typed = QString::fromLatin1(c.Typed);
    for (int i = 0; i < typed.size(); ++i) {
      // One character at a time, so each intermediate text is handled on its own.
      testing_support::TypeText(edit, typed.mid(i, 1));
      EXPECT_EQ(line1.Marks().ArrowLength(), c.Lengths.at(std::size_t(i))) << "after " << i + 1 << " keys";
    }
  }
}

TEST_F(SeriesPageTest, MarksTabShowsAndSetsTheMarks)
{
  line1.Marks().SetStyle(TSeriesMarksStyle::smsPercentTotal);
  line1.Marks().SetVisible(true);
  line1.Marks().SetClip(true);
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabMarks()));
  TSeriesMarksTab& marks = page->Marks();
  // The radio index equals the enum's ordinal, so the group's item order must match
  // TSeriesMarksStyle.
  EXPECT_EQ(marks.RGMarkStyle()->ItemIndex(), int(TSeriesMarksStyle::smsPercentTotal));
  EXPECT_TRUE(marks.CBMarksVisible()->isChecked());
  EXPECT_TRUE(marks.CBMarkClip()->isChecked());
  EXPECT_FALSE(marks.CBTransparent()->isChecked());

  // By the same ordinal rule, button 8 must be smsXValue.
  Click(*marks.RGMarkStyle()->Button(8));
  EXPECT_EQ(line1.Marks().Style(), TSeriesMarksStyle::smsXValue);
  Click(*marks.CBTransparent());
  EXPECT_TRUE(line1.Marks().Transparent());
  // Choosing a back colour makes the marks opaque again.
  platform::ModalScript script;
  script.PickColor(platform::clYellow);
  Click(*marks.BMarksBackColor());
  // The script answers the colour dialog with yellow; no steps left shows the dialog was opened
  // and answered.
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(line1.Marks().BackColor(), platform::clYellow);
  EXPECT_FALSE(line1.Marks().Transparent());
  EXPECT_FALSE(marks.CBTransparent()->isChecked());
}

TEST_F(SeriesPageTest, GeneralTabShowsAndSetsTheSeriesSettings)
{
  line1.SetValueFormat(QStringLiteral("0.00"));
  line1.SetVertAxis(TVertAxis::aRightAxis);
  line1.SetCursor(crTeeHand);
  line1.YValues().SetDateTime(true);
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabGeneral()));
  TSeriesGeneralTab& general = page->General();
  EXPECT_EQ(general.CBSeriesCursor()->currentText(), QStringLiteral("TeeHand"));
  // The cursor combo starts with Default and lists named cursors such as TeeHand and Cross.
  EXPECT_EQ(general.CBSeriesCursor()->itemText(0), QStringLiteral("Default"));
  // Index 1 is the right vertical axis; the horizontal group also reads 1 for line1's unchanged
  // horizontal axis.
  EXPECT_EQ(general.RGVertAxis()->ItemIndex(), 1);
  EXPECT_EQ(general.RGHorizAxis()->ItemIndex(), 1);
  EXPECT_TRUE(general.CBYDateTime()->isChecked());
  EXPECT_FALSE(general.CBXDateTime()->isChecked());
  EXPECT_TRUE(general.CBShowInLegend()->isChecked());

  ChooseText(*general.CBSeriesCursor(), QStringLiteral("Cross"));
  EXPECT_EQ(line1.Cursor(), platform::crCross);
  Click(*general.RGHorizAxis()->Button(2));
  EXPECT_EQ(line1.HorizAxis(), THorizAxis::aBothHorizAxis);
  Click(*general.CBShowInLegend());
  EXPECT_FALSE(line1.ShowInLegend());
  Click(*general.CBXDateTime());
  EXPECT_TRUE(line1.XValues().DateTime());
  general.EPercentFormat()->setFocus();
  general.EPercentFormat()->selectAll();
  testing_support::TypeText(*general.EPercentFormat(), QStringLiteral("0 %"));
  // The percent format is taken over while typing, with no confirming key.
  EXPECT_EQ(line1.PercentFormat(), QStringLiteral("0 %"));

  // A series on a custom axis shows no axis choice and the group cannot change it.
  line2.SetHorizAxis(THorizAxis::aCustomHorizAxis);
  ChooseSeries(line2);
  EXPECT_FALSE(general.RGHorizAxis()->isEnabled());
  // An item index of -1 means no button in the group is checked.
  EXPECT_EQ(general.RGHorizAxis()->ItemIndex(), -1);
}

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
  // Public so the test can read the count after the filter has run.
  int Paints = 0;

protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == QEvent::Paint) ++Paints;
    // Returning false lets every event, paints included, go on to the chart; the filter only
    // counts.
    return false;
  }
};

TEST_F(SeriesPageTest, SwitchingBetweenALargeSurfaceAndALineDrawsNoChart)
{
  TSurfaceSeries surface;
  surface.SetName(QStringLiteral("Surface1"));
  surface.FillSampleValues(500);
  // 500 sample values build a square grid of 500 × 500 = 250,000 points.
  ASSERT_EQ(surface.Count(), 500 * 500);
  chart->AddSeries(surface);
  // The surface must also be listed in the page's series combo for ChooseSeries to reach it.
  AddSeriesRow(*page->CBSeries(), surface.Name(), &surface);
  Open(line1);
  // Data Source is active, so each switch also fills the source controls.
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));

  TPaintCounter counter;
  chart->installEventFilter(&counter);
  // The chart's revision is saved to show that switching alters neither the chart nor its series.
  const unsigned revision = chart->Revision();
  for (int round = 0; round < 3; ++round) {
    ChooseSeries(surface);
    ASSERT_EQ(page->Series(), &surface);
    EXPECT_EQ(Source().CBDataSourcestyle()->currentText(), QStringLiteral("Random Values"));
    ChooseSeries(line1);
    ASSERT_EQ(page->Series(), &line1);
  }
  // No paints, the same revision and the same count: switching on the page left the chart and the
  // surface untouched.
  EXPECT_EQ(counter.Paints, 0);
  EXPECT_EQ(chart->Revision(), revision);
  EXPECT_EQ(surface.Count(), 500 * 500);
  // The counter does see the chart draw.
  chart->Invalidate();
  Settle();
  EXPECT_GT(counter.Paints, 0);
  // The filter and the series are removed before the local counter and surface go out of scope, so
  // the chart keeps no pointer to either.
  chart->removeEventFilter(&counter);
  chart->RemoveSeries(surface);
}

}  // namespace
}  // namespace chart::testing

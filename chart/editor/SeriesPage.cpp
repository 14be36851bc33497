/*
 * Builds the chart editor's series page and keeps it in step with one series at a time. A combo
 * box choice runs CBSeriesChange, and ShowSeries reaches the same path from code. CBSeriesChange
 * applies pending data-source changes, swaps the edited series, sets the picture, kind label and
 * tab visibility, and rebuilds the embedded editor forms. Embedded forms, and any extra sheets
 * they add, are tracked in editorForms_ and freed together before each rebuild. PageSeriesChanging
 * decides whether the data source tab may be left while it holds unapplied changes, and CanLeave
 * reuses that check for leaving the page.
 */
#include "chart/editor/SeriesPage.h"

#include "chart/editor/ScrollingSheet.h"
#include "chart/editor/SeriesGallery.h"
#include "chart/editor/series/SeriesComboItems.h"
#include "chart/editor/series/SeriesDataSourceTab.h"
#include "chart/editor/series/SeriesGeneralTab.h"
#include "chart/editor/series/SeriesMarksTab.h"
#include "chart/model/ChartSeries.h"
#include "chart/model/SeriesChart.h"
#include "chart/model/SeriesList.h"
#include "chart/support/FlagScope.h"
#include "platform/Bitmap.h"
#include "platform/ExceptionBoundary.h"
#include "platform/MessageDlg.h"
#include "platform/PageControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace chart {

namespace {

// Style bits the page reads.
constexpr int kStyleLocked = 1;
// The persistent check box sets or clears only this bit of the style.
constexpr int kStylePersistent = 16;
// Hides the data source tab, as kStyleLocked does, but does not affect the persistent check box.
constexpr int kStyleNoDataSource = 32;

// Puts content in a sheet, filling it and scrolling when the sheet is smaller.
template <class TContent>
TContent* FillSheet(platform::TTabSheet& sheet)
{
  auto* content = new TContent(&sheet);
  PutScrolling(sheet, *content);
  return content;
}

}  // namespace

// The page control starts hidden and shows only once CBSeriesChange finds a series. The Format
// sheet gets a bare scroll area, kept in formatArea_, because its form is made anew for each
// series. The other three sheets get their tab widgets once, for the page's lifetime.
TFormTeeSeries::TFormTeeSeries(QWidget* owner) : TEditorPage(owner), cbSeries_(new QComboBox(this))
{
  setObjectName(QStringLiteral("FormTeeSeries"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  imageSeries_ = new QLabel(this);
  imageSeries_->setFixedSize(26, 26);
  imageSeries_->setAlignment(Qt::AlignCenter);
  labelSeriesClass_ = new QLabel(this);
  cbSeries_->setObjectName(QStringLiteral("CBSeries"));
  cbSeries_->setMaxVisibleItems(16);
  cbPersistent_ = new QCheckBox(QStringLiteral("Persistent"), this);
  cbPersistent_->hide();
  top->addWidget(imageSeries_);
  top->addWidget(labelSeriesClass_, 1);
  top->addWidget(cbPersistent_);
  top->addWidget(cbSeries_, 1);
  layout->addLayout(top);

  pageSeries_ = new platform::TPageControl(this);
  pageSeries_->setObjectName(QStringLiteral("PageSeries"));
  pageSeries_->SetHotTrack(true);
  tabFormat_ = &pageSeries_->AddPage(QStringLiteral("TheTabSheet"), QStringLiteral("Format"));
  tabGeneral_ = &pageSeries_->AddPage(QStringLiteral("TabGeneral"), QStringLiteral("General"));
  tabMarks_ = &pageSeries_->AddPage(QStringLiteral("TabMarks"), QStringLiteral("Marks"));
  tabDataSource_ = &pageSeries_->AddPage(QStringLiteral("TabDataSource"), QStringLiteral("Data Source"));
  formatArea_ = &AddScrollArea(*tabFormat_);
  general_ = FillSheet<TSeriesGeneralTab>(*tabGeneral_);
  marks_ = FillSheet<TSeriesMarksTab>(*tabMarks_);
  dataSource_ = FillSheet<TSeriesDataSourceTab>(*tabDataSource_);
  pageSeries_->SetActivePage(tabFormat_);
  pageSeries_->hide();
  layout->addWidget(pageSeries_, 1);

  // activated fires only on a user's choice, not on setCurrentIndex, which is why ShowSeries calls
  // CBSeriesChange itself.
  QObject::connect(cbSeries_, &QComboBox::activated, this, [this] { platform::Guard([this] { CBSeriesChange(); }); });
  pageSeries_->OnChanging = [this](bool& allow) { PageSeriesChanging(allow); };
  pageSeries_->OnChange = [this] { platform::Guard([this] { FillActiveTab(); }); };
  QObject::connect(cbPersistent_, &QCheckBox::toggled, this, [this](bool on) {
    // changing_ is true from construction until FormShow clears it, so toggles before the first
    // show do not touch the style. Example: a style of 33 becomes 49 when the box is ticked and
    // goes back to 33 when it is unticked.
    if (changing_ || series_ == nullptr) return;
    series_->SetStyle(on ? series_->Style() | kStylePersistent : series_->Style() & ~kStylePersistent);
  });
}

TFormTeeSeries::~TFormTeeSeries()
{
  // The forms go first: they may still refer to the page.
  for (TEmbeddedForm& embedded : editorForms_) delete embedded.Form.data();
  editorForms_.clear();
}

void TFormTeeSeries::FormShow() { changing_ = false; }

std::vector<TSeriesEditorForm*> TFormTeeSeries::EditorForms() const
{
  std::vector<TSeriesEditorForm*> forms;
  // A QPointer reads null once its form has been destroyed elsewhere, and such entries are left
  // out.
  for (const TEmbeddedForm& embedded : editorForms_)
    if (embedded.Form != nullptr) forms.push_back(embedded.Form.data());
  return forms;
}

TChartSeries* TFormTeeSeries::SeriesAtRow(int row) const
{
  // A row that carries its own series wins; the index fallback applies only to rows without one.
  if (TChartSeries* series = SeriesOfRow(*cbSeries_, row)) return series;
  // Rows filled with texts only stand for the chart's series in order.
  if (chart_ != nullptr && row >= 0 && row < chart_->SeriesList().Count() && row < cbSeries_->count())
    return &chart_->SeriesList()[row];
  // Reached for a negative row, a row past either count, or no known chart. Example: with 5 series
  // and 3 rows, row 2 gives series 2, while row 3 and row -1 give null.
  return nullptr;
}

void TFormTeeSeries::SetSeries(TChartSeries* series)
{
  // Only stores the series; nothing on screen changes until ShowSeries runs.
  series_.Reset(series);
  // A form whose tag holds neither a series nor a pointer counts as left behind, and a single such
  // form frees every embedded form together with its extra sheets.
  const auto orphaned = [](const TEmbeddedForm& embedded) {
    return embedded.Form != nullptr && embedded.Form->Tag.Series() == nullptr &&
           embedded.Form->Tag.Pointer() == nullptr;
  };
  if (std::any_of(editorForms_.begin(), editorForms_.end(), orphaned)) FreeEditorForms();
}

void TFormTeeSeries::ShowSeries()
{
  if (series_ == nullptr) {
    // No series chosen (the last one deleted, say): no picture, kind or tabs of one gone.
    cbSeries_->setCurrentIndex(-1);
    CBSeriesChange();
    return;
  }
  if (series_->ParentChart() != nullptr) chart_ = series_->ParentChart();
  int row = RowOfSeries(*cbSeries_, series_.Get());
  // The chart index is used only when row 0 carries no series, meaning the combo holds plain text
  // rows in chart order.
  if (row < 0 && chart_ != nullptr && SeriesOfRow(*cbSeries_, 0) == nullptr)
    row = chart_->SeriesList().IndexOf(*series_);
  // An index at or past the row count becomes -1, which CBSeriesChange treats as no series.
  // Example: series 4 with three rows gives -1.
  cbSeries_->setCurrentIndex(row < cbSeries_->count() ? row : -1);
  CBSeriesChange();
}

void TFormTeeSeries::ApplyPendingChanges()
{
  if (!dataSource_->FunctionChanged()) return;
  // Applied without asking; a refused change is shown and dropped.
  if (!platform::Guard([this] { dataSource_->ApplyChanges(); })) dataSource_->DropChanges();
}

void TFormTeeSeries::CBSeriesChange()
{
  TFlagScope changing(changing_, false);
  // Format is made current first, so an extra form sheet that was active is no longer current when
  // FreeEditorForms deletes it below.
  platform::TTabSheet* remembered = pageSeries_->ActivePage();
  pageSeries_->SetActivePage(tabFormat_);
  // Pending data-source changes still belong to the old series, so they are applied before series_
  // and the tabs move on.
  ApplyPendingChanges();

  TChartSeries* series = SeriesAtRow(cbSeries_->currentIndex());
  if (series == nullptr) {
    imageSeries_->hide();
    pageSeries_->hide();
    labelSeriesClass_->clear();
    FreeEditorForms();
    dataSource_->Forget();
    series_ = nullptr;
    return;
  }
  series_ = series;
  if (series->ParentChart() != nullptr) chart_ = series->ParentChart();
  platform::TBitmap picture;
  if (series->GetClassBitmap(picture))
    imageSeries_->setPixmap(QPixmap::fromImage(picture.Image()));
  else
    imageSeries_->clear();
  labelSeriesClass_->setText(SeriesKindDescription(*series) + QStringLiteral(": ") + series->Name());
  imageSeries_->show();
  pageSeries_->show();

  tabGeneral_->SetTabVisible(ShowGeneralTab);
  tabMarks_->SetTabVisible(ShowMarksTab);
  const int style = series->Style();
  // Example: a style of 33 shares both masked bits, so the tab hides; a style of 16 gives 0, and
  // the tab shows when AllowDataSource is set.
  tabDataSource_->SetTabVisible(AllowDataSource && (style & (kStyleLocked | kStyleNoDataSource)) == 0);

  // The remembered sheet is reused only if it is one of the four fixed sheets and still visible.
  // Any other sheet belongs to an embedded form and is deleted just below, so Format is used
  // instead.
  const bool ownSheet =
      remembered == tabFormat_ || remembered == tabGeneral_ || remembered == tabMarks_ || remembered == tabDataSource_;
  if (remembered == nullptr || !ownSheet || !remembered->TabVisible()) remembered = tabFormat_;
  pageSeries_->SetActivePage(remembered);
  FillActiveTab();

  general_->ShowAxisControls(series->UseAxis());

  // The old forms go before the new one is made, so the Format form is the first entry in
  // editorForms_.
  FreeEditorForms();
  const QString className = series->GetEditorClassName();
  // A series without an editor class name leaves the Format tab empty.
  if (!className.isEmpty()) CreateEmbeddedForm(className, *tabFormat_, TEditorFormTag{series, nullptr});

  if (pageSeries_->ActivePage() == nullptr) pageSeries_->SetActivePage(tabFormat_);
  // The data source tab is filled for this series whichever tab is active, because
  // ApplyPendingChanges consults it regardless of the active tab.
  dataSource_->Fill(*series);

  // A locked series never shows the box; when the box is shown, its tick follows the
  // kStylePersistent bit.
  const bool persistent = ShowPersistent && (style & kStyleLocked) == 0;
  cbPersistent_->setVisible(persistent);
  if (persistent) cbPersistent_->setChecked((style & kStylePersistent) != 0);
}

void TFormTeeSeries::FillActiveTab()
{
  // Only the active fixed tab is filled, so the other tabs reload when they are switched to; the
  // Format form is not refilled here.
  if (series_ == nullptr) return;
  platform::TTabSheet* active = pageSeries_->ActivePage();
  if (active == tabGeneral_)
    general_->Fill(*series_);
  else if (active == tabMarks_)
    marks_->Fill(*series_);
  else if (active == tabDataSource_)
    dataSource_->Fill(*series_);
}

void TFormTeeSeries::PageSeriesChanging(bool& allowChange)
{
  if (pageSeries_->ActivePage() != tabDataSource_) {
    allowChange = true;
    return;
  }
  if (!dataSource_->FunctionChanged()) {
    // With nothing pending, the data source tab can still be left only while a series is shown.
    allowChange = series_ != nullptr;
    return;
  }
  // Undoes an override cursor so that the question appears with the normal cursor.
  QApplication::restoreOverrideCursor();
  switch (platform::MessageDlg(QStringLiteral("Apply Changes?"), platform::mtConfirmation, platform::mbYesNoCancel)) {
    case platform::mrYes:
      // A refused change is shown and stays pending on this tab.
      allowChange = platform::Guard([this] { dataSource_->ApplyChanges(); });
      break;
    case platform::mrNo:
      dataSource_->DropChanges();
      allowChange = true;
      break;
    // Cancel, or any other answer, keeps the data source tab active.
    default:
      allowChange = false;
      break;
  }
}

bool TFormTeeSeries::CanLeave()
{
  // Runs the same check as a tab switch, here for leaving the editor's main page.
  bool allow = true;
  PageSeriesChanging(allow);
  return allow;
}

void TFormTeeSeries::CloseQuery() { ApplyPendingChanges(); }

void TFormTeeSeries::ActivateDataSourceTab()
{
  if (series_ == nullptr || !tabDataSource_->TabVisible()) return;
  pageSeries_->SetActivePage(tabDataSource_);
  FillActiveTab();
}

void TFormTeeSeries::FreeEditorForms()
{
  // editorForms_ is emptied before any delete, so anything reached from a form's destruction or a
  // page deletion sees no stale entries, and the loop never walks a vector that is being changed.
  std::vector<TEmbeddedForm> forms;
  forms.swap(editorForms_);
  for (TEmbeddedForm& embedded : forms) {
    delete embedded.Form.data();
    // Format is a fixed sheet and stays; sheets added by AddFormTab go with their form.
    if (embedded.Sheet != nullptr && embedded.Sheet != tabFormat_) pageSeries_->DeletePage(*embedded.Sheet);
  }
}

TSeriesEditorForm* TFormTeeSeries::CreateEmbeddedForm(const QString& className, platform::TTabSheet& sheet,
                                                      TEditorFormTag tag)
{
  const TEditorFormFactory* factory = EditorFormClassList().Find(className);
  // An unknown class name, or a factory that returns null, gives null and records nothing.
  if (factory == nullptr) return nullptr;
  TSeriesEditorForm* form = (*factory)(&sheet);
  if (form == nullptr) return nullptr;
  // Tag and SeriesPage are set before the form is shown, because the form fills itself on show.
  form->Tag = tag;
  form->SeriesPage = this;
  // The form is recorded before it is shown, so any sheets it adds while showing come after it in
  // editorForms_.
  editorForms_.push_back({form, &sheet});
  // Format reuses the single scroll area made in the constructor; any other sheet gets a new one.
  QScrollArea& area = &sheet == tabFormat_ ? *formatArea_ : AddScrollArea(sheet);
  area.setWidget(form);
  // The sheet shows for the moment the form shows, so the form fills itself now.
  const bool wasVisible = sheet.isVisible();
  sheet.setVisible(true);
  form->show();
  sheet.setVisible(wasVisible);
  return form;
}

void TFormTeeSeries::AddFormTab(const QString& formClassName, int pageIndex, const QString& caption,
                                TEditorFormTag tag)
{
  platform::TTabSheet& sheet = pageSeries_->InsertPage(pageIndex, QString(), caption);
  // A sheet whose form could not be made is removed at once; otherwise FreeEditorForms frees the
  // sheet along with its form.
  if (CreateEmbeddedForm(formClassName, sheet, tag) == nullptr) pageSeries_->DeletePage(sheet);
}

}  // namespace chart

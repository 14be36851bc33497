/*
 * Builds and runs the properties dialog of a graph: ten tab sheets, each holding one page widget,
 * above a row with Close, Live update, Apply and a hidden Help button. Execute points the dialog
 * at a plot and a graph, then fills every page with the Filling flag set so that the pages'
 * handlers ignore the texts they write. It also hides the tabs whose page reports nothing to show,
 * then runs the dialog modally. Pages report edits through MarkChanged and ApplyIfLive: with live
 * update on, a change is painted at once; otherwise it waits and Apply is enabled. An event filter
 * on the line edits and memos maps F1 to help and runs the enter and exit actions registered for
 * an edit.
 */
#include "plotui/properties/GraphProperties.h"

#include "plotui/Plot.h"
#include "plotui/properties/AxisPage.h"
#include "plotui/properties/ColorMapPage.h"
#include "plotui/properties/ContourPage.h"
#include "plotui/properties/InfoPage.h"
#include "plotui/properties/LegendsPage.h"
#include "plotui/properties/OperationsPage.h"
#include "plotui/properties/PropertiesValidators.h"
#include "plotui/properties/PropertiesWidgets.h"
#include "plotui/properties/SeriesPage.h"
#include "plotui/properties/SettingsPage.h"
#include "plotui/properties/TitlesPage.h"

#include "plot/graph/Graph.h"

#include "platform/CheckListBox.h"
#include "platform/PageControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace plotui {

namespace {

platform::TTabSheet& AddSheet(platform::TPageControl& pages, const char* name, const QString& caption)
{
  platform::TTabSheet& sheet = pages.AddPage(QLatin1String(name), caption);
  sheet.setObjectName(QLatin1String(name));
  return sheet;
}

template <typename Page, typename... Extra>
Page* PlacePage(platform::TTabSheet& sheet, TfmGraphProperties& dialog, Extra... extra)
{
  // The page is a child of its sheet; any extra arguments go on to the page constructor, as with
  // the second axis page's flag.
  auto* page = new Page(dialog, &sheet, extra...);
  auto* layout = new QVBoxLayout(&sheet);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(page);
  return page;
}

bool LeavesForAnotherWindow(const QFocusEvent& event)
{
  // Focus lost because another window became active or a popup opened; other reasons, such as Tab
  // or a mouse click, count as leaving the edit.
  return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

}  // namespace

TfmGraphProperties::TfmGraphProperties(QWidget* parent) : Form(parent)
{
  setObjectName(QStringLiteral("fmGraphProperties"));
  setWindowTitle(QStringLiteral("Properties"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Filling stays set through construction, so handlers fired while the pages set their initial
  // values do nothing.
  Filling = true;

  pcProperties = new platform::TPageControl(this);
  pcProperties->setObjectName(QStringLiteral("pcProperties"));
  // Sheets are added in this order, which is also the tab order and the index that Execute
  // remembers between runs.
  tsAxis = &AddSheet(*pcProperties, "tsAxis", QStringLiteral("Axis"));
  tsTitles = &AddSheet(*pcProperties, "tsTitles", QStringLiteral("Titles"));
  tsSeries = &AddSheet(*pcProperties, "tsSeries", QStringLiteral("Series"));
  tsLegends = &AddSheet(*pcProperties, "tsLegends", QStringLiteral("Legends"));
  tsColorMap = &AddSheet(*pcProperties, "tsColorMap", QStringLiteral("Color Map"));
  tsOperations = &AddSheet(*pcProperties, "tsOperations", QStringLiteral("Operations"));
  tsSettings = &AddSheet(*pcProperties, "tsSettings", QStringLiteral("Settings"));
  tsContour = &AddSheet(*pcProperties, "tsContour", QStringLiteral("Contour"));
  tsAxis2 = &AddSheet(*pcProperties, "tsAxis2", QStringLiteral("Axis (2)"));
  tsInfo = &AddSheet(*pcProperties, "tsInfo", QStringLiteral("Info"));

  Axes = PlacePage<TAxisPage>(*tsAxis, *this);
  Titles = PlacePage<TTitlesPage>(*tsTitles, *this);
  SeriesPage = PlacePage<TSeriesPage>(*tsSeries, *this);
  Legends = PlacePage<TLegendsPage>(*tsLegends, *this);
  ColorMap = PlacePage<TColorMapPage>(*tsColorMap, *this);
  Operations = PlacePage<TOperationsPage>(*tsOperations, *this);
  Settings = PlacePage<TSettingsPage>(*tsSettings, *this);
  Contour = PlacePage<TContourPage>(*tsContour, *this);
  // The same page class, built with the flag for the second X and Y axes.
  Axes2 = PlacePage<TAxisPage>(*tsAxis2, *this, true);
  Info = PlacePage<TInfoPage>(*tsInfo, *this);

  btClose = NamedButton(this, "btClose", QStringLiteral("Close"));
  cbAutoApply = NamedCheck(this, "cbAutoApply", QStringLiteral("Live update"));
  cbAutoApply->setChecked(true);
  btApply = NamedButton(this, "btApply", QStringLiteral("Apply"));
  // Live update starts on, so Apply starts disabled; MarkChanged enables it only while live update
  // is off.
  btApply->setEnabled(false);
  btHelp = NamedButton(this, "btHelp", QStringLiteral("&Help"));
  // Hidden, but F1 still reaches btHelpClick through the event filter.
  btHelp->setVisible(false);
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  auto* buttons = new QHBoxLayout(panel);
  buttons->setContentsMargins(4, 2, 4, 2);
  buttons->addWidget(btClose);
  buttons->addWidget(cbAutoApply);
  buttons->addStretch();
  buttons->addWidget(btApply);
  buttons->addWidget(btHelp);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(pcProperties, 1);
  layout->addWidget(panel);

  connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });
  connect(btApply, &QPushButton::clicked, this, [this] { btApplyClick(); });
  connect(btHelp, &QPushButton::clicked, this, [this] { btHelpClick(); });
  connect(cbAutoApply, &QCheckBox::clicked, this, [this] { cbAutoApplyClick(); });

  // RealValidator and IntValidator look up an edit's validator in this object.
  validators_ = std::make_unique<TPropertiesValidators>(*this);
  // Runs after every page is built: only the edits and memos that exist now are filtered, so one
  // created later gets no F1, Enter or exit handling.
  WatchEdits();
  Filling = false;
}

TfmGraphProperties::~TfmGraphProperties() = default;

void TfmGraphProperties::WatchEdits()
{
  // findChildren searches all descendants, so the edits inside each page and group box are
  // included.
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    edit->installEventFilter(this);
  for (QPlainTextEdit* memo : findChildren<QPlainTextEdit*>())
    memo->installEventFilter(this);
}

plot::TRealValidate* TfmGraphProperties::RealValidator(const QLineEdit* edit) const { return validators_->Real(edit); }
plot::TIntValidate* TfmGraphProperties::IntValidator(const QLineEdit* edit) const { return validators_->Int(edit); }

namespace {

template <typename Validate>
Validate* FilteredInRange(Validate* v)
{
  // An edit without a validator gives null.
  if (!v)
    return nullptr;
  v->FilterInput();
  // The input is filtered first; the validator is returned only if its value passes the silent
  // check, otherwise null.
  return v->CheckSilent() ? v : nullptr;
}

}  // namespace

plot::TIntValidate* TfmGraphProperties::TypedInt(const QLineEdit* edit) const
{
  // Null while the dialog is filling, so handlers built on TypedInt and TypedReal ignore texts
  // that the pages write themselves.
  return Filling ? nullptr : FilteredInRange(IntValidator(edit));
}

plot::TRealValidate* TfmGraphProperties::TypedReal(const QLineEdit* edit) const
{
  return Filling ? nullptr : FilteredInRange(RealValidator(edit));
}

void TfmGraphProperties::Execute(TPlot& plot, plot::TGraph& graph)
{
  Plot = &plot;
  Graph = &graph;
  // The active page from the previous run is remembered so that the dialog can reopen on it.
  const int page = pcProperties->ActivePageIndex();
  Filling = true;
  // The Series, Color Map and Contour tabs are shown only when their page's Fill reports something
  // to show.
  tsSeries->SetTabVisible(SeriesPage->Fill());
  Operations->Fill();
  tsColorMap->SetTabVisible(ColorMap->Fill());
  tsContour->SetTabVisible(Contour->Fill());
  setWindowTitle(QStringLiteral("Properties"));
  Settings->Fill();
  Axes->Fill();
  Titles->Fill();
  Legends->Fill();
  Axes2->Fill();
  Info->Fill();
  Filling = false;
  // Runs after Filling is cleared, unlike the fills above.
  SeriesPage->ShowSelection();
  // A remembered page whose tab is now hidden is not restored; the loop below then moves to the
  // first visible tab if the active one is hidden.
  platform::TTabSheet* remembered = page >= 0 ? &pcProperties->Page(page) : nullptr;
  if (remembered && remembered->TabVisible())
    pcProperties->SetActivePage(remembered);
  // A page without its tab is never the one shown.
  for (int i = 0; i < pcProperties->PageCount() && pcProperties->ActivePage() &&
                  !pcProperties->ActivePage()->TabVisible();
       ++i)
    if (pcProperties->Page(i).TabVisible())
      pcProperties->SetActivePageIndex(i);
  ShowModal();
}

bool TfmGraphProperties::LiveUpdate() const { return cbAutoApply->isChecked(); }

void TfmGraphProperties::MarkChanged()
{
  Changed = true;
  // With live update on, ApplyIfLive paints instead, so Apply stays disabled.
  if (!LiveUpdate())
    btApply->setEnabled(true);
}

void TfmGraphProperties::Change(const std::function<void()>& write)
{
  // While filling, nothing is written, marked or applied.
  if (Filling)
    return;
  write();
  MarkChanged();
  ApplyIfLive();
}

void TfmGraphProperties::ApplyIfLive()
{
  if (!LiveUpdate())
    return;
  if (Changed) {
    // The plot is told of the change first, then the graph is painted.
    Plot->AfterChangeProperties();
    Graph->Paint();
  }
  // Cleared whenever live update is on, painted or not; with it off, the flag is kept for Apply or
  // Close.
  Changed = false;
}

void TfmGraphProperties::SeriesListsChanged()
{
  // The Series tab is shown when Refresh reports content, but never hidden here.
  if (SeriesPage->Refresh() && !tsSeries->TabVisible())
    tsSeries->SetTabVisible(true);
  Operations->Refresh();
}

void TfmGraphProperties::CommitFocusedEdit()
{
  // A value still being typed in the focused edit is committed through its exit action, as leaving
  // the edit would do, before the dialog paints or closes.
  const auto it = exitActions_.find(focusWidget());
  if (it != exitActions_.end() && !Filling)
    it->second();
}

void TfmGraphProperties::btApplyClick()
{
  CommitFocusedEdit();
  // Apply only paints; unlike ApplyIfLive, it does not call the plot's AfterChangeProperties.
  if (Changed)
    Graph->Paint();
  Changed = false;
  btApply->setEnabled(false);
}

void TfmGraphProperties::btCloseClick()
{
  CommitFocusedEdit();
  // The flag is cleared before painting.
  const bool paint = Changed;
  Changed = false;
  if (paint)
    Graph->Paint();
  // An OK result marks the run as ended by Close, so closeEvent does not turn it into a cancel.
  SetModalResult(platform::mrOk);
}

void TfmGraphProperties::cbAutoApplyClick()
{
  // Turning live update back on does not paint pending changes; they wait for the next change,
  // Apply or Close.
  if (LiveUpdate())
    btApply->setEnabled(false);
  else if (Changed)
    btApply->setEnabled(true);
}

void TfmGraphProperties::btHelpClick()
{
  if (Graph)
    Graph->HelpClick();
}

bool TfmGraphProperties::eventFilter(QObject* watched, QEvent* event)
{
  auto* widget = qobject_cast<QWidget*>(watched);
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // F1 in any watched edit or memo opens help and goes no further.
    if (key->key() == Qt::Key_F1) {
      btHelpClick();
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // The Enter action registered for this widget, if any, runs before the key is handled.
      const auto it = enterActions_.find(widget);
      if (it != enterActions_.end())
        it->second();
      // A memo keeps its new line; an edit swallows the key.
      return qobject_cast<QLineEdit*>(watched) != nullptr;
    }
  }
  // Another window taking the activation (a message box, a menu) leaves the edit where it is.
  if (event->type() == QEvent::FocusOut && !LeavesForAnotherWindow(*static_cast<QFocusEvent*>(event))) {
    const auto it = exitActions_.find(widget);
    // Not run while filling or while the dialog is hidden.
    if (it != exitActions_.end() && !Filling && isVisible())
      it->second();
  }
  return Form::eventFilter(watched, event);
}

void TfmGraphProperties::closeEvent(QCloseEvent* event)
{
  // The window's close button closes as "Close" does, pending changes painted.
  if (isVisible() && ModalResult() == platform::mrNone)
    CommitFocusedEdit();
  // Pending changes are painted on any close, whether by Close or by the window's own button.
  if (Changed && Graph) {
    Changed = false;
    Graph->Paint();
  }
  Form::closeEvent(event);
  // A close not started by Close, which sets OK first, ends the modal run as cancelled.
  if (event->isAccepted() && ModalResult() == platform::mrNone)
    SetModalResult(platform::mrCancel);
}

void TfmGraphProperties::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  // The dialog is made the active window when shown, so that its edits receive the keyboard.
  QApplication::setActiveWindow(this);
}

}  // namespace plotui

// The main window's life cycle: creation with the settings, history, constants and user files, the first
// showing, page changes, closing, and the mode controls.

#include "app/MainWindow.h"

#include "app/BaseNames.h"
#include "app/CalculationScope.h"
#include "app/DigitGroups.h"
#include "app/EngineText.h"
#include "app/HistoryFile.h"
#include "app/ProgramFiles.h"
#include "app/ProgramTitle.h"
#include "app/Settings.h"
#include "app/Vkeys.h"
#include "app/WindowPlacement.h"
#include "app/pages/PageFiles.h"

#include "controls/small/RxCursors.h"

#include "engine/state/ComplexEvaluatorSeam.h"
#include "engine/builtins/ComplexFunctionTable.h"
#include "engine/state/ErrorText.h"
#include "engine/state/EvaluatorSeam.h"
#include "engine/evaluator/LastingState.h"
#include "engine/evaluator/Modes.h"
#include "engine/number/NumberBases.h"
#include "engine/evaluator/ResultText.h"
#include "engine/state/StateView.h"
#include "engine/state/UserBreakSeam.h"
#include "engine/state/VariablesSeam.h"

#include "platform/Application.h"
#include "platform/BlockedClose.h"
#include "platform/ClipboardText.h"
#include "platform/Exceptions.h"
#include "platform/FileReadScope.h"
#include "platform/InterruptedSaves.h"
#include "platform/IniFile.h"
#include "platform/KeyTranslation.h"
#include "platform/MessageDlg.h"
#include "tools/matrix/MatrixQuestion.h"
#include "tools/matrix/MatrixView.h"
#include "tools/matrix/MatrixWindow.h"
#include "tools/plots/Plot2DWindow.h"
#include "tools/units/UnitConverterWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace app {

namespace {

using platform::FromLatin1;

// A complex result ends with its imaginary unit: "1.0E+0+2.0E+0i", "1.0E+0*exp(2.0E+0i)".
bool IsComplexResultText(const QString& result)
{
  return result.endsWith(QLatin1Char('i')) || result.endsWith(QStringLiteral("i)"));
}

}  // namespace

TfmCalc::TfmCalc()
    : Form(nullptr, true),
      SetVar(this),
      fmCompMess(this),
      Timer1([this] { Timer1Timer(); }, 10, true),
      enterGuard_(*this)
{
  // A save of the program's files that a kill stopped midway left its temporary file beside the file.
  platform::RemoveInterruptedSaves(ProgramWrittenFiles());
  // Every window made here reads the settings file: it is read from the disk and parsed once.
  const platform::TFileReadScope startReads;
  setObjectName(QStringLiteral("fmCalc"));
  setWindowTitle(QStringLiteral("Vexal v.4.26"));
  controls::RegisterRxCursors();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);  // the page control reaches the bottom: no strip below it
  auto* top = new QWidget(this);
  BuildTop(top);
  layout->addWidget(top);
  pcCalc = new QTabWidget(this);
  pcCalc->setObjectName(QStringLiteral("pcCalc"));
  BuildCalculatorPage();
  BuildExtendedPage();
  variables_ = std::make_unique<TVariablesPage>(*this);
  userVariables_ = std::make_unique<TUserVariablesPage>(*this);
  userFunctions_ = std::make_unique<TUserFunctionsPage>(*this);
  constants_ = std::make_unique<TConstantsPage>([this](const QString& text) { SetFunc(text); });
  tape_ = std::make_unique<TTapePage>(DM.SaveDialog1);
  evalIt_ = std::make_unique<TEvalItPage>(*this);
  tapeCalc_ = std::make_unique<TTapeCalcPage>(*this);
  graphics_ = std::make_unique<TGraphicsPage>(*this);
  periodicTable_ = std::make_unique<TPeriodicTablePage>();
  about_ = std::make_unique<TAboutPage>();
  pcCalc->addTab(tsCalc, QStringLiteral("Calculator"));
  pcCalc->addTab(tsExt, QStringLiteral("Extended"));
  pcCalc->addTab(variables_->tsVars, QStringLiteral("Variables"));
  pcCalc->addTab(userVariables_->tsUserVars, QStringLiteral("User Variables"));
  pcCalc->addTab(userFunctions_->tsUserFuncs, QStringLiteral("User Functions"));
  pcCalc->addTab(constants_->tsConst, QStringLiteral("Constants"));
  pcCalc->addTab(tape_->tsTape, QStringLiteral("Tape"));
  pcCalc->addTab(evalIt_->tsEval, QStringLiteral("Eval it"));
  pcCalc->addTab(tapeCalc_->tsTapeCalc, QStringLiteral("Tape calc"));
  pcCalc->addTab(graphics_->tsGraph, QStringLiteral("Graphics"));
  pcCalc->addTab(periodicTable_->TabSheet2, QStringLiteral("Periodic table"));
  pcCalc->addTab(about_->tsAbout, QStringLiteral("About && Mail"));  // one "&" shown
  pcCalc->setUsesScrollButtons(true);
  // The one place that picks the first page. Settings applied while the window loads may open another;
  // the first showing keeps whichever page is current.
  pcCalc->setCurrentWidget(tsCalc);
  // Pages in the window's own colour, which the self-drawn labels and switches share.
  for (int i = 0; i < pcCalc->count(); ++i)
    pcCalc->widget(i)->setAutoFillBackground(true);
  layout->addWidget(pcCalc, 1);

  // Handlers
  connect(pcCalc, &QTabWidget::currentChanged, this, [this] { pcCalcChange(); });
  rgReal->OnClick = [this] { rgRealClick(*rgReal); };
  rgReal2->OnClick = [this] { rgRealClick(*rgReal2); };
  rgComplexForm->OnClick = [this] { rgComplexFormClick(*rgComplexForm); };
  rgComplexForm2->OnClick = [this] { rgComplexFormClick(*rgComplexForm2); };
  rgNotation->OnClick = [this] { rgNotationClick(*rgNotation); };
  rgNotation2->OnClick = [this] { rgNotationClick(*rgNotation2); };
  rgBase->OnClick = [this] { rgBaseClick(*rgBase); };
  rgBase2->OnClick = [this] { rgBaseClick(*rgBase2); };
  rgAngle->OnClick = [this] { rgAngleClick(*rgAngle); };
  rgAngle2->OnClick = [this] { rgAngleClick(*rgAngle2); };
  udDigits->OnClick = [this](platform::TUDBtnType button) { DigitsClicked(*udDigits, button); };
  UpDown2->OnClick = [this](platform::TUDBtnType button) { DigitsClicked(*UpDown2, button); };
  udPrecision->OnClick = [this](platform::TUDBtnType) { UpDown1->SetPosition(udPrecision->Position()); };
  UpDown1->OnClick = [this](platform::TUDBtnType) { udPrecision->SetPosition(UpDown1->Position()); };
  connect(chHint, &QCheckBox::toggled, this, [this](bool on) {
    chHint2->setChecked(on);
    ApplyHints();
    if (isVisible())
      Edit1->setFocus();
  });
  connect(chHint2, &QCheckBox::toggled, chHint, &QCheckBox::setChecked);
  connect(cbEval, &QCheckBox::toggled, cbEval2, &QCheckBox::setChecked);
  connect(cbEval2, &QCheckBox::toggled, cbEval, &QCheckBox::setChecked);
  connect(chAssistant, &QCheckBox::clicked, this, [this] { chAssistantClick(); });
  Edit1->installEventFilter(this);
  // A selection the line lost with the focus counts until the user places the caret or the text changes.
  auto forgetLostSelection = [this] {
    if (Edit1->hasFocus())
      lostSelectionStart_ = -1;
  };
  connect(Edit1, &QLineEdit::cursorPositionChanged, this, forgetLostSelection);
  connect(Edit1, &QLineEdit::selectionChanged, this, forgetLostSelection);
  connect(Edit1, &QLineEdit::textChanged, this, [this] {
    lostSelectionStart_ = -1;
    line_.Typed(engine::NumberBase);
  });
  // A typed sign put into its engine form is still the user's edit.
  connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1->setModified(true); });
  RxSwitch1->OnClick = [this] { close(); };
  RxSwitch2->OnClick = [this] { close(); };
  Edit2->installEventFilter(this);
  for (QComboBox* list : {cbHistory, cbResults}) {
    list->installEventFilter(this);
    list->view()->installEventFilter(this);
  }
  // The keyboard's way through the window: the expression, the result, the lists, then the pages.
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, cbHistory);
  setTabOrder(cbHistory, cbResults);
  setTabOrder(cbResults, pcCalc);
  connect(cbHistory, &QComboBox::activated, this, [this](int i) { SetFunc(cbHistory->itemText(i)); });
  connect(cbResults, &QComboBox::activated, this, [this](int i) { SetFunc(cbResults->itemText(i)); });
  // Enter belongs to the calculation: no button of the window is pressed by it.
  SetDefaultButton(nullptr);
  for (QPushButton* button : findChildren<QPushButton*>())
    button->setAutoDefault(false);

  SetKeyPreview(true);
  // Closing this window ends the program, also over a dialog left open (the print dialog of a plot).
  platform::HonourCloseWhileBlocked(*this);
  enterGuard_.Watch();
  engine::SetHost(this);
  FormCreate();
  graphics_->Wire();
  fmMult = std::make_unique<tools::TfmMult>();
  frmViewR = std::make_unique<tools::TfrmViewR>();
  fmMatrix = std::make_unique<tools::TfmMatrix>(DM.SaveDialog1, SettingsFileName(), *fmMult, *frmViewR);
  fmConv = std::make_unique<tools::TfmConv>([this] { return DisplayDigits; }, platform::ProgramFolder());
  resize(QSize(760, 520).expandedTo(minimumSizeHint()));
  // A stored position reaching past the screens (another monitor, a damaged file) is brought onto the
  // nearest, the whole window on it; again once shown, when the window's frame is known.
  KeepOnScreen(*this);
}

TfmCalc::~TfmCalc()
{
  fmMatrix.reset();
  graphics_->fmPlot2D.reset();
  engine::SetHost(nullptr);
}

void TfmCalc::MatrixClick()
{
  fmMatrix->ShowWindow();
}

void TfmCalc::FormCreate()
{
  MinDigits = 0;
  MaxDigits = 18;
  DigitGroupBits = 32;
  Loading = true;

  TCalcSettings settings;
  try {
    const platform::TIniFile ini(SettingsFileName());
    ReadSettings(ini, settings);
  } catch (const platform::EFileError&) {
    // Unreadable settings: every key keeps its default.
    settings.VariablesFile = DefaultVariablesFile();
    settings.FunctionsFile = DefaultFunctionsFile();
  }

  // Calc Settings
  rgNotation->SetItemIndex(std::clamp(settings.Notation, 0, 3));
  rgNotation2->SetItemIndex(rgNotation->ItemIndex());
  ApplyNotation(rgNotation->ItemIndex());
  DisplayDigits = std::clamp(settings.Digits, 0, 22);
  engine::SetComplexForm(settings.ComplexForm == 0 ? engine::cfPolar : engine::cfRectangular);
  rgComplexForm->SetItemIndex(engine::ComplexForm);
  rgComplexForm2->SetItemIndex(engine::ComplexForm);
  udDigits->SetPosition(DisplayDigits);
  UpDown2->SetPosition(DisplayDigits);
  DisplayDigits = udDigits->Position();
  udPrecision->SetPosition(settings.Precision);
  UpDown1->SetPosition(udPrecision->Position());
  chAssistant->setChecked(settings.Assistant);
  pnAssistant->setVisible(settings.Assistant);
  chHint->setChecked(settings.Hint);
  chHint2->setChecked(settings.Hint);
  engine::SetAngleMode(settings.Angle);
  ShowComplexHelp = settings.ShowComp;
  rgAngle->SetItemIndex(engine::AngleMode);
  rgAngle2->SetItemIndex(engine::AngleMode);
  ApplyHints();

  // Files
  userVariables_->VariablesFile = settings.VariablesFile;
  userFunctions_->FunctionsFile = settings.FunctionsFile;

  // The last results, as "?" reads them; the history's newest results stand in for those not kept.
  if (settings.LastResult) {
    engine::SetLastResult(*settings.LastResult);
    resultKnown_[0] = true;
  }
  if (settings.LastComplexResult) {
    engine::SetLastComplexResult(*settings.LastComplexResult);
    resultKnown_[1] = true;
  }

  // History
  THistory history;
  try {
    history = ReadHistoryFile(HistoryFileName());
  } catch (const platform::EFileError& error) {
    platform::ShowError(error.Message());
  }
  cbHistory->addItems(history.Expressions);
  cbResults->addItems(history.Results);
  std::array<QString, 2> newestOfMode;
  for (const QString& result : history.Results) {
    QString& read = newestOfMode[IsComplexResultText(result) ? 1 : 0];
    if (read.isEmpty())
      read = result;
  }
  // A result kept only as its text, as an older settings file leaves it: "?" reads the value it shows.
  engine::Extended realRead = 0;
  if (!resultKnown_[0] && engine::ReadResultText(ToEngineText(newestOfMode[0]).Text, realRead))
    engine::SetLastResult(realRead);
  engine::TComplex complexRead;
  if (!resultKnown_[1] && engine::ReadComplexResultText(ToEngineText(newestOfMode[1]).Text, complexRead))
    engine::SetLastComplexResult(complexRead);
  // The line starts with the newest expression: under it a last result kept shows only as its result, the
  // newest result text (as the digit count kept shows it); else that text shows as it was written, in its
  // mode.
  const QString newest = history.Expressions.isEmpty() ? QString() : history.Results.value(0);
  const std::string newestText = ToEngineText(newest).Text;
  std::array<TShownResult, 2> shown;
  if (resultKnown_[0] && engine::ShowsValue(newestText, engine::LastResult, DisplayDigits))
    shown[0] = TShownResult::Of(engine::LastResult);
  if (resultKnown_[1] && engine::ShowsComplexValue(newestText, engine::ComplexResult, DisplayDigits))
    shown[1] = TShownResult::Of(engine::ComplexResult);
  shown[IsComplexResultText(newest) ? 1 : 0].Written = newest;
  line_.Start(history.Expressions.value(0), shown[0], shown[1]);
  cbHistory->setCurrentIndex(-1);
  cbResults->setCurrentIndex(-1);

  // Graphics and position
  graphics_->ReadSettings(settings);
  move(PlaceableCorner(settings.Left, settings.Top));
  Loading = false;

  if (!constants_->LoadConstants())
    platform::MessageDlg(QStringLiteral("File <") + ProgramBase() + QStringLiteral(".CON> not found."),
                         platform::mtWarning, platform::mbOK);

  // User functions and user variables
  userFunctions_->LoadFunctionsFile();
  SetProgramTitleDefaults();
  userVariables_->LoadUserVariables(userVariables_->VariablesFile);
  variables_->ShowVariables();
}

void TfmCalc::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  if (!shown_) {
    shown_ = true;
    FormShow();
    KeepOnScreenWhenExposed(*this);
  }
}

bool TfmCalc::eventFilter(QObject* watched, QEvent* event)
{
  // A click in the expression line lets the assistant look at the caret.
  if (watched == Edit1 && event->type() == QEvent::MouseButtonRelease)
    StartAssistantTimer(1);
  // The line drops its selection when it loses the focus; an insertion from a list still replaces it.
  if (watched == Edit1 && event->type() == QEvent::FocusOut && Edit1->hasSelectedText()) {
    lostSelectionStart_ = Edit1->selectionStart();
    lostSelectionLength_ = int(Edit1->selectedText().size());
  }
  // A click or a key in the result line sends the user back to the expression line.
  if (watched == Edit2 && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)) {
    const bool tabbing = event->type() == QEvent::KeyPress &&
                         (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab ||
                          static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backtab);
    if (!tabbing)  // Tab passes through on its way to the lists and pages
      Edit1->setFocus();
    return false;
  }
  // Delete without a shift key removes the chosen entry of the history or the results, or the highlighted
  // one while the list is open.
  for (QComboBox* list : {cbHistory, cbResults}) {
    const bool open = watched == list->view();
    if ((watched != list && !open) || event->type() != QEvent::KeyPress)
      continue;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString name = KeyCodeToText(platform::VirtualKeyFromQt(key->key(), key->modifiers())) +
                         ShiftStateToText(platform::ShiftStateFromQt(key->modifiers()));
    const int entry = open ? list->view()->currentIndex().row() : list->currentIndex();
    if (name == QStringLiteral("vk_Delete") && entry >= 0) {
      list->removeItem(entry);
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

void TfmCalc::FormShow()
{
  if (Edit1->text().isEmpty() && cbHistory->count() > 0) {
    Edit1->setText(cbHistory->itemText(0));
    Edit1->selectAll();
  }
  if (Edit2->text().isEmpty())
    ShowLineResult();
  const QString expression = FromLatin1(engine::ExprString);
  graphics_->ShowStartExpression(expression);
  Edit1->setModified(true);
  // The greeting, once a day.
  const QDate today = QDate::currentDate();
  if (GreetTime == 0 || GreetDate.daysTo(today) > 1) {
    if (GreetTime == 0)
      GreetTime = QTime::currentTime().msecsSinceStartOfDay() / 86400000.0;
    GreetDate = today;
    StartAssistantTimer(2);
  }
  // The focus once the window is active (a window manager may activate it later).
  const auto focusLine = [this] {
    const QWidget* page = pcCalc->currentWidget();
    if ((page == tsCalc || page == tsExt) && Edit1->isEnabled())
      Edit1->setFocus();
  };
  focusLine();
  QTimer::singleShot(0, this, focusLine);
}

void TfmCalc::pcCalcChange()
{
  engine::SetLineText(ToEngineText(Edit1->text()).Text);
  QWidget* page = pcCalc->currentWidget();
  if ((page == tsCalc || page == tsExt) && Edit1->isEnabled())
    Edit1->setFocus();
  else if (page == constants_->tsConst)
    constants_->edFind->setFocus();
  else if (page == graphics_->tsGraph)
    graphics_->PrepareGraphicsPage();
  else if (page == variables_->tsVars) {
    variables_->VarExprEdits[0]->setFocus();
    variables_->ShowVariables();
  }
}

bool TfmCalc::CloseQuery()
{
  if (calculating_) {
    // The engine is inside a calculation: stop it, and close once it has returned. A box or question it
    // waits on (an error box, the Set variable question, the stop question) is closed, and none is asked
    // before the close.
    closeRequested_ = true;
    engine::RequestStop();
    if (!modalRunsEnded_)
      modalRunsEnded_.emplace();
    return false;
  }
  if (!OfferToSaveWork())
    return false;
  WriteSettingsAndHistory();
  return true;
}

bool TfmCalc::OfferToSaveWork()
{
  const platform::TClosesRefused closesWhileAsking(*this);
  const auto tapeMayBeDropped = [this] {
    return !tapeCalc_->HasUnsavedChanges() ||
           MayDropChanges(QStringLiteral("The Tape calc text has changes that are not saved. Save them first?"),
                          [this] { return tapeCalc_->SpeedButton84Click(); });
  };
  const QString evalItQuestion = QStringLiteral("The Eval it text has changes that are not saved. Save them first?");
  return evalIt_->ChangesMayBeDropped(evalItQuestion) && tapeMayBeDropped() && userFunctions_->RowsMayBeDropped();
}

void TfmCalc::closeEvent(QCloseEvent* event)
{
  // This window and the others write the settings file in turn: it is read from the disk once.
  const platform::TFileReadScope closeReads;
  Form::closeEvent(event);
  if (!event->isAccepted())
    return;
  // Each window closes as its own close would (a plot window keeps its settings); one may take others
  // with it, so none is reached through a stale pointer.
  QList<QPointer<QWidget>> others;
  for (QWidget* other : QApplication::topLevelWidgets())
    if (other != this && other->isVisible())
      others.append(other);
  for (const QPointer<QWidget>& other : others)
    if (other && other->isVisible())
      other->close();
  QCoreApplication::quit();
}

void TfmCalc::WriteSettingsAndHistory()
{
  TCalcSettings settings;
  settings.Notation = std::max(rgNotation->ItemIndex(), 0);
  settings.Angle = std::max(rgAngle->ItemIndex(), 0);
  settings.Digits = DisplayDigits;
  settings.Precision = udPrecision->Position();
  settings.Assistant = chAssistant->isChecked();
  settings.Hint = chHint->isChecked();
  settings.ShowComp = ShowComplexHelp;
  if (resultKnown_[0])
    settings.LastResult = engine::LastResult;
  if (resultKnown_[1])
    settings.LastComplexResult = engine::ComplexResult;
  graphics_->WriteSettings(settings);
  settings.Left = x();
  settings.Top = y();
  try {
    platform::TIniFile ini(SettingsFileName());
    ini.SetAutoFlush(false);  // one atomic rewrite of the whole file
    WriteSettings(ini, settings);
    ini.UpdateFile();
  } catch (const platform::EFileError& error) {
    platform::ShowError(error.Message());
  }

  THistory history;
  for (int i = 0; i < cbHistory->count(); ++i)
    history.Expressions << cbHistory->itemText(i);
  for (int i = 0; i < cbResults->count(); ++i)
    history.Results << cbResults->itemText(i);
  try {
    WriteHistoryFile(HistoryFileName(), history);
  } catch (const platform::EFileError& error) {
    platform::ShowError(error.Message());
  }
}

// Modes

QToolButton* TfmCalc::ButtonByTag(int tag) const
{
  for (QToolButton* button : speedButtons_)
    if (button->property("Tag").isValid() && button->property("Tag").toInt() == tag)
      return button;
  return nullptr;
}

void TfmCalc::rgRealClick(platform::RadioGroup& used)
{
  const int index = used.ItemIndex();
  for (platform::RadioGroup* group : {rgReal, rgReal2})
    if (group != &used)
      group->SetItemIndex(index);
  if (index == 1)
    SwitchToComplex();
  else
    SwitchToReal();
}

void TfmCalc::SwitchToComplex()
{
  if (ShowComplexHelp && !complexHelpShown_) {
    complexHelpShown_ = true;
    fmCompMess.chShow->setChecked(true);
    fmCompMess.ShowModal();
    ShowComplexHelp = fmCompMess.chShow->isChecked();
  }
  if (rgBase->Items() == BaseCaptions(true))
    return;
  for (platform::RadioGroup* group : {rgBase, rgBase2})
    group->SetItems(BaseCaptions(true));
  for (platform::RadioGroup* group : {rgAngle, rgAngle2})
    group->SetItems({"Rad"});
  for (platform::RadioGroup* group : {rgNotation, rgNotation2}) {
    group->SetItems({"Scn", "Fix", "Eng"});
    if (group->ItemIndex() < 0)  // Sxg is gone: scientific notation instead
      group->SetItemIndex(0);
  }
  QStringList plots = graphics_->rgPlot->Items();
  plots[1] = QStringLiteral("Contour Plot Z=|f(X+Yi)|");
  plots[2] = QStringLiteral("Color Shading Z=|f(X+Yi)|");
  plots[3] = QStringLiteral("Surface Z=|f(X+Yi)|");
  graphics_->SetPlotTypeNames(plots);
  if (graphics_->rgPlot->ItemIndex() == 0)
    graphics_->rgPlot->SetItemIndex(1);
  else if (graphics_->rgPlot->ItemIndex() == 4)
    graphics_->rgPlot->SetItemIndex(3);
  if (QToolButton* log = ButtonByTag(17)) {
    log->setText(QStringLiteral("comp"));
    log->setToolTip(QStringLiteral("Complex number of (..,..)"));
  }
  if (QToolButton* gamma = ButtonByTag(26))
    gamma->setText(QStringLiteral("LnGm"));
  ComplexMode = true;
  pnlComp->show();
  pnlComp2->show();
  pnlBase->hide();
  pnlBase2->hide();
  EnableRealOnlyButtons(false);
  ApplyNotation(rgNotation->ItemIndex());
  ShowLineResult();
}

void TfmCalc::SwitchToReal()
{
  if (QToolButton* gamma = ButtonByTag(26))
    gamma->setText(QString(QChar(0x0393)));  // capital Gamma
  if (QToolButton* log = ButtonByTag(17))
    log->setToolTip(QStringLiteral("Logarithm (..)"));
  QStringList plots = graphics_->rgPlot->Items();
  plots[1] = QStringLiteral("Contour Plot f(X,Y)");
  plots[2] = QStringLiteral("Color Shading f(X,Y)");
  plots[3] = QStringLiteral("Surface");
  graphics_->SetPlotTypeNames(plots);
  pnlComp->hide();
  pnlComp2->hide();
  pnlBase->show();
  pnlBase2->show();
  ComplexMode = false;
  pcCalc->setTabVisible(pcCalc->indexOf(constants_->tsConst), true);
  if (rgBase->Items() == BaseCaptions(false))
    return;
  for (platform::RadioGroup* group : {rgBase, rgBase2}) {
    group->SetItems(BaseCaptions(false));
    group->SetItemIndex(engine::NumberBase);
  }
  for (platform::RadioGroup* group : {rgAngle, rgAngle2}) {
    group->SetItems({"Rad", "Deg"});
    group->SetItemIndex(engine::AngleMode);
  }
  for (platform::RadioGroup* group : {rgNotation, rgNotation2})
    group->SetItems({"Scn", "Fix", "Eng", "Sxg"});
  if (QToolButton* log = ButtonByTag(17))
    log->setText(QStringLiteral("log"));
  EnableRealOnlyButtons(true);
  ApplyNotation(rgNotation->ItemIndex());
  ShowLineResult();
}

void TfmCalc::EnableRealOnlyButtons(bool enabled)
{
  for (QToolButton* button : speedButtons_) {
    const QVariant tag = button->property("Tag");
    const bool realName = tag.isValid() && engine::ComplexEntryOfCode(tag.toInt()) == nullptr;
    if (realName || button->property("RealOnly").toBool())
      button->setEnabled(enabled);
  }
}

void TfmCalc::rgComplexFormClick(platform::RadioGroup& used)
{
  const int index = used.ItemIndex();
  for (platform::RadioGroup* group : {rgComplexForm, rgComplexForm2})
    if (group != &used)
      group->SetItemIndex(index);
  ChangeForm([index] { engine::SetComplexForm(index == 0 ? engine::cfPolar : engine::cfRectangular); },
             TFormTape::ComplexForm);
}

void TfmCalc::rgNotationClick(platform::RadioGroup& used)
{
  const int index = std::max(used.ItemIndex(), 0);
  for (platform::RadioGroup* group : {rgNotation, rgNotation2})
    if (group != &used)
      group->SetItemIndex(index);
  ChangeForm([this, index] { ApplyNotation(index); }, TFormTape::None);
}

void TfmCalc::ApplyNotation(int index)
{
  index = std::max(index, 0);
  engine::SetNotation(index);
  const int limits[][2] = {{8, 21}, {3, 20}, {11, 21}};
  if (index < 3) {
    MinDigits = limits[index][0];
    if (!engine::NumberBaseOf(engine::NumberBase).Grouped())  // a group size keeps its own range
      for (platform::UpDown* upDown : {udDigits, UpDown2}) {
        upDown->SetMin(limits[index][0]);
        upDown->SetMax(limits[index][1]);
      }
  }
  if (engine::NumberBaseOf(engine::NumberBase).Grouped())
    DisplayDigits = std::max(DisplayDigits, MinDigits);
  else  // the digits the control shows in the new range
    DisplayDigits = udDigits->Position();
}

void TfmCalc::rgBaseClick(platform::RadioGroup& used)
{
  const int index = used.ItemIndex();
  for (platform::RadioGroup* group : {rgBase, rgBase2})
    if (group != &used)
      group->SetItemIndex(index);
  ChangeForm([this, index] { ApplyBase(index); }, TFormTape::Base);
}

void TfmCalc::ApplyBase(int index)
{
  engine::SetNumberBase(index);
  const engine::TNumberBase& base = engine::NumberBaseOf(index);
  const bool grouped = base.Grouped();
  for (platform::UpDown* upDown : {udDigits, UpDown2}) {
    // Group sizes go down to the smallest group whatever the notation's digit minimum.
    upDown->SetMin(grouped ? 1 : std::max(MinDigits, 0));
    upDown->SetMax(grouped ? base.DigitGroups.back() : 22);
    upDown->SetPosition(grouped ? DigitGroupBits : DisplayDigits);
  }
  lbDigits->SetCaption(grouped ? QStringLiteral("Bits") : QStringLiteral("Digits"));
}

void TfmCalc::rgAngleClick(platform::RadioGroup& used)
{
  for (platform::RadioGroup* group : {rgAngle, rgAngle2})
    if (group != &used)
      group->SetItemIndex(used.ItemIndex());
  if (!Loading)
    engine::SetAngleMode(used.ItemIndex());
}

void TfmCalc::DigitsClicked(const platform::UpDown& used, platform::TUDBtnType button)
{
  // While a calculation runs, the step is made when the changes asked before it have been: in their base
  // and notation, from the digits they leave.
  if (calculating_) {
    ChangeForm(
        [this, button] {
          const int step = button == platform::btNext ? 1 : -1;
          SetDigits(std::clamp(udDigits->Position() + step, udDigits->Min(), udDigits->Max()));
        },
        TFormTape::None);
    return;
  }
  const int position = used.Position();
  ChangeForm([this, position] { SetDigits(position); }, TFormTape::None);
}

void TfmCalc::SetDigits(int position)
{
  const engine::TNumberBase& base = engine::NumberBaseOf(engine::NumberBase);
  if (base.Grouped()) {
    position = SteppedDigitGroup(base.DigitGroups, position);
    DigitGroupBits = position;
  } else {
    DisplayDigits = position;
  }
  udDigits->SetPosition(position);
  UpDown2->SetPosition(position);
}

void TfmCalc::ShowFormDigits()
{
  const int position = engine::NumberBaseOf(engine::NumberBase).Grouped() ? DigitGroupBits : DisplayDigits;
  udDigits->SetPosition(position);
  UpDown2->SetPosition(position);
}

bool TfmCalc::ShowLineResult()
{
  // A failed line keeps its error: the last result is another calculation's value.
  if (line_.HasFailed())
    return false;
  // The mode's value of the line in the current form; else the text a start left, as it was written.
  const TShownResult& shown = line_.Shown(ComplexMode);
  if (!shown.HasValue) {
    Edit2->setText(shown.Written);
    SetResultColor(false);
    return !shown.Written.isEmpty();
  }
  int errorCode = 0;
  const std::string text = ComplexMode ? engine::ComplexToText(shown.ComplexValue, DisplayDigits)
                                       : engine::ShownValueText(DisplayDigits, shown.Value, errorCode);
  // A value the form cannot show says so.
  const bool failed = errorCode != 0;
  Edit2->setText(FromLatin1(failed ? engine::ErrorText(errorCode) : text));
  SetResultColor(failed);
  return !failed;
}

void TfmCalc::ClearAll()
{
  if (calculating_)
    return;
  cbHistory->clear();
  cbResults->clear();
  engine::ClearVariables();
  Edit1->clear();
  variables_->ShowVariables();
}

void TfmCalc::ApplyHints()
{
  const bool on = chHint->isChecked();
  for (QToolButton* button : speedButtons_)
    button->setProperty("ShowHint", on);
  for (QToolButton* button : speedButtons_) {
    if (!on) {
      if (!button->toolTip().isEmpty())
        button->setProperty("Hint", button->toolTip());
      button->setToolTip(QString());
    } else if (button->property("Hint").isValid()) {
      button->setToolTip(button->property("Hint").toString());
    }
  }
}

void TfmCalc::VariableButtonClick(int i)
{
  if (calculating_)
    return;
  if (!cbEval->isChecked()) {
    SetFunc(QString(QLatin1Char(engine::VarName(i))));
    return;
  }
  if (engine::AskVariableValue(i) && SetVar.cbEval->isChecked())
    ReturnClick();
  engine::ClearError();  // of a question cancelled
  variables_->ShowVariables();
}
}  // namespace app

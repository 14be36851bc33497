#pragma once
// The main window: expression and result lines, history and results, the modes, the page control with
// the calculator's pages, the settings and history files, and the road of one calculation. The Calculator
// and Extended pages (keypad and modes) are the window's own; every other page is an object of its own
// that the window makes and holds.

#include "app/CompMessDialog.h"
#include "app/DataModule.h"
#include "app/EnterKeyGuard.h"
#include "app/LineRecord.h"
#include "app/SetVarDialog.h"
#include "app/pages/AboutPage.h"
#include "app/pages/ConstantsPage.h"
#include "app/pages/EvalItPage.h"
#include "app/pages/GraphicsPage.h"
#include "app/pages/PeriodicTablePage.h"
#include "app/pages/TapeCalcPage.h"
#include "app/pages/TapePage.h"
#include "app/pages/UserFunctionsPage.h"
#include "app/pages/UserVariablesPage.h"
#include "app/pages/VariablesPage.h"

#include "controls/small/RxClock.h"
#include "controls/small/RxLabel.h"
#include "controls/small/RxSwitch.h"
#include "controls/small/TextListBox.h"

#include "engine/number/Extended.h"
#include "engine/evaluator/Host.h"

#include "platform/Form.h"
#include "platform/ModalRun.h"
#include "platform/RadioGroup.h"
#include "platform/Timer.h"
#include "platform/UpDown.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QWidget;

namespace tools {
class TfmConv;
class TfmMatrix;
class TfmMult;
class TfrmViewR;
}  // namespace tools

namespace app {

class TfmCalc : public platform::Form, public engine::EngineHost {
 public:
  TfmCalc();
  ~TfmCalc() override;

  // The pages
  TAboutPage& About() { return *about_; }
  TConstantsPage& Constants() { return *constants_; }
  TTapePage& Tape() { return *tape_; }
  TEvalItPage& EvalIt() { return *evalIt_; }
  TGraphicsPage& Graphics() { return *graphics_; }
  TTapeCalcPage& TapeCalc() { return *tapeCalc_; }
  TPeriodicTablePage& PeriodicTable() { return *periodicTable_; }
  TUserFunctionsPage& UserFunctions() { return *userFunctions_; }
  TUserVariablesPage& UserVariables() { return *userVariables_; }
  TVariablesPage& Variables() { return *variables_; }

  // Top lines
  controls::TRxClock* RxClock1;
  QLineEdit* Edit1;  // expression
  QLineEdit* Edit2;  // result
  QComboBox* cbHistory;
  QComboBox* cbResults;
  QToolButton* sbStop;
  QTabWidget* pcCalc;

  // Calculator and Extended pages
  QWidget* tsCalc;
  QWidget* tsExt;
  platform::RadioGroup* rgReal;
  platform::RadioGroup* rgNotation;
  platform::RadioGroup* rgBase;
  platform::RadioGroup* rgAngle;
  platform::RadioGroup* rgComplexForm;
  platform::RadioGroup* rgReal2;
  platform::RadioGroup* rgNotation2;
  platform::RadioGroup* rgBase2;
  platform::RadioGroup* rgAngle2;
  platform::RadioGroup* rgComplexForm2;
  platform::UpDown* udDigits;
  QLineEdit* Edit4;
  platform::UpDown* udPrecision;
  QLineEdit* Edit3;
  platform::UpDown* UpDown2;
  QLineEdit* Edit11;
  platform::UpDown* UpDown1;
  QLineEdit* Edit10;
  controls::TRxLabel* lbDigits;
  QCheckBox* chAssistant;
  QCheckBox* chHint;
  QCheckBox* chHint2;
  QCheckBox* cbEval;
  QCheckBox* cbEval2;
  controls::TRxLabel* pnAssistant;
  controls::TRxSwitch* RxSwitch1;
  controls::TRxSwitch* RxSwitch2;
  QToolButton* sbEQ;
  QToolButton* sbEQ2;
  QToolButton* sbShow;
  QToolButton* SpinUp;    // font size up
  QToolButton* SpinDown;  // font size down
  std::array<QToolButton*, 10> VarButtons{};   // btX .. btN
  std::array<QToolButton*, 10> VarButtons2{};  // their twins on the Extended page
  QToolButton* SpeedButton6;  // the Extended page's "Show plots"

  // The windows created with the main window
  TSetVar SetVar;
  TfmCompMess fmCompMess;
  TDM DM;
  // The matrix calculator and its question dialog and viewer, made at start-up.
  std::unique_ptr<tools::TfmMult> fmMult;
  std::unique_ptr<tools::TfrmViewR> frmViewR;
  std::unique_ptr<tools::TfmMatrix> fmMatrix;
  std::unique_ptr<tools::TfmConv> fmConv;  // the unit converter, made at start-up

  // State
  int DisplayDigits = 12;
  bool Loading = false;
  bool ComplexMode = false;
  bool ShowComplexHelp = true;
  int HintFunction = -1;
  platform::Timer Timer1;
  bool Calculating() const { return calculating_; }

  // The calculation road
  void ReturnClick();
  void sbEQClick();
  void sbStopClick();
  void HandleEnterKey();
  void DisablePages();
  void EnablePages();
  void CalculationEnded();  // a close or changes of form asked for meanwhile happen now
  // Shows an error of the line's text (a calculation's or a plot's) and records the line as failed: the
  // error's text as the engine gives it now, or as a plot kept it.
  void ShowCalcError(int code, int pos, int span);
  void ShowCalcError(const QString& message, int pos, int span);
  // True when the line's last calculation ended in an error.
  bool LastWasError() const { return line_.HasFailed(); }
  // The two lines as they stand, put back after a calculation of another text (the tape calculator's):
  // "?" stays that calculation's result, and the line is again the line it was, its record too.
  struct TKeptLines {
    QString Expression;
    QString Result;
    bool Error = false;  // the result line shows an error
    TLineRecord Line;
  };
  TKeptLines KeptLines() const;
  void RestoreLines(const TKeptLines& kept);

  // Buttons and lists
  void SetFunc(const QString& text);
  void Clicker(int tag);

  // Variable buttons
  void VariableButtonClick(int i);

  // Assistant and font size
  void ShowFunctionHint(int n);
  void ShowAssistantText(const QString& text);
  void chAssistantClick();
  void StartAssistantTimer(int action);
  void Timer1Timer();
  void FontSizeStep(int points);

  // engine::EngineHost
  int DigitGroup() const override { return DigitGroupBits; }
  bool AskVariableValue(int i) override;
  std::optional<int> EvalVariableEdit(int i) override;
  int SetUserVariable(const std::string& name, engine::Extended value) override;
  std::string ChooseFunctionsFile() override;
  void ShowError(const std::string& message) override;
  void PumpMessages() override;
  bool ConfirmStop() override;
  bool QuitRequested() const override { return closeRequested_; }
  std::string PrecisionText() const override;
  void ShowIntermediateResult(const std::string& text) override;

 protected:
  void FormKeyDown(int& key, platform::TShiftState shift) override;
  bool CloseQuery() override;
  // The program ends with its main window: the other windows close with it.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class CalculationScope;  // sets calculating_
  // Building the window
  void BuildTop(QWidget* top);
  void BuildCalculatorPage();
  void BuildExtendedPage();
  QToolButton* FunctionButton(QWidget* parent, const QString& caption, int tag);
  QToolButton* InsertButton(QWidget* parent, const QString& caption, const QString& text);

  // Life cycle
  void FormCreate();
  void FormShow();
  void WriteSettingsAndHistory();
  // Each page whose work changed since it was last saved or loaded asks whether to save it first: Yes
  // saves it, No drops it. False (the window stays as it was) on Cancel, and when a save was cancelled or
  // failed. A close asked meanwhile is refused.
  bool OfferToSaveWork();
  void pcCalcChange();

  // Modes
  void rgRealClick(platform::RadioGroup& used);
  void SwitchToComplex();
  void SwitchToReal();
  void EnableRealOnlyButtons(bool enabled);
  void rgComplexFormClick(platform::RadioGroup& used);
  QToolButton* ButtonByTag(int tag) const;
  void rgNotationClick(platform::RadioGroup& used);
  void ApplyNotation(int index);
  void rgBaseClick(platform::RadioGroup& used);
  void ApplyBase(int index);
  void rgAngleClick(platform::RadioGroup& used);
  // A click of a digits control: its position, stepped past a group of a grouped base.
  void DigitsClicked(const platform::UpDown& used, platform::TUDBtnType button);
  void SetDigits(int position);
  // The digits controls show the digits (or group) of the form in use; a click while a calculation ran moved
  // them in the form before the changes that wait.
  void ShowFormDigits();
  // What a change of form writes on the tape besides what its calculation writes.
  enum class TFormTape { None, Base, ComplexForm };
  // A change of base, notation, digits or complex form, made by `apply`. A line holding the text of its last
  // success shows that value in the new form, and nothing else changes. Any other line is first calculated
  // as Enter does, with "?" as it is, read in the base it was typed in: a failure shows its error, else the
  // value shows in the new form. The change writes one tape line. A change asked for while a calculation
  // runs waits: the buttons show it at once, and it is made as above once the calculation has ended.
  void ChangeForm(const std::function<void()>& apply, TFormTape tape);
  // The changes of form that waited for a calculation's end, as one change to the last form asked for
  // (each applied in the order asked), with one tape line: a base's where a base was asked for.
  void MakeWaitingFormChanges();
  // Shows what the line's record holds for the mode in the current form, unless the line failed; true when
  // it shows a value or a text.
  bool ShowLineResult();
  void ClearAll();
  void MatrixClick();  // shows the matrix calculator
  void ApplyHints();

  // The calculation road
  // Calculates the typed line (not empty) and shows its error; its result text has this many digits (0:
  // none). Nothing when it failed.
  std::optional<QString> CalculateLine(const QString& typed, int digits);
  // The history, the results and the tape; the tape takes the given line, none when it is empty.
  void AddToLists(const QString& expression, const QString& result);
  void AddToLists(const QString& expression, const QString& result, const QString& tapeLine);
  void InsertTapeLine(const QString& line);
  QString TapeLine(const QString& expression, const QString& result) const;
  void SetResultColor(bool error);

  std::unique_ptr<TAboutPage> about_;
  std::unique_ptr<TConstantsPage> constants_;
  std::unique_ptr<TTapePage> tape_;
  std::unique_ptr<TEvalItPage> evalIt_;
  std::unique_ptr<TGraphicsPage> graphics_;
  std::unique_ptr<TTapeCalcPage> tapeCalc_;
  std::unique_ptr<TPeriodicTablePage> periodicTable_;
  std::unique_ptr<TUserFunctionsPage> userFunctions_;
  std::unique_ptr<TUserVariablesPage> userVariables_;
  std::unique_ptr<TVariablesPage> variables_;
  std::vector<QToolButton*> speedButtons_;
  // The panels the modes show or hide: the base groups in real mode, the complex-form groups in complex mode.
  QWidget* pnlBase;
  QWidget* pnlComp;
  QWidget* pnlBase2;
  QWidget* pnlComp2;
  int DigitGroupBits = 32;
  int MinDigits = 0;
  int MaxDigits = 18;
  int TimerAction = 0;   // 1 assistant hint, 2 greeting
  double GreetTime = 0;  // time of day of the first showing, a fraction of 24 hours
  QDate GreetDate;
  bool calculating_ = false;
  bool resultShowsError_ = false;  // the result line shows an error (in red)
  bool closeRequested_ = false;
  struct TWaitingFormChange {
    std::function<void()> Apply;
    TFormTape Tape;
  };
  std::vector<TWaitingFormChange> waitingFormChanges_;  // asked for while a calculation ran
  // While a close waits for the calculation to return: no question or box holds the calculation up.
  std::optional<platform::TModalRunsEnded> modalRunsEnded_;
  bool shown_ = false;
  bool complexHelpShown_ = false;
  // The expression line's selection when it lost the focus to a list, which an insertion replaces.
  int lostSelectionStart_ = -1;
  int lostSelectionLength_ = 0;
  EnterKeyGuard enterGuard_;
  // The last result of each mode (0 real, 1 complex): a value calculated in this run or kept from the last
  // one (LastResult, ComplexResult), or else read from the newest of its kind in the results read at start.
  std::array<bool, 2> resultKnown_{};
  TLineRecord line_;
  int ModeIndex() const { return ComplexMode ? 1 : 0; }
};

}  // namespace app

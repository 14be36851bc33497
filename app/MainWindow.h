#pragma once
// The main window: expression and result lines, history and results, the modes, the page control with
// the calculator's pages, the settings and history files, and the road of one calculation. The Calculator
// and Extended pages (keypad and modes) are the window's own; every other page is an object of its own
// that the window makes and holds.

#include "app/CompMessDialog.h"
#include "app/DataModule.h"
#include "app/EnterKeyGuard.h"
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

#include "engine/ComplexNumber.h"
#include "engine/Host.h"

#include "platform/Form.h"
#include "platform/RadioGroup.h"
#include "platform/Timer.h"
#include "platform/UpDown.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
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
  bool LastWasError = false;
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
  void CalculationEnded();  // a close asked for meanwhile happens now
  void ShowCalcError(int code, int pos, int span);
  // The line's last calculation: its text, "?" as it stood before it, and the value it gave in each mode
  // (while resultOfLine_ holds), which a change of form shows anew.
  struct TLineCalculation {
    QString Text;
    bool Made = false;  // in this run: ResultBefore is known
    engine::Extended ResultBefore = 0;
    engine::Extended Value = 0;
    engine::TComplex ComplexValue = engine::ComplexZero;
  };
  // The two lines as they stand, put back after a calculation of another text (the tape calculator's):
  // "?" stays that calculation's result, and the line shows its own text, kept through mode changes.
  struct TKeptLines {
    QString Expression;
    QString Result;
    bool Error = false;
    TLineCalculation Line;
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
  void EvalVariableEdit(int i) override;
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
  void pcCalcChange();

  // Modes
  void rgRealClick(platform::RadioGroup& used);
  void SwitchToComplex();
  void SwitchToReal();
  void EnableRealOnlyButtons(bool enabled);
  void rgComplexFormClick(platform::RadioGroup& used);
  QToolButton* ButtonByTag(int tag) const;
  void rgNotationClick(platform::RadioGroup& used);
  void rgBaseClick(platform::RadioGroup& used);
  void rgAngleClick(platform::RadioGroup& used);
  void DigitsChanged(int position);
  // Shows the line's value in the current form, unless the line failed; true when it shows a value.
  bool RedisplayResult();
  // Whether a base change must read the line again: it failed, was edited since its last calculation, or
  // shows a value the window does not hold.
  bool LineNeedsCalculation(const QString& typed) const;
  // Calculates the line again without a result text, with "?" as its last calculation read it; a failure
  // leaves "?" as it is.
  bool CalculateLineAgain(const QString& typed);
  void ClearAll();
  void MatrixClick();  // shows the matrix calculator
  void ApplyHints();

  // The calculation road
  // Calculates the typed line (not empty) and shows its error; its result text has this many digits (0:
  // none). Nothing when it failed.
  std::optional<QString> CalculateLine(const QString& typed, int digits);
  void AddToLists(const QString& expression, const QString& result);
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
  bool closeRequested_ = false;
  bool shown_ = false;
  bool complexHelpShown_ = false;
  // The expression line's selection when it lost the focus to a list, which an insertion replaces.
  int lostSelectionStart_ = -1;
  int lostSelectionLength_ = 0;
  EnterKeyGuard enterGuard_;
  // The last result of each mode (0 real, 1 complex): a value calculated in this run or kept from the last
  // one (LastResult, ComplexResult), or else read from the newest of its kind in the results read at start.
  std::array<bool, 2> resultKnown_{};
  // Whether the line shows the last result of each mode in the current form: from a start whose newest
  // expression has that result, or from a calculation in that mode. Otherwise it shows startText_, the
  // newest expression's result as it was written when it is of the mode, else nothing.
  std::array<bool, 2> resultOfLine_{};
  std::array<QString, 2> startText_;
  TLineCalculation line_;
  int ModeIndex() const { return ComplexMode ? 1 : 0; }
};

}  // namespace app

/*
 * Gathers the settings for printing a graph, then prints it or hands it to the preview window.
 * Margins are kept in PrintMargins in millimetres and shown in the edits in the chosen units; they
 * are read from and written to the settings file around each preview and print. Orientation,
 * copies and black-and-white go straight to the shared printer and print defaults. The Title
 * Blocks tab edits one title block, EditedLogo, at a time with a live sample, which is saved by
 * Save or after a question. Busy is raised whenever code fills controls, so the change handlers
 * leave the settings alone.
 */
#include "plotui/print/PrintDialog.h"

#include "plotui/dialogs/NamedControls.h"
#include "plotui/print/PreviewWindow.h"

#include "plot/graph/Graph.h"
#include "plot/parts/Title.h"
#include "plot/support/PrintDefaults.h"
#include "plot/support/GraphValidates.h"
#include "plot/support/PrinterServices.h"

#include "platform/Canvas.h"
#include "platform/CommonDialogs.h"
#include "platform/ExceptionBoundary.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/HourglassCursor.h"
#include "platform/IniFile.h"
#include "platform/MessageDlg.h"
#include "platform/PageControl.h"
#include "platform/PrintJob.h"
#include "platform/PrinterSetupDialogs.h"
#include "platform/Printer.h"
#include "platform/ProgramFolder.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace plotui {

namespace {

// The settings file section that holds the states of the page-block check boxes.
const QString kLogoSection = QStringLiteral("LOGO");
const QString kLogoNotSaved = QStringLiteral("New Logo not saved!\nSave?");

QFont QtFontOf(const platform::TFont& font)
{
  QFont q(font.Name());
  // A QFont ignores a point size below 1, so a zero or negative size becomes 1.
  q.setPointSize(std::max(font.Size(), 1));
  q.setBold(font.Style() & platform::fsBold);
  q.setItalic(font.Style() & platform::fsItalic);
  q.setUnderline(font.Style() & platform::fsUnderline);
  return q;
}

void TakeQtFont(platform::TFont& font, const QFont& q, platform::TColor color)
{
  font.SetName(q.family());
  // pointSize is -1 for a font sized in pixels; in that case the old size stays.
  if (q.pointSize() > 0)
    font.SetSize(q.pointSize());
  // The style is rebuilt from bold, italic and underline only, and the colour comes from the
  // dialog because a QFont holds none.
  platform::TFontStyles style = 0;
  if (q.bold())
    style |= platform::fsBold;
  if (q.italic())
    style |= platform::fsItalic;
  if (q.underline())
    style |= platform::fsUnderline;
  font.SetStyle(style);
  font.SetColor(color);
}

QComboBox* AlignList(QWidget* parent, const char* name)
{
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  // The index is the justification stored in a block: 0 left, 1 right, 2 center.
  list->addItems({QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Center")});
  return list;
}

}  // namespace

TPrintDlg::TPrintDlg(QWidget* owner) : Form(owner)
{
  // Busy during construction, so signals from controls being set up change nothing.
  Busy = true;
  setObjectName(QStringLiteral("PrintDlg"));
  setWindowTitle(QStringLiteral("Print"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(6, 6, 6, 6);

  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("Printer"), this), 0, 0);
  lbPrinterName = new QLabel(this);
  lbPrinterName->setObjectName(QStringLiteral("lbPrinterName"));
  top->addWidget(lbPrinterName, 0, 1);
  top->addWidget(new QLabel(QStringLiteral("Page Size :"), this), 1, 0);
  lbPageSize = new QLabel(this);
  lbPageSize->setObjectName(QStringLiteral("lbPageSize"));
  top->addWidget(lbPageSize, 1, 1);
  top->setColumnStretch(1, 1);
  column->addLayout(top);

  pcPrint = new platform::TPageControl(this);
  pcPrint->setObjectName(QStringLiteral("pcPrint"));
  BuildPageLayout(pcPrint->AddPage(QStringLiteral("tsPageLayout"), QStringLiteral("Page Layout")));
  BuildTitleBlocks(pcPrint->AddPage(QStringLiteral("tsTitleBlocks"), QStringLiteral("Title Blocks")));
  pcPrint->OnChange = [this] { platform::Guard([this] { pcPrintChange(); }); };
  column->addWidget(pcPrint, 1);

  auto* buttons = new QHBoxLayout;
  bbPrint = NamedPushButton(this, "bbPrint", QStringLiteral("&Print"));
  bbPreview = NamedPushButton(this, "bbPreview", QStringLiteral("Preview"));
  bbCancel = NamedPushButton(this, "bbCancel", QStringLiteral("&Cancel"));
  bbSave = NamedPushButton(this, "bbSave", QStringLiteral("&Save"));
  bbSave->setToolTip(QStringLiteral("Save"));
  for (QPushButton* b : {bbSave, bbPreview, bbCancel, bbPrint})
    buttons->addWidget(b);
  column->addLayout(buttons);
  SetDefaultButton(bbPrint);
  SetCancelButton(bbCancel);
  BindModalButton(bbCancel, platform::mrCancel);
  connect(bbPrint, &QPushButton::clicked, this, [this] { platform::Guard([this] { bbPrintClick(); }); });
  connect(bbPreview, &QPushButton::clicked, this, [this] { platform::Guard([this] { bbPreviewClick(); }); });
  connect(bbSave, &QPushButton::clicked, this, [this] { platform::Guard([this] { bbSaveClick(); }); });

  // Needs cbLogoType, which BuildTitleBlocks has built above.
  cbLogoType->setCurrentIndex(0);
  // Save stays hidden until SpreadButtons shows it on the Title Blocks tab.
  bbSave->hide();
  // validators_ holds the four margin checks in MarginEdits order, then the copies check at index
  // 4; the change handlers do nothing until index 4 exists.
  const std::array<const char*, 4> captions{"Left Margin", "Right Margin", "Top Margin", "Bottom Margin"};
  for (std::size_t i = 0; i < 4; ++i)
    validators_[i] =
        std::make_unique<plot::TIntValidate>(0, 1000, MarginEdits()[i], this, QString::fromLatin1(captions[i]));
  validators_[4] = std::make_unique<plot::TIntValidate>(1, 1000, edNCopies, this, QStringLiteral("The number of copies"));
  // A single border: the client area of 384 x 312, or what the controls need beyond it.
  const QSize needed = sizeHint();
  setFixedSize(std::max(needed.width(), 384), std::max(needed.height(), 312));
  // Cleared last, once the validators exist, so later edits are checked and stored.
  Busy = false;
}

TPrintDlg::~TPrintDlg() = default;

void TPrintDlg::BuildPageLayout(QWidget& page)
{
  auto* grid = new QGridLayout(&page);
  auto* margins = new QGroupBox(QStringLiteral("Margins:"), &page);
  auto* mgrid = new QGridLayout(margins);
  // Left, right, top, bottom: the order that MarginOf, FillMarginEdits and the validators use.
  const std::array<const char*, 4> names{"edLeft", "edRight", "edTop", "edBottom"};
  const std::array<QString, 4> captions{QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Top"),
                                        QStringLiteral("Bottom")};
  std::array<QLineEdit*, 4> edits{};
  for (std::size_t i = 0; i < 4; ++i) {
    mgrid->addWidget(new QLabel(captions[i], margins), int(i), 0);
    edits[i] = new QLineEdit(margins);
    edits[i]->setObjectName(QString::fromLatin1(names[i]));
    mgrid->addWidget(edits[i], int(i), 1);
    marginUpDowns_[i] = new platform::UpDown(margins);
    marginUpDowns_[i]->SetMin(0);
    // The up-down range matches the validator's range of 0 to 1000.
    marginUpDowns_[i]->SetMax(1000);
    marginUpDowns_[i]->SetAssociate(edits[i]);
    mgrid->addWidget(marginUpDowns_[i], int(i), 2);
    QLineEdit* edit = edits[i];
    // Each lambda captures its own edit, so one MarginChange serves all four margins.
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { platform::Guard([this, edit] { MarginChange(edit); }); });
  }
  edLeft = edits[0];
  edRight = edits[1];
  edTop = edits[2];
  edBottom = edits[3];
  lbUnits = new QLabel(QStringLiteral("(mm)"), margins);
  lbUnits->setObjectName(QStringLiteral("lbUnits"));
  mgrid->addWidget(lbUnits, 4, 0, 1, 3);
  rgUnits = new platform::RadioGroup(margins);
  rgUnits->setObjectName(QStringLiteral("rgUnits"));
  rgUnits->SetItems({QStringLiteral("mm"), QStringLiteral("inches")});
  rgUnits->SetColumns(2);
  rgUnits->SetItemIndex(0);
  rgUnits->OnClick = [this] { platform::Guard([this] { rgUnitsClick(); }); };
  mgrid->addWidget(rgUnits, 5, 0, 1, 3);
  grid->addWidget(margins, 0, 0, 3, 1);

  prsetup = NamedPushButton(&page, "prsetup", QStringLiteral("Printer Setup"));
  connect(prsetup, &QPushButton::clicked, this, [this] { platform::Guard([this] { prsetupClick(); }); });
  grid->addWidget(prsetup, 0, 1);
  rgOrientation = new platform::RadioGroup(&page);
  rgOrientation->setObjectName(QStringLiteral("rgOrientation"));
  rgOrientation->setTitle(QStringLiteral("Orientation"));
  rgOrientation->SetItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
  rgOrientation->SetColumns(2);
  rgOrientation->SetItemIndex(0);
  rgOrientation->OnClick = [this] { platform::Guard([this] { rgOrientationClick(); }); };
  grid->addWidget(rgOrientation, 1, 1);
  auto* copies = new QHBoxLayout;
  copies->addWidget(new QLabel(QStringLiteral("Number of Copies"), &page));
  edNCopies = NamedEdit(&page, "edNCopies", QStringLiteral("1"));
  copies->addWidget(edNCopies);
  auto* copiesUpDown = new platform::UpDown(&page);
  copiesUpDown->SetMin(1);
  copiesUpDown->SetMax(1000);
  copiesUpDown->SetAssociate(edNCopies);
  copiesUpDown->SetPosition(1);
  copies->addWidget(copiesUpDown);
  connect(edNCopies, &QLineEdit::textChanged, this, [this] { platform::Guard([this] { edNCopiesChange(); }); });
  grid->addLayout(copies, 3, 0);
  chbBlackAndWhite = NamedCheck(&page, "chbBlackAndWhite", QStringLiteral("Black && White"));
  connect(chbBlackAndWhite, &QCheckBox::toggled, this, [this] { chbBlackAndWhiteClick(); });
  grid->addWidget(chbBlackAndWhite, 4, 0);

  auto* design = new QGroupBox(QStringLiteral("Page Design "), &page);
  auto* dcol = new QVBoxLayout(design);
  chbProgramTitle = NamedCheck(design, "chbProgramTitle", QStringLiteral("Program Title"));
  chbCompanyLogo = NamedCheck(design, "chbCompanyLogo", QStringLiteral("Company Logo"));
  chbProjectTitle = NamedCheck(design, "chbProjectTitle", QStringLiteral("Project Title"));
  chbDescription = NamedCheck(design, "chbDescription", QStringLiteral("Plot Description"));
  chbBorders = NamedCheck(design, "chbBorders", QStringLiteral("Plot Borders"));
  chbBorders->setChecked(true);
  for (QCheckBox* box : {chbProgramTitle, chbCompanyLogo, chbProjectTitle, chbDescription, chbBorders})
    dcol->addWidget(box);
  grid->addWidget(design, 2, 1, 3, 1);
}

void TPrintDlg::BuildTitleBlocks(QWidget& page)
{
  auto* column = new QVBoxLayout(&page);
  pcLogo = new platform::TPageControl(&page);
  pcLogo->setObjectName(QStringLiteral("pcLogo"));
  column->addWidget(pcLogo);

  QWidget& description = pcLogo->AddPage(QStringLiteral("tsDescription"), QStringLiteral("Description"));
  auto* dgrid = new QGridLayout(&description);
  mmComment = new QPlainTextEdit(&description);
  mmComment->setObjectName(QStringLiteral("mmComment"));
  mmComment->setLineWrapMode(QPlainTextEdit::NoWrap);
  dgrid->addWidget(mmComment, 0, 0, 3, 1);
  btCommentFont = NamedPushButton(&description, "btCommentFont", QStringLiteral("Font..."));
  connect(btCommentFont, &QPushButton::clicked, this, [this] { platform::Guard([this] { btCommentFontClick(); }); });
  dgrid->addWidget(btCommentFont, 0, 1);
  dgrid->addWidget(new QLabel(QStringLiteral("Align"), &description), 1, 1);
  cbAlignComment = AlignList(&description, "cbAlignComment");
  connect(cbAlignComment, &QComboBox::activated, this, [this] { platform::Guard([this] { cbAlignCommentChange(); }); });
  dgrid->addWidget(cbAlignComment, 2, 1);

  QWidget& blocks = pcLogo->AddPage(QStringLiteral("tsProjectAndCompany"), QStringLiteral("Project and Company"));
  auto* bgrid = new QGridLayout(&blocks);
  bgrid->addWidget(new QLabel(QStringLiteral("Selection"), &blocks), 0, 0);
  cbLogoType = new QComboBox(&blocks);
  cbLogoType->setObjectName(QStringLiteral("cbLogoType"));
  cbLogoType->addItems({QStringLiteral("Company Logo"), QStringLiteral("Project Title")});
  connect(cbLogoType, &QComboBox::activated, this, [this] { platform::Guard([this] { cbLogoTypeChange(); }); });
  bgrid->addWidget(cbLogoType, 0, 1);
  btFont = NamedPushButton(&blocks, "btFont", QStringLiteral("Font..."));
  connect(btFont, &QPushButton::clicked, this, [this] { platform::Guard([this] { btFontClick(); }); });
  bgrid->addWidget(btFont, 0, 2);
  bgrid->addWidget(new QLabel(QStringLiteral("Align"), &blocks), 0, 3);
  cbJustify = AlignList(&blocks, "cbJustify");
  connect(cbJustify, &QComboBox::activated, this, [this] { platform::Guard([this] { cbJustifyChange(); }); });
  bgrid->addWidget(cbJustify, 0, 4);
  mmLogo = new QPlainTextEdit(&blocks);
  mmLogo->setObjectName(QStringLiteral("mmLogo"));
  mmLogo->setLineWrapMode(QPlainTextEdit::NoWrap);
  connect(mmLogo, &QPlainTextEdit::textChanged, this, [this] { platform::Guard([this] { MemoChange(); }); });
  bgrid->addWidget(mmLogo, 1, 0, 1, 3);
  auto* bitmap = new QGroupBox(QStringLiteral("Bitmap"), &blocks);
  auto* bmgrid = new QGridLayout(bitmap);
  bmgrid->addWidget(new QLabel(QStringLiteral("File Name"), bitmap), 0, 0, 1, 2);
  edFileName = NamedEdit(bitmap, "edFileName");
  // Read-only: the name changes only through Browse, Delete or loading a block.
  edFileName->setReadOnly(true);
  bmgrid->addWidget(edFileName, 1, 0, 1, 2);
  btBrowse = NamedPushButton(bitmap, "btBrowse", QStringLiteral("Browse..."));
  connect(btBrowse, &QPushButton::clicked, this, [this] { platform::Guard([this] { BrowseClick(); }); });
  bmgrid->addWidget(btBrowse, 2, 0);
  btDelete = NamedPushButton(bitmap, "btDelete", QStringLiteral("&Delete"));
  btDelete->setToolTip(QStringLiteral("Delete"));
  connect(btDelete, &QPushButton::clicked, this, [this] { platform::Guard([this] { btDeleteClick(); }); });
  bmgrid->addWidget(btDelete, 2, 1);
  bgrid->addWidget(bitmap, 1, 3, 1, 2);
  imSample = new QLabel(&blocks);
  imSample->setObjectName(QStringLiteral("imSample"));
  // DrawSample paints a bitmap of this fixed size.
  imSample->setFixedSize(340, 40);
  bgrid->addWidget(imSample, 2, 0, 1, 5);
}

bool TPrintDlg::Execute(plot::TGraph& graph)
{
  graph_ = &graph;
  Busy = true;
  rgOrientation->SetItemIndex(platform::Printer().Orientation() == platform::TPrinterOrientation::poLandscape ? 1 : 0);
  chbBlackAndWhite->setChecked(plot::PrintDefaults().BlackAndWhite);
  Busy = false;
  // Any result other than Cancel counts as done, including the OK that a print or a preview sets.
  return ShowModal() != platform::mrCancel;
}

QString TPrintDlg::SettingsFile() const
{
  // Every margin and block read or write uses this file: the graph's own settings file, else
  // Default.Ini in the program folder.
  if (graph_ && !graph_->GetIniFileName().isEmpty())
    return graph_->GetIniFileName();
  return platform::ProgramFolder() + QStringLiteral("Default.Ini");
}

void TPrintDlg::DefaultMargins(const QString& mode)
{
  const bool wasBusy = Busy;
  Busy = true;
  // Only the exact text Read reads; any other mode writes Units and PrintMargins.
  if (mode == QStringLiteral("Read")) {
    const TSavedMargins saved = ReadDefaultMargins(SettingsFile());
    Units = saved.Units;
    PrintMargins = saved.Margins;
    FillMarginEdits();
  } else {
    WriteDefaultMargins(SettingsFile(), {Units, PrintMargins});
  }
  // The old Busy is restored rather than cleared, so a call made while filling keeps the handlers
  // quiet.
  Busy = wasBusy;
}

void TPrintDlg::FillMarginEdits()
{
  const bool wasBusy = Busy;
  Busy = true;
  const std::array<int, 4> values{PrintMargins.Left, PrintMargins.Right, PrintMargins.Top, PrintMargins.Bottom};
  for (std::size_t i = 0; i < 4; ++i) {
    // Shown in the current units and filled under Busy, so MarginChange does not convert the shown
    // value back into PrintMargins.
    const int shown = ShownMargin(values[i], Units);
    marginUpDowns_[i]->SetPosition(shown);
    MarginEdits()[i]->setText(QString::number(shown));
  }
  Busy = wasBusy;
}

int& TPrintDlg::MarginOf(QLineEdit* edit)
{
  if (edit == edLeft)
    return PrintMargins.Left;
  if (edit == edRight)
    return PrintMargins.Right;
  if (edit == edTop)
    return PrintMargins.Top;
  // Any edit other than the first three maps to the bottom margin.
  return PrintMargins.Bottom;
}

plot::TIntValidate& TPrintDlg::ValidatorOf(QLineEdit* edit)
{
  for (std::size_t i = 0; i < 4; ++i)
    if (MarginEdits()[i] == edit)
      return *validators_[i];
  // An edit that is not a margin edit gets the copies check.
  return *validators_[4];
}

void TPrintDlg::MarginChange(QLineEdit* edit)
{
  if (Busy || !validators_[4])
    return;
  plot::TIntValidate& validator = ValidatorOf(edit);
  validator.FilterInput();
  bool ok = false;
  const int value = edit->text().toInt(&ok);
  // Empty, non-numeric or out-of-range text keeps the last accepted margin; a valid value is
  // converted from the shown units back into millimetres.
  if (ok && value >= validator.Min() && value <= validator.Max())
    MarginOf(edit) = MarginFromShown(value, Units);
}

void TPrintDlg::edNCopiesChange()
{
  if (Busy || !validators_[4])
    return;
  validators_[4]->FilterInput();
  bool ok = false;
  const int value = edNCopies->text().toInt(&ok);
  // The same 1 to 1000 range as the validator; the count goes to the shared printer at once.
  if (ok && value >= 1 && value <= 1000)
    platform::Printer().SetCopies(value);
}

void TPrintDlg::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  platform::Guard([this] { FormActivate(); });
}

void TPrintDlg::FormActivate()
{
  DefaultMargins(QStringLiteral("Read"));
  const platform::TIniFile ini(SettingsFile());
  // Each page block's check box is read from the LOGO section and is off when the key is missing.
  chbCompanyLogo->setChecked(ini.ReadBool(kLogoSection, kOwnerLogo, false));
  chbProgramTitle->setChecked(ini.ReadBool(kLogoSection, kSystemLogo, false));
  chbProjectTitle->setChecked(ini.ReadBool(kLogoSection, kProjectLogo, false));
  chbDescription->setChecked(ini.ReadBool(kLogoSection, QStringLiteral("Comment LOGO"), false));
  // The description's alignment comes from the stored comment block, clamped to the three list
  // entries.
  cbAlignComment->setCurrentIndex(std::clamp(TPrintLogo::CreateComment(graph_, {}, SettingsFile()).Justify, 0, 2));
  lbUnits->setText(ShowsMillimetres(Units) ? QStringLiteral("(mm)") : QStringLiteral("(inch/10)"));
  // Set under Busy so that setting the radio group does not run rgUnitsClick.
  Busy = true;
  rgUnits->SetItemIndex(ShowsMillimetres(Units) ? 0 : 1);
  Busy = false;
  ShowPrinter();
  // The block is loaded only on the first showing, so an unsaved edit survives closing and
  // reopening the window.
  if (!EditedLogo)
    LoadEditedLogo();
  LogoModified = false;
  SpreadButtons();
}

void TPrintDlg::ShowPrinter()
{
  const platform::TPrinter& printer = platform::Printer();
  lbPrinterName->setText(printer.PrinterName());
  lbPageSize->setText(PageSizeText(printer.PageWidth(), printer.PageHeight(), printer.Resolution(),
                                   printer.Resolution(), Units));
}

void TPrintDlg::SpreadButtons()
{
  // Save belongs to the block editor, so it shows only on the second tab, Title Blocks.
  bbSave->setVisible(pcPrint->ActivePageIndex() == 1);
}

void TPrintDlg::pcPrintChange() { SpreadButtons(); }

void TPrintDlg::rgUnitsClick()
{
  if (Busy)
    return;
  const bool inches = rgUnits->ItemIndex() == 1;
  // Clicking the units already shown does nothing.
  if (inches == !ShowsMillimetres(Units))
    return;
  // Only what the edits show changes; the margins stay as they are in millimetres.
  Units = inches ? kUnitsInch : kUnitsMm;
  FillMarginEdits();
  lbUnits->setText(inches ? QStringLiteral("(decimal inchs)") : QStringLiteral("(mm)"));
  ShowPrinter();
}

void TPrintDlg::rgOrientationClick()
{
  platform::Printer().SetOrientation(rgOrientation->ItemIndex() == 1 ? platform::TPrinterOrientation::poLandscape
                                                                     : platform::TPrinterOrientation::poPortrait);
  ShowPrinter();
}

void TPrintDlg::chbBlackAndWhiteClick()
{
  // The setting goes to the shared print defaults at once, not when the dialog closes.
  plot::PrintDefaults().BlackAndWhite = chbBlackAndWhite->isChecked();
}

bool TPrintDlg::PrinterSetup()
{
  // The margins are read first, so the edits show the stored values around the setup.
  DefaultMargins(QStringLiteral("Read"));
  platform::TPrinterSetupDialog dialog;
  dialog.Target = &platform::Printer();
  // A cancelled setup leaves the controls as they were and returns false.
  if (!dialog.Execute())
    return false;
  Busy = true;
  // The setup may have changed the orientation, so the radio group follows the printer.
  rgOrientation->SetItemIndex(platform::Printer().Orientation() == platform::TPrinterOrientation::poLandscape ? 1 : 0);
  Busy = false;
  ShowPrinter();
  return true;
}

void TPrintDlg::prsetupClick() { PrinterSetup(); }

TPageContent TPrintDlg::PageContent() const
{
  TPageContent content;
  // The order is program title, company logo, project title, description.
  content.Blocks = {chbProgramTitle->isChecked(), chbCompanyLogo->isChecked(), chbProjectTitle->isChecked(),
                    chbDescription->isChecked()};
  content.Borders = chbBorders->isChecked();
  const QString text = mmComment->toPlainText();
  // An empty memo gives no description lines rather than one empty line.
  if (!text.isEmpty())
    content.Description = text.split(QLatin1Char('\n'));
  content.SettingsFile = SettingsFile();
  return content;
}

bool TPrintDlg::PrintGraph()
{
  if (!graph_)
    return false;
  // The job is named after the graph's title; a graph without one prints as "Graph".
  const QString title = graph_->Title->Lines.join(QLatin1Char(' ')).simplified();
  return platform::RunPrintJob(title.isEmpty() ? QStringLiteral("Graph") : title,
                               QStringLiteral("The graph was printed to the file "), [this] {
                                 // A false from PrintPlotPage becomes an exception whose text is
                                 // kMarginsLeaveNoRoom.
                                 if (!PrintPlotPage(*graph_, platform::Printer(), PrintMargins, PageContent()))
                                   throw platform::Exception(QString::fromLatin1(platform::kMarginsLeaveNoRoom));
                               });
}

void TPrintDlg::AskToSaveLogo()
{
  if (!LogoModified || !EditedLogo)
    return;
  // Answering No keeps LogoModified set, so the question comes again at the next print, preview or
  // block change.
  if (platform::MessageDlg(kLogoNotSaved, platform::mtWarning, platform::mbYesNo) == platform::mrYes) {
    EditedLogo->Save();
    LogoModified = false;
  }
}

void TPrintDlg::bbPrintClick()
{
  // Written before printing, so the settings file matches what is printed.
  DefaultMargins(QStringLiteral("Write"));
  AskToSaveLogo();
  // The dialog stays disabled while printing and is enabled again before it may close.
  setEnabled(false);
  bool printed = false;
  {
    const platform::HourglassCursor hourglass;
    printed = PrintGraph();
  }
  // The block switches are stored whether or not printing succeeded; with auto-flush off, the four
  // writes reach the file in one UpdateFile.
  platform::TIniFile ini(SettingsFile());
  ini.SetAutoFlush(false);
  ini.WriteBool(kLogoSection, kSystemLogo, chbProgramTitle->isChecked());
  ini.WriteBool(kLogoSection, kOwnerLogo, chbCompanyLogo->isChecked());
  ini.WriteBool(kLogoSection, kProjectLogo, chbProjectTitle->isChecked());
  ini.WriteBool(kLogoSection, QStringLiteral("Comment LOGO"), chbDescription->isChecked());
  ini.UpdateFile();
  if (graph_)
    graph_->UpdateTransform();
  setEnabled(true);
  // Only a successful print closes the dialog with OK; a failure leaves it open.
  if (printed)
    SetModalResult(platform::mrOk);
}

void TPrintDlg::bbPreviewClick()
{
  // Nothing happens until preview_ is set and a graph is being printed.
  if (!preview_ || !graph_)
    return;
  // Written first, because the preview's Execute reads the margins back from the settings file.
  DefaultMargins(QStringLiteral("Write"));
  AskToSaveLogo();
  const bool printed = preview_->Execute(*graph_);
  // Dragging in the preview changes PrintMargins, so the edits are filled again.
  FillMarginEdits();
  if (printed)
    SetModalResult(platform::mrOk);
}

// The block editor.

void TPrintDlg::LoadEditedLogo()
{
  const bool wasBusy = Busy;
  Busy = true;
  // Replaces the block being edited; the second selection entry is the project title, the first
  // the company logo.
  EditedLogo.emplace(graph_, cbLogoType->currentIndex() == 1 ? kProjectLogo : kOwnerLogo, SettingsFile());
  cbJustify->setCurrentIndex(std::clamp(EditedLogo->Justify, 0, 2));
  edFileName->setText(EditedLogo->ImageFileName);
  // setPlainText raises textChanged; Busy keeps MemoChange from marking the freshly loaded block
  // as modified.
  mmLogo->setPlainText(EditedLogo->Lines.join(QLatin1Char('\n')));
  LogoModified = false;
  DrawSample();
  Busy = wasBusy;
}

void TPrintDlg::DrawSample()
{
  if (!EditedLogo)
    return;
  const int w = std::max(imSample->width(), 1);
  const int h = std::max(imSample->height(), 1);
  platform::TBitmap sample(w, h);
  // The block draws into a local bitmap the size of imSample; its Canvas is cleared afterwards so
  // that it keeps no pointer to the bitmap.
  EditedLogo->Canvas = &sample.Canvas();
  EditedLogo->LogoRect = {0, 0, w, h};
  EditedLogo->Draw();
  EditedLogo->Canvas = nullptr;
  imSample->setPixmap(QPixmap::fromImage(sample.Image()));
}

void TPrintDlg::cbLogoTypeChange()
{
  // The block being left is offered for saving before another one replaces it.
  AskToSaveLogo();
  LoadEditedLogo();
  update();
}

void TPrintDlg::MemoChange()
{
  if (Busy || !EditedLogo)
    return;
  const QString text = mmLogo->toPlainText();
  // An empty memo clears the lines rather than keeping one empty line.
  EditedLogo->Lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  LogoModified = true;
  DrawSample();
}

void TPrintDlg::btFontClick()
{
  if (!EditedLogo)
    return;
  platform::TFontDialog dialog;
  // The dialog opens on the block's font and colour; cancelling it changes nothing.
  dialog.Font = QtFontOf(EditedLogo->Font);
  dialog.Color = EditedLogo->Font.Color();
  if (!dialog.Execute())
    return;
  TakeQtFont(EditedLogo->Font, dialog.Font, dialog.Color);
  LogoModified = true;
  DrawSample();
}

void TPrintDlg::cbJustifyChange()
{
  if (!EditedLogo)
    return;
  // The list index becomes the block's justification, and the sample is redrawn at once.
  EditedLogo->Justify = cbJustify->currentIndex();
  LogoModified = true;
  DrawSample();
}

void TPrintDlg::BrowseClick()
{
  if (!EditedLogo)
    return;
  platform::TOpenDialog dialog;
  dialog.Title = QStringLiteral("Select Bitmap File");
  dialog.Filter = QStringLiteral("BMP Image Files | *.bmp");
  if (!dialog.Execute())
    return;
  edFileName->setText(dialog.FileName);
  // The block loads the file and records its name; the change waits for Save.
  EditedLogo->LoadBitmap(dialog.FileName);
  EditedLogo->ImageFileName = dialog.FileName;
  DrawSample();
  LogoModified = true;
}

void TPrintDlg::btDeleteClick()
{
  // Nothing to do when the block has no bitmap.
  if (!EditedLogo || EditedLogo->Bitmap.Empty())
    return;
  EditedLogo->ClearBitmap();
  EditedLogo->ImageFileName.clear();
  edFileName->clear();
  DrawSample();
  LogoModified = true;
}

void TPrintDlg::bbSaveClick()
{
  if (!EditedLogo)
    return;
  EditedLogo->Save();
  // Saving clears the modified mark, so leaving the block later asks nothing.
  LogoModified = false;
}

void TPrintDlg::btCommentFontClick()
{
  // The description's font lives in a comment block built afresh from the settings file and the
  // current description; the block is saved even when the font dialog is cancelled.
  TPrintLogo comment = TPrintLogo::CreateComment(graph_, PageContent().Description, SettingsFile());
  platform::TFontDialog dialog;
  dialog.Font = QtFontOf(comment.Font);
  dialog.Color = comment.Font.Color();
  if (dialog.Execute())
    TakeQtFont(comment.Font, dialog.Font, dialog.Color);
  comment.Save();
}

void TPrintDlg::cbAlignCommentChange()
{
  TPrintLogo comment = TPrintLogo::CreateComment(graph_, PageContent().Description, SettingsFile());
  comment.Justify = cbAlignComment->currentIndex();
  // Saved at once, unlike the title block, which waits for Save.
  comment.Save();
}

}  // namespace plotui

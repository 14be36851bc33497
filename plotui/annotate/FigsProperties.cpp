/*
 * A modal properties dialog for one annotation figure: a line, a rectangle or a text note. Each
 * Edit method points Figure at the figure, fills the shared controls and the pen, fill and font
 * dialogs from it, shows or relabels the controls that kind uses, and runs the dialog. Only OK
 * leads to WriteFigure, which copies the controls back according to the figure's dynamic type and
 * repaints its graph. The colour and font buttons only store a choice in their dialog objects,
 * where WriteFigure picks it up.
 */
#include "plotui/annotate/FigsProperties.h"

#include "plotui/dialogs/NamedControls.h"

#include "plot/graph/Graph.h"

#include "platform/Font.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace plotui {

namespace {

// Range of the thickness up-down, so a line width is picked between 1 and 20.
constexpr int kMinThickness = 1;
constexpr int kMaxThickness = 20;

QPushButton* Button(const QString& caption, const char* name, QWidget* parent)
{
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The dialog's font as the note keeps it: face, size, styles and colour.
void TakeFont(platform::TFont& font, const QFont& chosen, platform::TColor color)
{
  font.SetName(chosen.family());
  // QFont reports -1 as the point size when the font's size is set in pixels; the note then keeps
  // its previous size.
  if (chosen.pointSize() > 0)
    font.SetSize(chosen.pointSize());
  font.SetStyle(platform::FontStylesOf(chosen));
  font.SetColor(color);
}

}  // namespace

TfmFigsProperties::TfmFigsProperties(QWidget* parent) : Form(parent)
{
  setObjectName(QStringLiteral("fmFigsProperties"));
  setWindowTitle(QStringLiteral("Properties"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  lbStyle = new QLabel(QStringLiteral("Line Style"), this);
  lbStyle->setObjectName(QStringLiteral("lbStyle"));
  cbStyle = new QComboBox(this);
  cbStyle->setObjectName(QStringLiteral("cbStyle"));
  lbWidth = new QLabel(QStringLiteral("Thickness"), this);
  lbWidth->setObjectName(QStringLiteral("lbWidth"));
  edThickness = NamedEdit(this, "edThickness", QStringLiteral("1"));
  // Read-only, so the thickness changes only through the up-down associated with this edit.
  edThickness->setReadOnly(true);
  udThickness = new platform::UpDown(this);
  udThickness->setObjectName(QStringLiteral("udThickness"));
  udThickness->SetMin(kMinThickness);
  udThickness->SetMax(kMaxThickness);
  udThickness->SetWrap(false);
  btColor = Button(QStringLiteral("Color"), "btColor", this);
  btOk = Button(QStringLiteral("&OK"), "btOk", this);
  btCancel = Button(QStringLiteral("&Cancel"), "btCancel", this);
  btApply = Button(QStringLiteral("Apply"), "btApply", this);
  lbText = new QLabel(QStringLiteral("Text"), this);
  lbText->setObjectName(QStringLiteral("lbText"));
  edText = NamedEdit(this, "edText");
  btFont = Button(QStringLiteral("Font..."), "btFont", this);
  btBackColor = Button(QStringLiteral("Back Color..."), "btBackColor", this);
  cbAppearance = new QComboBox(this);
  cbAppearance->setObjectName(QStringLiteral("cbAppearance"));
  // The item order follows the Appearance values, since the index is read from and written to
  // rect.Appearance directly.
  cbAppearance->addItems({QStringLiteral("Clear"), QStringLiteral("SemiTransparent"), QStringLiteral("Solid")});
  // Text and fill controls start hidden; EditNote and EditRectangle show the ones their figure
  // uses.
  for (QWidget* hidden : std::initializer_list<QWidget*>{lbText, edText, btFont, btBackColor, cbAppearance})
    hidden->setVisible(false);

  auto* grid = new QGridLayout;
  grid->addWidget(lbText, 0, 0);
  grid->addWidget(edText, 0, 1, 1, 2);
  grid->addWidget(lbStyle, 1, 0);
  grid->addWidget(cbStyle, 1, 1, 1, 2);
  grid->addWidget(lbWidth, 2, 0);
  auto* thickness = new QHBoxLayout;
  thickness->setSpacing(0);
  thickness->addWidget(edThickness);
  thickness->addWidget(udThickness);
  grid->addLayout(thickness, 2, 1);
  grid->addWidget(btColor, 2, 2);
  grid->addWidget(cbAppearance, 3, 1);
  grid->addWidget(btBackColor, 3, 2);
  grid->addWidget(btFont, 4, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btOk);
  buttons->addWidget(btCancel);
  buttons->addWidget(btApply);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(buttons);

  // These buttons only run their dialogs. The chosen colour or font stays in the dialog object
  // until WriteFigure reads it after OK.
  connect(btColor, &QPushButton::clicked, this, [this] { PenColorDialog.Execute(); });
  connect(btBackColor, &QPushButton::clicked, this, [this] { BackColorDialog.Execute(); });
  connect(btFont, &QPushButton::clicked, this, [this] { FontDialog.Execute(); });
  connect(btApply, &QPushButton::clicked, this, [this] { btApplyClick(); });
  // OK and Cancel end the modal run with their result, which the Edit methods test against mrOk.
  BindModalButton(btOk, platform::mrOk);
  BindModalButton(btCancel, platform::mrCancel);
  SetDefaultButton(btOk);
  SetCancelButton(btCancel);
  FontDialog.ScalableOnly = true;
}

TfmFigsProperties::~TfmFigsProperties() = default;

// Shared setup for lines and rectangles. The list is rebuilt each time because EditNote fills the
// same combo box with its own two items.
void TfmFigsProperties::StartLine(TMonoLine& line)
{
  Figure = &line;
  PenColorDialog.Color = line.Color;
  // Reattached because EditNote detaches the up-down from the edit.
  udThickness->SetAssociate(edThickness);
  udThickness->SetPosition(line.LineWidth);
  cbStyle->clear();
  cbStyle->addItems(
      {QStringLiteral("Solid"), QStringLiteral("Dash"), QStringLiteral("Dot"), QStringLiteral("DashDot"), QStringLiteral("DashDotDot")});
  // The style index equals LineStyle, so the list order (Solid, Dash, Dot, DashDot, DashDotDot) is
  // the numbering stored in the figure.
  cbStyle->setCurrentIndex(line.LineStyle);
}

bool TfmFigsProperties::EditLine(TMonoLine& line)
{
  StartLine(line);
  if (ShowModal() != platform::mrOk)
    return false;
  WriteFigure();
  return true;
}

bool TfmFigsProperties::EditRectangle(TRectangle& rect)
{
  StartLine(rect);
  cbAppearance->setVisible(true);
  btBackColor->setVisible(true);
  cbAppearance->setCurrentIndex(rect.Appearance);
  // The fill colour goes into its own dialog object, so btBackColor starts from the rectangle's
  // colour.
  BackColorDialog.Color = rect.FillColor;
  if (ShowModal() != platform::mrOk)
    return false;
  WriteFigure();
  return true;
}

bool TfmFigsProperties::EditNote(TNoteText& note, bool isNew)
{
  // A note reuses cbStyle for its Scaled flag: index 0 is Fixed and 1 is Scaled.
  Figure = &note;
  FontDialog.Font = platform::ToQFont(note.Font.Data());
  FontDialog.Color = note.Font.Color();
  // A note has no thickness, so the up-down is detached and hidden, and WriteFigure never reads it
  // for a note.
  udThickness->SetAssociate(nullptr);
  edThickness->setVisible(false);
  udThickness->setVisible(false);
  cbStyle->clear();
  cbStyle->addItems({QStringLiteral("Fixed"), QStringLiteral("Scaled")});
  cbStyle->setCurrentIndex(note.Scaled);
  lbStyle->setText(QStringLiteral("Text Style"));
  lbWidth->setText(QStringLiteral("Angle"));
  lbWidth->setVisible(false);
  btColor->setVisible(false);
  btFont->setVisible(true);
  edText->setText(note.Text);
  edText->setVisible(true);
  lbText->setVisible(true);
  // Apply appears only when editing a note that already exists.
  btApply->setVisible(!isNew);
  if (ShowModal() != platform::mrOk)
    return false;
  WriteFigure();
  return true;
}

void TfmFigsProperties::WriteFigure()
{
  // TNoteText is tested first. TRectangle is tested inside the TMonoLine branch because
  // EditRectangle hands the rectangle to StartLine as a TMonoLine.
  if (auto* note = dynamic_cast<TNoteText*>(Figure)) {
    note->Scaled = static_cast<std::uint8_t>(cbStyle->currentIndex());
    TakeFont(note->Font, FontDialog.Font, FontDialog.Color);
    // A note without text would neither show nor be found by the mouse again: it keeps its text.
    if (!edText->text().isEmpty())
      note->Text = edText->text();
    // Run after the text and font change, so the note's box follows its new contents.
    note->UpdateBox();
  } else if (auto* line = dynamic_cast<TMonoLine*>(Figure)) {
    line->LineStyle = static_cast<std::uint8_t>(cbStyle->currentIndex());
    line->Color = PenColorDialog.Color;
    // The up-down keeps this value between 1 and 20.
    line->LineWidth = udThickness->Position();
    if (auto* rect = dynamic_cast<TRectangle*>(Figure)) {
      rect->Appearance = static_cast<std::uint8_t>(cbAppearance->currentIndex());
      rect->FillColor = BackColorDialog.Color;
    }
  }
  // Repaints the figure's own graph, so the change shows on OK.
  if (Figure)
    Figure->Graph->Paint();
}

}  // namespace plotui

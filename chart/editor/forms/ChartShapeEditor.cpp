/*
 * Edits a shape series in place: its style, the four corner coordinates, multi-line text with
 * alignment and font, transparency, background colour, border and pattern. Most controls pass a
 * setter lambda to Change, the four corner edits share BindCorner, and FillControls loads every
 * control from the tag's series.
 */
#include "chart/editor/forms/ChartShapeEditor.h"

#include "chart/canvas/ChartPen.h"
#include "chart/editor/EditDialogs.h"
#include "chart/series/ChartShape.h"
#include "platform/Font.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

namespace chart {

namespace {

// The alignments in the order of the "&Alignment" radio items.
constexpr TAlignment kAlignments[] = {TAlignment::taLeftJustify, TAlignment::taCenter, TAlignment::taRightJustify};

// Maps an alignment to its radio index; any alignment not in kAlignments gives 0, the Left item.
int AlignmentIndex(TAlignment alignment)
{
  for (int i = 0; i < 3; ++i)
    if (kAlignments[i] == alignment) return i;
  return 0;
}

}  // namespace

TChartShapeEditor::TChartShapeEditor(QWidget* owner) : TSeriesKindForm(owner)
{
  TFormGrid grid(this);
  CBStyle = grid.Combo("CBStyle", QStringLiteral("&Style:"),
                       {QStringLiteral("Rectangle"), QStringLiteral("Circle"), QStringLiteral("Vertical Line"),
                        QStringLiteral("Horiz. Line"), QStringLiteral("Triangle"), QStringLiteral("Invert. Triangle"),
                        QStringLiteral("Line"), QStringLiteral("Diamond"), QStringLiteral("Cube"),
                        QStringLiteral("Cross"), QStringLiteral("Diagonal Cross"), QStringLiteral("Star"),
                        QStringLiteral("Pyramid"), QStringLiteral("Invert. Pyramid")});
  SEX0 = grid.Edit("SEX0", QStringLiteral("&Left:"), QString());
  SEY0 = grid.Edit("SEY0", QStringLiteral("&Top:"), QString());
  SEX1 = grid.Edit("SEX1", QStringLiteral("&Right:"), QString());
  SEY1 = grid.Edit("SEY1", QStringLiteral("&Bottom:"), QString());
  MemoText = grid.Memo("MemoText", QStringLiteral("Te&xt:"));
  RGAlign = grid.Radios("RGAlign", QStringLiteral("&Alignment"),
                        {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
  Button1 = grid.Button("Button1", QStringLiteral("F&ont..."));
  CBTrans = grid.Check("CBTrans", QStringLiteral("Tra&nsparent"));
  BShapeColor = grid.Button("BShapeColor", QStringLiteral("Bac&kground..."));
  SHColor = grid.Swatch("SHColor");
  BShapePen = grid.Button("BShapePen", QStringLiteral("Bor&der..."));
  BShapeBrush = grid.Button("BShapeBrush", QStringLiteral("&Pattern..."));

  connect(CBStyle, &QComboBox::activated, this, [this](int index) {
    // The index is cast straight to TChartShapeStyle, so the combo items must keep that enum's
    // order.
    if (index >= 0) Change([index](TChartShape& s) { s.SetStyle(TChartShapeStyle(index)); });
  });
  // Each corner edit calls its own setter on the shape through one shared handler.
  BindCorner(SEX0, &TChartShape::SetX0);
  BindCorner(SEY0, &TChartShape::SetY0);
  BindCorner(SEX1, &TChartShape::SetX1);
  BindCorner(SEY1, &TChartShape::SetY1);
  connect(MemoText, &QPlainTextEdit::textChanged, this, [this] {
    // Splits into one line per newline: an empty memo gives a single empty line, and a trailing
    // newline adds an empty last line.
    const QStringList lines = MemoText->toPlainText().split(QLatin1Char('\n'));
    Change([&lines](TChartShape& s) { s.SetText(lines); });
  });
  RGAlign->OnClick = [this] {
    const int index = RGAlign->ItemIndex();
    // The upper bound keeps the index within the three entries of kAlignments.
    if (index >= 0 && index < 3) Change([index](TChartShape& s) { s.SetAlignment(kAlignments[index]); });
  };
  connect(Button1, &QPushButton::clicked, this, [this] {
    if (!series_) return;
    RunGuarded([this] { EditFont(this, series_->Font()); });
    // The memo takes the font again after the dialog, so its text previews in the shape's font.
    MemoText->setFont(platform::ToQFont(series_->Font().Data()));
  });
  connect(CBTrans, &QCheckBox::clicked, this, [this](bool on) { Change([on](TChartShape& s) { s.SetTransparent(on); }); });
  ConnectColorPicker(BShapeColor, SHColor, [this] { EditShapeColor(); });
  connect(BShapePen, &QPushButton::clicked, this, [this] {
    if (series_) RunGuarded([this] { EditChartPen(this, series_->Pen()); });
  });
  connect(BShapeBrush, &QPushButton::clicked, this, [this] {
    if (!series_) return;
    RunGuarded([this] { EditChartBrush(this, series_->Brush()); });
    // The swatch is read again from the brush after the pattern dialog, because it shows the brush
    // colour.
    SHColor->SetColor(series_->Brush().Color());
  });
}

void TChartShapeEditor::BindCorner(QLineEdit* edit, void (TChartShape::*set)(double))
{
  // Text on the way to a number ("-", "1e", ".") is ignored like empty text: the corner stays.
  connect(edit, &QLineEdit::textChanged, this, [this, set](const QString& text) {
    double value = 0;
    // std::invoke calls the member setter that was passed in, such as SetX0, on the shape.
    if (TypedNumber(text, value)) Change([set, value](TChartShape& s) { std::invoke(set, s, value); });
  });
}

void TChartShapeEditor::FillControls()
{
  if (!TakeTagSeries()) return;
  SHColor->SetColor(series_->Brush().Color());
  CBStyle->setCurrentIndex(int(series_->Style()));
  CBTrans->setChecked(series_->Transparent());
  // The corner texts load only for a shape with exactly two points; otherwise the edits keep their
  // previous text.
  if (series_->Count() == 2) {
    SEX0->setText(QString::number(series_->X0(), 'g', 15));
    SEY0->setText(QString::number(series_->Y0(), 'g', 15));
    SEX1->setText(QString::number(series_->X1(), 'g', 15));
    SEY1->setText(QString::number(series_->Y1(), 'g', 15));
  }
  MemoText->setFont(platform::ToQFont(series_->Font().Data()));
  // Joins the lines with newlines, the reverse of the memo handler's split.
  MemoText->setPlainText(series_->Text().join(QLatin1Char('\n')));
  RGAlign->SetItemIndex(AlignmentIndex(series_->Alignment()));
}

void TChartShapeEditor::EditShapeColor()
{
  if (!series_) return;
  series_->Brush().SetColor(EditColor(this, series_->Brush().Color()));
  SHColor->SetColor(series_->Brush().Color());
}

}  // namespace chart

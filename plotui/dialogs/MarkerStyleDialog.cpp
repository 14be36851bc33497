/*
 * Runs the marker style window in one of two ways: Execute works on copies of four values that are
 * written back only when the window closes with OK, while EditSeries points Series at a series,
 * sends each change straight to it and repaints. The list rows, the size edit and the colour
 * buttons all end in ApplyToSeries or ChooseColor, which write either to the kept fields or to the
 * series. Filling is true while code fills the controls, so the change handlers ignore the signals
 * that the filling raises.
 */
#include "plotui/dialogs/MarkerStyleDialog.h"

#include "plotui/dialogs/MarkerPictures.h"
#include "plotui/dialogs/NamedControls.h"
#include "plotui/series/Series.h"

#include "plot/graph/Graph.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace plotui {

namespace {

constexpr int kIconSide = 20;
constexpr int kIconFontSize = 8;
constexpr int kPreviewSide = 48;
constexpr int kPreviewFontSize = 20;

// Row i is named from entry i and pictured with MarkerPicture(i), and choosing that row sets style
// i; there are 27 entries.
const char* const kMarkerNames[] = {
    "None",        "Rectangle",   "Circle",     "TriangleUp",  "TriangleDown", "Crest",       "Cross",
    "Star",        "Diamond",     "RectDiag",   "ConcaveRect", "CircleCircle", "CircleDiamond", "HalfCircle",
    "CircleCrest", "CrestCircle", "4Star",      "5Star",       "6Star",        "4StarCircle", "5StarCircle",
    "6StarCircle", "4CircleStar", "5CircleStar", "6CircleStar", "Well",        "Wisker"};
constexpr int kEntries = int(std::size(kMarkerNames));

}  // namespace

TfmMarkerStyle::TfmMarkerStyle(QWidget* parent) : Form(parent)
{
  setObjectName(QStringLiteral("fmMarkerStyle"));
  setWindowTitle(QStringLiteral("Symbol Style"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  Markers = new QListWidget(this);
  Markers->setObjectName(QStringLiteral("Markers"));
  Markers->setViewMode(QListView::ListMode);
  Markers->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Markers->setIconSize(QSize(kIconSide, kIconSide));
  for (int i = 0; i < kEntries; ++i) {
    auto* item = new QListWidgetItem(QString::fromLatin1(kMarkerNames[i]), Markers);
    // Row 0, None, gets no picture.
    if (i > 0)
      item->setIcon(QIcon(QPixmap::fromImage(MarkerPicture(i, kIconSide, kIconFontSize))));
  }
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(kPreviewSide, kPreviewSide);
  Image1->setFrameShape(QFrame::Box);
  edSize = NamedEdit(this, "edSize");
  btPenColor = NamedPushButton(this, "btPenColor", QStringLiteral("Pen Color..."));
  btFillColor = NamedPushButton(this, "btFillColor", QStringLiteral("Fill Color..."));
  btClose = NamedPushButton(this, "btClose", QStringLiteral("Close"));
  btCancel = NamedPushButton(this, "btCancel", QStringLiteral("&Cancel"));
  btCancel->setVisible(false);

  auto* side = new QVBoxLayout;
  side->addWidget(Image1, 0, Qt::AlignHCenter);
  auto* size = new QHBoxLayout;
  size->addWidget(new QLabel(QStringLiteral("Size"), this));
  size->addWidget(edSize);
  side->addLayout(size);
  side->addWidget(btPenColor);
  side->addWidget(btFillColor);
  side->addStretch();
  side->addWidget(btClose);
  side->addWidget(btCancel);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Markers, 1);
  layout->addLayout(side);
  resize(330, 300);

  // Created after edSize exists; it limits sizes to 1 through 100.
  sizeValidate_ = std::make_unique<plot::TIntValidate>(1, 100, edSize, this, QStringLiteral("Size of Marker"));
  connect(Markers, &QListWidget::currentRowChanged, this, [this] { MarkersClick(); });
  connect(edSize, &QLineEdit::textChanged, this, [this] { edSizeChange(); });
  connect(btPenColor, &QPushButton::clicked, this, [this] { btPenColorClick(); });
  connect(btFillColor, &QPushButton::clicked, this, [this] { btFillColorClick(); });
  // Nothing changes while the window closes.
  connect(btClose, &QPushButton::clicked, this, [this] { Filling = true; });
  BindModalButton(btClose, platform::mrOk);
  BindModalButton(btCancel, platform::mrCancel);
  SetDefaultButton(btClose);
  SetCancelButton(btCancel);
}

TfmMarkerStyle::~TfmMarkerStyle() = default;

// Styles 0 to 26 are their own entries; a higher style maps to half its value, so style 30 opens
// on entry 15.
int TfmMarkerStyle::EntryOfStyle(int style) { return style < kEntries ? style : style / 2; }

bool TfmMarkerStyle::Execute(int& style, int& size, platform::TColor& fillColor, platform::TColor& penColor)
{
  Style = style;
  Size = size;
  FillColor = fillColor;
  PenColor = penColor;
  Filling = true;
  // With no series, showEvent keeps the four values just copied, and the handlers change only
  // these fields.
  Series = nullptr;
  SeriesList.clear();
  if (ShowModal() != platform::mrOk)
    return false;
  style = Style;
  size = Size;
  fillColor = FillColor;
  penColor = PenColor;
  return true;
}

bool TfmMarkerStyle::EditSeries(TSeries& series, std::vector<TSeries*> seriesList)
{
  Filling = true;
  Series = &series;
  SeriesList = std::move(seriesList);
  ShowModal();
  // Returns true whichever button closed the window, because every change has already reached the
  // series.
  return true;
}

void TfmMarkerStyle::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  // Set before the controls are filled, because setCurrentRow and setText raise currentRowChanged
  // and textChanged, which must not write back.
  Filling = true;
  // A series opens on its own marker.
  if (Series) {
    Style = Series->GetMarkerStyle();
    Size = Series->GetMarkerSize();
    PenColor = Series->GetMarkerColor2();
    FillColor = Series->GetMarkerColor();
  }
  const int entry = EntryOfStyle(Style);
  Markers->setCurrentRow(entry);
  Markers->scrollToItem(Markers->item(entry));
  edSize->setText(QString::number(Size));
  ShowPreview(entry);
  // Once shown, the window offers Cancel and turns Close into OK; the constructor starts with
  // Cancel hidden.
  btCancel->setVisible(true);
  btClose->setText(QStringLiteral("&OK"));
  Filling = false;
}

void TfmMarkerStyle::ShowPreview(int style)
{
  Image1->setPixmap(QPixmap::fromImage(MarkerPicture(style, kPreviewSide, kPreviewFontSize)));
}

std::vector<TSeries*> TfmMarkerStyle::Others() const
{
  std::vector<TSeries*> others;
  // A list of one or no entries gives no others, even when that one entry differs from Series.
  if (SeriesList.size() < 2)
    return others;
  for (TSeries* s : SeriesList)
    if (s && s != Series)
      others.push_back(s);
  return others;
}

// Needs Series; callers reach it only after checking that Series is set.
void TfmMarkerStyle::RepaintSeries() { Series->Graph->Paint(); }

void TfmMarkerStyle::MarkersClick()
{
  const int i = Markers->currentRow();
  // A cleared selection gives row -1, which is ignored.
  if (Filling || i < 0)
    return;
  ShowPreview(i);
  // The entry chosen, not the series' field: a matrix series keeps its styles in its two markers.
  ApplyToSeries(Style, &TSeries::SetMarkerStyle, i);
}

void TfmMarkerStyle::edSizeChange()
{
  if (Filling)
    return;
  sizeValidate_->FilterInput();
  // Text that fails the check leaves the size as it was.
  if (!sizeValidate_->CheckSilent())
    return;
  ApplyToSeries(Size, &TSeries::SetMarkerSize, sizeValidate_->GetValue());
}

void TfmMarkerStyle::ApplyToSeries(int& kept, void (TSeries::*set)(int), int value)
{
  if (!Series) {
    kept = value;
    return;
  }
  (Series->*set)(value);
  for (TSeries* other : Others())
    (other->*set)(value);
  RepaintSeries();
}

void TfmMarkerStyle::ChooseColor(platform::TColor& kept, TMarkerColorGetter get, TMarkerColorSetter set)
{
  if (Filling)
    return;
  // The dialog starts at the series' current colour when there is a series, otherwise at kept.
  ColorDialog1.Color = Series ? (Series->*get)() : kept;
  if (!ColorDialog1.Execute())
    return;
  if (!Series) {
    kept = ColorDialog1.Color;
    return;
  }
  (Series->*set)(ColorDialog1.Color);
  RepaintSeries();
}

void TfmMarkerStyle::btPenColorClick()
{
  ChooseColor(PenColor, &TSeries::GetMarkerColor2, &TSeries::SetMarkerColor2);
}

void TfmMarkerStyle::btFillColorClick()
{
  ChooseColor(FillColor, &TSeries::GetMarkerColor, &TSeries::SetMarkerColor);
}

}  // namespace plotui

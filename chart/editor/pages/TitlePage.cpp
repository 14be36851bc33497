/*
 * Builds the titles tab, which edits one TChartTitle at a time: the chart's title or its foot, as
 * chosen in the combo box. Each handler writes its change straight into the title that title_
 * points at. Choosing in the combo re-points title_ and calls LoadTitle to refill every control.
 * The memo shows the title's text in the title's font and colours through SetMemoColors.
 * updatingText_ stops LoadTitle's own fill of the memo from being written back as an edit.
 */
#include "chart/editor/pages/TitlePage.h"

#include "chart/editor/EditDialogs.h"
#include "chart/editor/pages/PageControls.h"
#include "chart/panel/CustomChart.h"
#include "platform/ExceptionBoundary.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

namespace chart {

namespace {

// Radio index by alignment and back: Left, Center, Right.
int TitleAlignmentIndex(TAlignment alignment)
{
  // Any alignment other than left or center, right included, maps to radio index 2.
  switch (alignment) {
  case TAlignment::taLeftJustify:
    return 0;
  case TAlignment::taCenter:
    return 1;
  default:
    return 2;
  }
}

// The reverse table, indexed by radio position; its order has to match the radio items and
// TitleAlignmentIndex.
constexpr TAlignment kTitleAlignments[3] = {TAlignment::taLeftJustify, TAlignment::taCenter, TAlignment::taRightJustify};

}  // namespace

TFormTeeTitle::TFormTeeTitle(QWidget* owner, TChartTitle& title) : TEditorPage(owner), title_(&title)
{
  setObjectName(QStringLiteral("TeeTitle"));
  auto* layout = new QGridLayout(this);
  titles_ = new QComboBox(this);
  titles_->setObjectName(QStringLiteral("CBTitles"));
  // Index 0 stands for the chart's Title and index 1 for its Foot; FormShow and CBTitlesChange
  // rely on this order.
  titles_->addItems({QStringLiteral("Title"), QStringLiteral("Foot")});
  visible_ = NewCheckBox(this, "CBVisible", QStringLiteral("&Visible"));
  adjust_ = NewCheckBox(this, "CBAdjust", QStringLiteral("&Adjust Frame"));
  font_ = NewButton(this, "BFont", QStringLiteral("F&ont..."));
  frame_ = NewButton(this, "BFrame", QStringLiteral("&Border..."));
  brush_ = NewButton(this, "BBrush", QStringLiteral("&Pattern..."));
  color_ = NewButton(this, "BColor", QStringLiteral("Bac&k Color..."));
  align_ = new platform::RadioGroup(this);
  align_->setObjectName(QStringLiteral("RGAlign"));
  align_->setTitle(QStringLiteral("Alignment:"));
  align_->SetItems({QStringLiteral("&Left"), QStringLiteral("&Center"), QStringLiteral("&Right")});
  align_->SetItemIndex(2);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("MText"));
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // With this off, the Tab key types a tab into the memo instead of moving the focus.
  text_->setTabChangesFocus(false);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(titles_, 0, 0);
  layout->addWidget(visible_, 0, 1);
  layout->addWidget(adjust_, 0, 2);
  layout->addWidget(font_, 1, 0);
  layout->addWidget(frame_, 1, 1);
  layout->addWidget(brush_, 1, 2);
  layout->addWidget(color_, 1, 3);
  layout->addWidget(align_, 0, 4, 3, 1);
  layout->addWidget(text_, 3, 0, 1, 5);
  layout->setRowStretch(3, 1);

  // activated is emitted only when the user picks an item, so FormShow's setCurrentIndex does not
  // re-point the title.
  connect(titles_, &QComboBox::activated, this, platform::Guarded([this](int index) { CBTitlesChange(index); }));
  connect(visible_, &QCheckBox::toggled, this, platform::Guarded([this](bool on) { title_->SetVisible(on); }));
  connect(adjust_, &QCheckBox::toggled, this, platform::Guarded([this](bool on) { title_->SetAdjustFrame(on); }));
  connect(font_, &QPushButton::clicked, this, platform::Guarded([this](bool) {
            EditFont(this, title_->Font());
            // The memo's font, and the grey-or-white fallback background that depends on the
            // font's colour, are refreshed after the font dialog.
            SetMemoColors();
          }));
  connect(frame_, &QPushButton::clicked, this, platform::Guarded([this](bool) { EditChartPen(this, title_->Frame()); }));
  connect(brush_, &QPushButton::clicked, this, platform::Guarded([this](bool) { EditChartBrush(this, title_->Brush()); }));
  connect(color_, &QPushButton::clicked, this, platform::Guarded([this](bool) {
            title_->SetColor(EditColor(this, title_->Color()));
            SetMemoColors();
          }));
  align_->OnClick = [this] {
    // ItemIndex is -1 when no item is selected, and the guard keeps that value out of the
    // three-entry table.
    if (align_->ItemIndex() >= 0)
      title_->SetAlignment(kTitleAlignments[align_->ItemIndex()]);
  };
  connect(text_, &QPlainTextEdit::textChanged, this, platform::Guarded([this] { MTextChange(); }));
}

// Null when the title's parent is not a TCustomChart; in that case the combo cannot switch titles.
TCustomChart* TFormTeeTitle::Chart() const { return dynamic_cast<TCustomChart*>(title_->ParentChart()); }

void TFormTeeTitle::FormShow()
{
  const TCustomChart* chart = Chart();
  // Index 1 is chosen only when the edited title is the chart's Foot; anything else, including a
  // title with no chart, shows index 0.
  titles_->setCurrentIndex(chart && title_ == &chart->Foot() ? 1 : 0);
  LoadTitle();
}

void TFormTeeTitle::CBTitlesChange(int index)
{
  TCustomChart* chart = Chart();
  if (!chart || index < 0)
    return;
  // Index 1 selects Foot and any other index selects Title.
  title_ = index == 1 ? &chart->Foot() : &chart->Title();
  LoadTitle();
}

void TFormTeeTitle::LoadTitle()
{
  // Setting each check box fires its toggled handler, which writes the value it was given back
  // into the title.
  const bool visible = title_->Visible(), adjust = title_->AdjustFrame();
  align_->SetItemIndex(TitleAlignmentIndex(title_->Alignment()));
  visible_->setChecked(visible);
  adjust_->setChecked(adjust);
  SetMemoColors();
  // While the scope holds updatingText_, MTextChange returns at once, so filling the memo does not
  // call SetText.
  const TFlagScope updating(updatingText_);
  text_->setPlainText(title_->Text().join(QLatin1Char('\n')));
}

void TFormTeeTitle::SetMemoColors()
{
  const platform::TFont& font = title_->Font();
  text_->setFont(platform::ToQFont(font.Data()));
  platform::TColor back = title_->Color();
  if (back == platform::clDefault)
    back = font.Color() == platform::clWhite ? platform::clGray : platform::clWhite;
  // Base is the memo's background and Text is its text colour.
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Base, platform::ColorToQColor(back));
  palette.setColor(QPalette::Text, platform::ColorToQColor(font.Color()));
  text_->setPalette(palette);
}

void TFormTeeTitle::MTextChange()
{
  if (updatingText_)
    return;
  // Lines as a text list reads them: none for an empty memo, no empty line after a final line break.
  QString text = text_->toPlainText();
  if (text.endsWith(QLatin1Char('\n')))
    text.chop(1);
  // "A\nB\n" is chopped to "A\nB" and gives ["A","B"]. An empty memo gives no lines. A memo
  // holding only "\n" is chopped to "", but since the memo itself is not empty it gives one empty
  // line.
  const QStringList lines = text_->toPlainText().isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  // SetText is skipped when the lines already match the title's.
  if (lines != title_->Text())
    title_->SetText(lines);
}

}  // namespace chart

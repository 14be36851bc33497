/*
 * A units converter window. Its General and Custom menus list the categories of the two unit
 * tables read from files in the given folder. Choosing a category fills a grid of unit names and
 * value cells. A stacked layout shows a hint instead while no category is chosen. When a value
 * cell is edited, ValueEdited passes its text to converter_.Edit and writes each returned result
 * into its row. It colours the typed cell red when the text is no number and shows a note for
 * factors that are not known. busy_ is set whenever the window writes cells itself, so those
 * writes are never converted. The category editor calls ReloadUnits after it changes a table.
 */
#include "tools/units/UnitConverterWindow.h"

#include "engine/state/ErrorText.h"
#include "engine/evaluator/ResultText.h"
#include "grid/window/Grid.h"
#include "grid/window/GridCell.h"
#include "platform/ClipboardText.h"
#include "platform/Color.h"
#include "platform/Exceptions.h"
#include "platform/Menus.h"
#include "platform/MessageDlg.h"
#include "tools/EngineText.h"
#include "tools/units/UnitEditorWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QStringList>
#include <QVBoxLayout>

namespace tools {

namespace {

// Grid columns and data rows are numbered from 1.
constexpr int kNameCol = 1;
constexpr int kValueCol = 2;
// Shown on opening only if the General table has a category with exactly this name; otherwise the
// hint is shown.
constexpr const char* kOpeningCategory = "Length";
const QString kChooseHint = QStringLiteral("Choose a category from the General or Custom menu");

// Resizing the panel gives each grid column half its width less the row bar and the borders.
class TPanelWidth : public QObject {
public:
  // Parented to the panel, so the filter lives exactly as long as the panel it watches.
  TPanelWidth(QWidget& panel, grid::TtsGrid& grid) : QObject(&panel), grid_(grid) { panel.installEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // A panel 455 wide gives (455 - 35) / 2 = 210 per column; below 37 the width falls to the
    // minimum of 1.
    if (event->type() == QEvent::Resize)
      grid_.SetDefaultColWidth(std::max(1, (static_cast<QWidget*>(watched)->width() - 35) / 2));
    // The resize still reaches the panel.
    return false;
  }

private:
  grid::TtsGrid& grid_;
};

// A category name as a menu caption: "&" is no accelerator mark there.
QString MenuCaption(const std::string& name)
{
  // "R&D" becomes "R&&D", which the menu shows as "R&D".
  return platform::FromLatin1(name).replace(QStringLiteral("&"), QStringLiteral("&&"));
}

// A result as its cell shows it: the value in the calculator's notation and number base, or the
// calculator's message where the value is beyond the range or its notation cannot show it.
std::string ResultCellText(const TUnitResult& result, int digits)
{
  if (result.Kind == TUnitResult::Overflow)
    return engine::OverflowText();
  // Empty (and Unchanged) results leave the cell blank.
  if (result.Kind != TUnitResult::Value)
    return {};
  int formatError = 0;
  std::string text = engine::ShownValueText(digits, result.Number, formatError);
  // A nonzero formatError means the notation cannot show the value, so the calculator's error text
  // replaces it.
  return formatError != 0 ? engine::ErrorText(formatError) : text;
}

}  // namespace

// displayDigits is asked again at each edit. folder is joined directly to the file names, with no
// separator added.
TfmConv::TfmConv(std::function<int()> displayDigits, const QString& folder, QWidget* parent)
    : Form(parent, true), displayDigits_(std::move(displayDigits)), folder_(folder)
{
  setObjectName(QStringLiteral("fmConv"));
  setWindowTitle(QStringLiteral("Units Convertor"));
  auto* column = new QVBoxLayout(this);
  MainMenu1 = std::make_unique<platform::TMainMenu>(*this);
  BuildMenus();

  auto* labels = new QHBoxLayout;
  lbUnit = new QLabel(this);
  lbUnit->setObjectName(QStringLiteral("lbUnit"));
  QFont bold = lbUnit->font();
  bold.setBold(true);
  lbUnit->setFont(bold);
  lbTo = new QLabel(this);
  lbTo->setObjectName(QStringLiteral("lbTo"));
  // Long names break onto more lines rather than widen the window: the unit takes what the category leaves.
  lbUnit->setWordWrap(true);
  lbUnit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbTo->setWordWrap(true);
  // Asks for no width of its own, so a long unit name wraps within what the category label leaves.
  lbTo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  labels->addWidget(lbUnit);
  labels->addWidget(lbTo, 1);
  column->addLayout(labels);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  gridOrHint_ = new QStackedLayout(Panel1);
  gridOrHint_->setContentsMargins(0, 0, 0, 0);
  tsgUnit = new grid::TtsGrid(Panel1);
  gridOrHint_->addWidget(tsgUnit);
  lbChoose = new QLabel(kChooseHint, Panel1);
  lbChoose->setObjectName(QStringLiteral("lbChoose"));
  lbChoose->setAlignment(Qt::AlignCenter);
  lbChoose->setWordWrap(true);
  lbChoose->setFrameShape(QFrame::Panel);
  lbChoose->setFrameShadow(QFrame::Sunken);
  gridOrHint_->addWidget(lbChoose);
  column->addWidget(Panel1, 1);
  lbNotKnown = new QLabel(this);
  lbNotKnown->setObjectName(QStringLiteral("lbNotKnown"));
  lbNotKnown->setWordWrap(true);
  lbNotKnown->hide();
  column->addWidget(lbNotKnown);
  BuildGrid();
  // Needs tsgUnit, so it comes after BuildGrid.
  new TPanelWidth(*Panel1, *tsgUnit);

  busy_ = true;
  // Not-known factors are reported only at this start-up load.
  LoadUnits(TUnitSet::Custom, true);
  LoadUnits(TUnitSet::General, true);
  busy_ = false;
  // The editor's callback rereads only the set it changed.
  frmUnitDef_ = std::make_unique<TfrmUnitDef>(converter_, folder_, [this](TUnitSet set) { ReloadUnits(set); });
  column->setMenuBar(&MainMenu1->Bar());
  resize(420, 440);
  ShowOpeningCategory();
}

void TfmConv::ShowOpeningCategory()
{
  const auto& categories = converter_.General.Categories;
  for (std::size_t i = 0; i < categories.size(); ++i)
    if (categories[i].Name == kOpeningCategory) {
      // Menu item i stands for category i, since LoadUnits keeps the two in step.
      ShowCategory(mmiGCat->Item(static_cast<int>(i)), TUnitSet::General);
      return;
    }
  ShowNone();
}

TfmConv::~TfmConv() = default;

void TfmConv::BuildMenus()
{
  platform::TMenuItem& root = MainMenu1->Items();
  root.Add(QStringLiteral("mmiFile"), QStringLiteral("&File")).Add(QStringLiteral("mmiExit"), QStringLiteral("E&xit"), [this] {
    close();
  });
  // Both submenus stay empty here; LoadUnits fills them.
  mmiGCat = &root.Add(QStringLiteral("mmiGCat"), QStringLiteral("&General"));
  mmiGUser = &root.Add(QStringLiteral("mmiGUser"), QStringLiteral("&Custom"));
  platform::TMenuItem& edit = root.Add(QStringLiteral("mmiEdit"), QStringLiteral("&Create/edit categories"));
  edit.Add(QStringLiteral("mmiEditGeneral"), QStringLiteral("&General"), [this] { frmUnitDef_->Open(TUnitSet::General); });
  edit.Add(QStringLiteral("mmiEditCustom"), QStringLiteral("&Custom"), [this] { frmUnitDef_->Open(TUnitSet::Custom); });
}

void TfmConv::BuildGrid()
{
  tsgUnit->SetName("tsgUnit");
  tsgUnit->setObjectName(QStringLiteral("tsgUnit"));
  tsgUnit->SetStoreData(true);
  tsgUnit->ClickSelectsValue = true;  // a value typed after a click replaces the one shown
  tsgUnit->SetCols(2);
  // With no rows, a click or an edit has no value cell to act on before a category is chosen.
  tsgUnit->SetRows(0);  // no rows until a category is chosen
  grid::TtsCol& names = tsgUnit->Model().Col(kNameCol);
  names.SetHeading("Unit name");
  names.SetHeadingHorzAlignment(grid::htaCenter);
  names.SetReadOnly(true);
  names.SetColor(platform::clBtnFace);
  grid::TtsCol& values = tsgUnit->Model().Col(kValueCol);
  values.SetHeading("Value");
  values.SetHeadingHorzAlignment(grid::htaCenter);
  // Called for edits in any column; only the value column converts.
  tsgUnit->OnCellEdit = [this](grid::TtsBaseGrid&, int dataCol, int dataRow, bool) {
    if (dataCol == kValueCol)
      ValueEdited(dataRow);
  };
  // Moving to another row changes the "... to ..." label to that row's unit.
  tsgUnit->OnCellChanged = [this](grid::TtsBaseGrid&, int, int, int, int newRow) { ShowUnitOfRow(newRow); };
}

QString TfmConv::TablePath(TUnitSet set) const
{
  const std::string_view name = UnitTableFileName(set);
  return folder_ + QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The menu's items are kept from one reading to the next: those beyond the categories are hidden.
void TfmConv::LoadUnits(TUnitSet set, bool atStart)
{
  TUnitTable& table = set == TUnitSet::Custom ? converter_.Custom : converter_.General;
  // The table is emptied first, so a failed read leaves no categories from the last read.
  table = {};
  TUnitTableFile file;
  try {
    file = LoadUnitTable(TablePath(set).toStdString());
  } catch (const platform::EFileError& error) {
    platform::ShowError(error.Message());
  }
  if (file.Opened)
    table = file.Read.Table;
  platform::TMenuItem& menu = set == TUnitSet::Custom ? *mmiGUser : *mmiGCat;
  const QString prefix = set == TUnitSet::Custom ? QStringLiteral("miUnit") : QStringLiteral("mmiGCat");
  const int count = static_cast<int>(table.Categories.size());
  // Items are reused, never removed. With 5 categories and 8 items, items 5 to 7 are hidden; with
  // 10 categories and 8 items, items 8 and 9 are added.
  for (int i = 0; i < std::max(count, menu.Count()); ++i) {
    if (i >= count) {
      menu.Item(i).SetVisible(false);
      continue;
    }
    const QString caption = MenuCaption(table.Categories[static_cast<std::size_t>(i)].Name);
    if (i < menu.Count()) {
      menu.Item(i).SetCaption(caption);
      menu.Item(i).SetVisible(true);
      continue;
    }
    // For i = 2 in the General set the item is named "mmiGCat3". Its Tag, 2, is the index
    // ShowCategory passes to Choose.
    platform::TMenuItem& item = menu.Add(prefix + QString::number(i + 1), caption);
    item.Tag = i;
    item.OnClick = [this, &item, set] { ShowCategory(item, set); };
  }
  const QString report = TableReport(set, table, atStart);
  if (!report.isEmpty())
    platform::MessageDlg(report, platform::mtWarning, platform::mbOK);
}

// One report per file, naming each line left out, then each factor not known.
QString TfmConv::TableReport(TUnitSet set, const TUnitTable& table, bool atStart) const
{
  const auto listed = [](QString heading, const std::vector<std::string>& places) {
    for (const std::string& place : places)
      heading += QStringLiteral("\n") + platform::FromLatin1(place);
    return heading;
  };
  QStringList parts;
  if (!table.LeftOut.empty())
    parts << listed(set == TUnitSet::Custom ? QStringLiteral("User define units invalid!")
                                            : QStringLiteral("General category is invalid!"),
                    table.LeftOut);
  // Reloads from the editor report only the lines left out.
  if (atStart && !table.NotKnown.empty())
    parts << listed(QStringLiteral("Factors not known (0) in ") + TablePath(set) +
                        QStringLiteral(", so the cells they convert into stay empty:"),
                    table.NotKnown);
  // The parts are separated by a blank line; with nothing to report the text is empty and no
  // dialog appears.
  return parts.join(QStringLiteral("\n\n"));
}

void TfmConv::ShowNote(const std::string& note)
{
  lbNotKnown->setText(platform::FromLatin1(note));
  lbNotKnown->setVisible(!note.empty());
}

void TfmConv::ReloadUnits(TUnitSet set)
{
  // Taken before loading, which replaces the table. The category is shown again only if the
  // reloaded set is the one on screen.
  const bool shown = converter_.Shown() != nullptr && converter_.ShownSet() == set;
  const int index = converter_.ShownIndex();
  busy_ = true;
  LoadUnits(set, false);
  busy_ = false;
  if (!shown)
    return;
  platform::TMenuItem& menu = set == TUnitSet::Custom ? *mmiGUser : *mmiGCat;
  // If the old index still exists, the category is shown afresh, which empties its value cells.
  // Otherwise nothing stays shown.
  if (index < static_cast<int>(converter_.Table(set).Categories.size()))
    ShowCategory(menu.Item(index), set);
  else
    ShowNone();
}

void TfmConv::ShowNone()
{
  converter_.ChooseNone();
  if (shownItem_)
    shownItem_->SetChecked(false);
  shownItem_ = nullptr;
  busy_ = true;
  // Any edit in progress ends while busy_ is set, so nothing it writes is converted.
  tsgUnit->EndEdit(false);
  tsgUnit->SetRows(0);
  busy_ = false;
  lbUnit->clear();
  lbTo->clear();
  ShowNote({});
  gridOrHint_->setCurrentWidget(lbChoose);
}

void TfmConv::ShowCategory(platform::TMenuItem& item, TUnitSet set)
{
  // If the Tag is outside the table, Choose fails and nothing changes.
  if (!converter_.Choose(set, item.Tag))
    return;
  if (shownItem_)
    shownItem_->SetChecked(false);
  item.SetChecked(true);
  shownItem_ = &item;
  const TUnitCategory& category = *converter_.Shown();
  lbUnit->setText(platform::FromLatin1(category.Name) + QStringLiteral(": "));
  ShowNote({});
  gridOrHint_->setCurrentWidget(tsgUnit);

  busy_ = true;
  tsgUnit->EndEdit(false);
  const int rows = static_cast<int>(category.Units.size());
  tsgUnit->BeginUpdate();
  tsgUnit->SetRows(rows);
  // Data row r shows Units[r - 1], with an empty value in the normal colour, which clears any red
  // left from before.
  for (int row = 1; row <= rows; ++row) {
    tsgUnit->SetCell(kNameCol, row, category.Units[static_cast<std::size_t>(row - 1)]);
    tsgUnit->SetCell(kValueCol, row, grid::TtsCellValue());
    SetValueColor(row, true);
  }
  tsgUnit->EndUpdate();
  busy_ = false;
  ShowUnitOfRow(1);
  if (rows > 0) {
    // Puts the cursor on the first value cell so typing can start at once.
    tsgUnit->SetCurrentDataCell(kValueCol, 1);
    tsgUnit->RefreshEditor(false);
  }
}

void TfmConv::ShowUnitOfRow(int dataRow)
{
  const TUnitCategory* category = converter_.Shown();
  if (!category || dataRow < 1 || dataRow > static_cast<int>(category->Units.size()))
    return;
  lbTo->setText(platform::FromLatin1(category->Units[static_cast<std::size_t>(dataRow - 1)]) + QStringLiteral(" to ..."));
}

void TfmConv::SetValueColor(int dataRow, bool number)
{
  // Red marks a cell whose text is no number.
  tsgUnit->CellAt(kValueCol, dataRow).SetColor(number ? platform::clWindow : platform::clRed);
}

void TfmConv::ValueEdited(int dataRow)
{
  const TUnitCategory* category = converter_.Shown();
  // busy_ keeps cells written by this window from being read back as typed values.
  if (busy_ || !category || dataRow < 1 || dataRow > static_cast<int>(category->Units.size()))
    return;
  const QString typed = platform::FromLatin1(tsgUnit->Cell(kValueCol, dataRow).AsString());
  // The converter counts rows from 0.
  const TUnitEdit edit = converter_.Edit(dataRow - 1, EngineBytes(typed));
  // Only NotANumber turns the cell red; a cleared cell keeps the normal colour.
  SetValueColor(dataRow, edit.Kind != TUnitEdit::NotANumber);
  ShowNote(edit.Note);
  busy_ = true;
  // 12 digits are used when no provider was given.
  const int digits = displayDigits_ ? displayDigits_() : 12;
  // The typed row's own result is Unchanged, so its text stays as typed. For a cleared cell or no
  // number, every other row is Empty and is blanked.
  for (std::size_t t = 0; t < edit.Results.size(); ++t) {
    const TUnitResult& result = edit.Results[t];
    if (result.Kind == TUnitResult::Unchanged)
      continue;
    const int row = static_cast<int>(t) + 1;
    tsgUnit->SetCell(kValueCol, row, ResultCellText(result, digits));
    // A row written with a result loses the red it may have from an earlier bad entry.
    SetValueColor(row, true);
  }
  busy_ = false;
}

}  // namespace tools

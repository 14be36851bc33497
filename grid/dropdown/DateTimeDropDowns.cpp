// The date-time drop-downs of date-time cells.

#include "grid/dropdown/GridDropDowns.h"

#include "grid/dropdown/DateTimeCellText.h"
#include "grid/dropdown/Finally.h"
#include "grid/model/DateTimeText.h"

#include <typeinfo>

namespace grid {

namespace {

constexpr QPoint kNoCell{-1, -1};

bool IsDateTimeButton(TtsButtonType type) { return type == btDateTimeDropDown || type == btDateTimePopup; }

}  // namespace

// Cells outside the data range get null. A cell's own properties win only when its button is a
// date-time one. Otherwise the level drawn on top (row or column, by DrawOverlap) gives its
// definition if its button is a date-time one; if not, the other level's definition is taken
// whatever that level's button is. When none is found, the model's own definition is used. A
// definition that is not a chooser definition yields null.
TtsDateTimeChooserDef* TtsGridDropDowns::ResolveDateTimeDef(int dataCol, int dataRow) const
{
  const TtsGridModel& model = grid_.Model();
  if (dataCol < 1 || dataCol > grid_.Cols() || dataRow < 1 || dataRow > grid_.Rows())
    return nullptr;
  TtsDateTimeDefComponent* definition = nullptr;
  const TtsCellElement* cell = model.CellProps().Find(dataCol, dataRow);
  if (cell && IsDateTimeButton(cell->Attributes().ButtonType)) {
    definition = cell->Attributes().DateTimeDef;
  } else {
    const TtsAttributes& row = model.RowLevel(dataRow);
    const TtsAttributes& col = model.Col(dataCol).Attributes();
    const bool rowOnTop = model.Level.DrawOverlap == doDrawRowOnTop;
    if (rowOnTop)
      definition = IsDateTimeButton(row.ButtonType) ? row.DateTimeDef : col.DateTimeDef;
    else
      definition = IsDateTimeButton(col.ButtonType) ? col.DateTimeDef : row.DateTimeDef;
  }
  if (!definition)
    definition = model.DateTimeDef();
  return dynamic_cast<TtsDateTimeChooserDef*>(definition);
}

// A press on the cell whose date-time drop-down is open closes it and answers true. Otherwise the
// drop-down opens only for a date-time button on a writable cell, in edit or edit-insert mode,
// with a chooser definition; it answers false when any of these fails.
bool TtsGridDropDowns::ToggleDateTimeDropDown(int dataCol, int dataRow)
{
  if (dropDownCell_ == QPoint(dataCol, dataRow) && IsDateTimeDroppedDown()) {
    CloseDropDowns(false);
    return true;
  }
  TtsDropDownStyle style = ddDropDown;
  const TtsButtonType type = grid_.Model().ResolveButtonType(dataCol, dataRow, style);
  const TtsGridMode mode = grid_.GridMode();
  if (!IsDateTimeButton(type) || grid_.Model().IsCellReadOnly(dataCol, dataRow) ||
      (mode != gmEdit && mode != gmEditInsert) || !ResolveDateTimeDef(dataCol, dataRow))
    return false;
  return DropDownDateTime(dataCol, dataRow);
}

// Only a drop-down style form that has a chooser is registered, and only once. A popup form has
// already finished its modal run inside OpenDateTimeDropDown by this point. The method answers
// true even when no chooser could be made.
bool TtsGridDropDowns::DropDownDateTime(int dataCol, int dataRow)
{
  CloseDropDowns(false);
  OpenDateTimeDropDown(dataCol, dataRow);
  if (dateTimeForm_->DropDownStyle() && dateTimeControl_ && !registered_) {
    registered_ = true;
    RegisterDropDownGrid(*this);
  }
  return true;
}

// An existing chooser is dropped, together with the record of its loaded definition, when there is
// no definition or the definition asks for a chooser of another dynamic type. A new chooser's
// window is put in the form and shown there while the form stays hidden. Its accept and cancel go
// to DateTimeAccept and DateTimeCancel.
void TtsGridDropDowns::PrepareChooser(TtsDateTimeChooserDef* definition)
{
  if (!definition || (dateTimeControl_ && std::type_index(typeid(*dateTimeControl_)) != definition->ChooserType())) {
    dateTimeControl_.reset();
    loadedDateTimeDef_ = nullptr;
  }
  if (!definition || dateTimeControl_)
    return;
  dateTimeControl_ = definition->CreateChooser(dateTimeForm_.get());
  if (QWidget* window = dateTimeControl_->Window()) {
    window->setParent(dateTimeForm_.get());
    window->show();
  }
  dateTimeControl_->OnAccept = [this] { DateTimeAccept(); };
  dateTimeControl_->OnCancel = [this] { DateTimeCancel(); };
}

// The form is made on first use. Initialising happens once per opening, because
// CloseDateTimeDropDown clears the flag. The definition is copied into the chooser only when it
// differs from the last one loaded, so a chooser reused for the same definition keeps its state.
// The value is cleared before OnDateTimeInit fires, so a value that handler sets is kept.
// Otherwise the cell's value is taken, with the current date-time passed as the fallback. In popup
// style, ShowDateTimeForm does not return until the modal run ends.
void TtsGridDropDowns::OpenDateTimeDropDown(int dataCol, int dataRow)
{
  if (!dateTimeForm_) {
    dateTimeForm_ = std::make_unique<TtsDropDownForm>(&grid_);
    SetupDropDownForm(*dateTimeForm_);
  }
  TtsDateTimeChooserDef* definition = ResolveDateTimeDef(dataCol, dataRow);
  PrepareChooser(definition);
  if (!dateTimeControl_)
    return;
  TtsDateTimeChooser& chooser = *dateTimeControl_;
  chooser.ClearValue();
  TtsDropDownStyle style = ddDropDown;
  const TtsButtonType type = grid_.Model().ResolveButtonType(dataCol, dataRow, style);
  if (!dateTimeInitialised_) {
    if (definition != loadedDateTimeDef_) {
      loadedDateTimeDef_ = definition;
      chooser.AssignFrom(*definition);
    }
    chooser.SetPopup(type == btDateTimePopup);
    chooser.Initialise();
    FireDateTimeEvent(OnDateTimeInit, dataCol, dataRow);
    dateTimeInitialised_ = true;
  }
  // Fires only when no drop-down cell is recorded, so opening again on the open cell does not fire
  // it twice.
  if (dropDownCell_ == kNoCell) {
    FireDateTimeEvent(OnDateTimeDropDown, dataCol, dataRow);
    dropDownCell_ = {dataCol, dataRow};
  }
  dateTimeForm_->SetDropDownStyle(type != btDateTimePopup);
  if (type == btDateTimePopup)
    dateTimeForm_->setWindowTitle(QString::fromLatin1(chooser.Caption().c_str()));
  if (chooser.Value().IsEmpty())
    chooser.SetValue(ValueToDateTime(Cell().Value(), DateFormat, NowDateTime()));
  PlaceDateTimeForm();
  ShowDateTimeForm();
  grid_.update();
  if (QWidget* window = chooser.Window())
    window->repaint();
}

// The size is the chooser window's plus the form's frame; without a window it is the column width
// by 15. A form narrower than the column is shifted right so the right edges line up: with a
// column 120 wide and a form 100 wide, the shift is 20. Drop-down style goes below the cell, or
// above it when the screen bottom would be passed. Popup style is centred on the screen.
void TtsGridDropDowns::PlaceDateTimeForm()
{
  TtsDropDownForm& form = *dateTimeForm_;
  QWidget* window = dateTimeControl_ ? dateTimeControl_->Window() : nullptr;
  const int displayCol = grid_.Model().DisplayColOf(dropDownCell_.x());
  const int colWidth = grid_.Model().ColWidth(displayCol);
  int width = window ? window->width() : colWidth;
  int height = window ? window->height() : 15;
  width += form.FrameWidth();
  height += form.FrameHeight();
  const QRect cell = ScreenCellRect(dropDownCell_.x(), dropDownCell_.y());
  QPoint point(cell.left(), cell.top() + cell.height());
  if (width < colWidth)
    point.rx() += colWidth - width;
  // The chooser sits at the form's client origin.
  if (window)
    window->move(0, 0);
  if (form.DropDownStyle()) {
    const int rowHeight = grid_.Model().RowHeight(grid_.DisplayRowOfData(dropDownCell_.y()));
    point = PlaceBelowCell(point, QSize(width, height), point.y() + grid_.HorzLineWidth() - rowHeight, ScreenSize());
  } else {
    point = CentreOnScreen(QSize(width, height), ScreenSize());
  }
  form.PlaceOnScreen(point.x(), point.y(), width, height);
}

// Drop-down style shows the form and returns at once. Popup style runs modally. The handlers are
// cleared as the run ends, and only then do the flags that DateTimeAccept or DateTimeCancel set
// during the run decide what happens.
void TtsGridDropDowns::ShowDateTimeForm()
{
  TtsDropDownForm& form = *dateTimeForm_;
  form.setEnabled(true);
  if (form.DropDownStyle()) {
    form.show();
    dateTimeControl_->Activate();
    return;
  }
  dateTimeAccepted_ = false;
  dateTimeCancelled_ = false;
  dateTimeModal_ = true;
  form.OnModalShow = [this] {
    if (dateTimeControl_)
      dateTimeControl_->Activate();
  };
  form.OnModalClose = [this] { DateTimeCancel(); };
  {
    Finally after([&] {
      form.OnModalShow = nullptr;
      form.OnModalClose = nullptr;
    });
    form.RunModalPopup();
  }
  // dateTimeModal_ stays true while the value is applied or cancelled. CloseDateTimeDropDown
  // therefore still counts the popup as open, and the roll-up event fires.
  Finally endModal([&] { dateTimeModal_ = false; });
  if (dateTimeAccepted_)
    ApplyDateTimeValue();
  else if (dateTimeCancelled_)
    CancelDateTime();
}

// The drop-down also counts as open while the chooser's window has been moved out of the form.
bool TtsGridDropDowns::IsDateTimeDroppedDown() const
{
  if (dateTimeForm_ && dateTimeForm_->isVisible())
    return true;
  QWidget* window = dateTimeControl_ ? dateTimeControl_->Window() : nullptr;
  return window && window->parentWidget() != dateTimeForm_.get();
}

bool TtsGridDropDowns::IsDateTimeControlWindow(const QWidget* window) const
{
  const QWidget* control = dateTimeControl_ ? dateTimeControl_->Window() : nullptr;
  return control && window && (window == control || control->isAncestorOf(window));
}

// Answers whether anything was open. Clearing dateTimeInitialised_ makes the next opening
// initialise the chooser again. A drop-down style form leaves the hook registry; a popup form's
// run is ended with cancel.
bool TtsGridDropDowns::CloseDateTimeDropDown(bool showParentForm, bool updateNow)
{
  const bool open = IsDateTimeDroppedDown() || dateTimeModal_;
  if (!open)
    return false;
  dateTimeInitialised_ = false;
  if (dateTimeForm_) {
    dateTimeForm_->hide();
    dateTimeForm_->setEnabled(false);
    if (dateTimeForm_->DropDownStyle())
      Unregister();
    else
      dateTimeForm_->EndModal(platform::mrCancel);
  }
  dateTimeModal_ = false;
  if (updateNow)
    grid_.update();
  if (showParentForm && grid_.window()->isActiveWindow())
    grid_.window()->raise();
  return open;
}

// OnDateTimeGetValue may replace the chooser's value, and a value that is not a number comes back
// unformatted. A number is written with the long date pattern, or with the long time pattern (its
// am/pm part kept only when the date format has one). Choosers of other kinds get both only when
// the value has a time of day: 45000.5 gives date, space and time, while 45000.0 gives the date
// alone.
TtsCellValue TtsGridDropDowns::GetDateTimeText(int dataCol, int dataRow)
{
  if (!dateTimeControl_)
    return {};
  TtsCellValue value = dateTimeControl_->Value();
  grid_.Fire(OnDateTimeGetValue, *dateTimeControl_, dataCol, TtsCellValue(dataRow), value);
  if (!value.IsFloat())
    return value;
  const double dateTime = value.AsDouble();
  std::string datePattern = ExpandYearFormat(BuildDateFormat(true, DateFormat));
  std::string timePattern = HasAmPm(DateFormat) ? DateFormat.LongTimeFormat : RemoveAmPm(DateFormat.LongTimeFormat);
  std::string pattern;
  switch (dateTimeControl_->Kind()) {
    case dtkDate:
      pattern = datePattern;
      break;
    case dtkTime:
      pattern = timePattern;
      break;
    default:
      pattern = HasTimeOfDay(dateTime) ? datePattern + " " + timePattern : datePattern;
      break;
  }
  return TtsCellValue(FormatDateTimeText(pattern, dateTime, DateFormat.TimeAMString, DateFormat.TimePMString));
}

// With no chooser, an empty value, or a design-time grid that stores no data, the drop-downs just
// close. Otherwise the form closes first, and the finishing steps run last, even on an empty text
// or a throw. OnDateTimeRollUp therefore comes after the cell holds its new value.
void TtsGridDropDowns::ApplyDateTimeValue()
{
  if (!dateTimeControl_ || dateTimeControl_->Value().IsEmpty() || (grid_.Designing() && !grid_.StoreData())) {
    CloseDropDowns(false);
    FocusGrid();
    dateTimeAccepted_ = false;
    return;
  }
  const bool wasOpen = CloseDateTimeDropDown(false, true);
  Finally finish([&] {
    if (wasOpen)
      ClearDropDownCell();
    FocusGrid();
    dateTimeAccepted_ = false;
  });
  const TtsCellValue text = GetDateTimeText(grid_.CurrentDataCol(), grid_.CurrentDataRow());
  if (text.IsEmpty())
    return;
  grid_.CheckCellValue(grid_.Model().CurrentControlType(), text);
  SetCurrentCellValue(text, true);
}

void TtsGridDropDowns::CancelDateTime()
{
  CloseDropDowns(false);
  FocusGrid();
  dateTimeCancelled_ = false;
}

// In popup style this only ends the modal run, and ShowDateTimeForm applies the value once the run
// returns. In drop-down style the value is applied at once.
void TtsGridDropDowns::DateTimeAccept()
{
  dateTimeAccepted_ = true;
  if (!EndModalDateTime(platform::mrOk))
    ApplyDateTimeValue();
}

void TtsGridDropDowns::DateTimeCancel()
{
  dateTimeCancelled_ = true;
  if (!EndModalDateTime(platform::mrCancel))
    CancelDateTime();
}

// Answers false when there is no form or the form is in drop-down style, telling the caller to act
// itself.
bool TtsGridDropDowns::EndModalDateTime(platform::TModalResult result)
{
  if (!dateTimeForm_ || dateTimeForm_->DropDownStyle())
    return false;
  dateTimeForm_->EndModal(result);
  return true;
}

// The cell is cleared before the event fires, so a handler that closes the drop-down again does
// not fire the roll-up a second time.
void TtsGridDropDowns::ClearDropDownCell()
{
  if (dropDownCell_ == kNoCell)
    return;
  const QPoint cell = dropDownCell_;
  dropDownCell_ = kNoCell;
  FireDateTimeEvent(OnDateTimeRollUp, cell.x(), cell.y());
}

void TtsGridDropDowns::FireDateTimeEvent(const TtsDateTimeCellEvent& event, int dataCol, int dataRow)
{
  if (dateTimeControl_)
    grid_.Fire(event, *dateTimeControl_, dataCol, TtsCellValue(dataRow));
}

// The next opening copies the definition into the chooser again.
void TtsGridDropDowns::ForgetDateTimeDef()
{
  dateTimeInitialised_ = false;
  loadedDateTimeDef_ = nullptr;
}

// A null definition never matches.
void TtsGridDropDowns::ForgetDateTimeDefIf(const TtsDateTimeDefComponent* definition)
{
  if (definition && definition == loadedDateTimeDef_)
    ForgetDateTimeDef();
}

}  // namespace grid

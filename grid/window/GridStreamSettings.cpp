// The grid's settings as named stream values.

#include "grid/window/GridStreamSettings.h"

#include "grid/model/GridUnitRoutines.h"
#include "grid/model/StreamValues.h"
#include "grid/window/Grid.h"

#include <functional>
#include <sstream>

namespace grid {
namespace {

using G = TtsBaseGrid;
using V = TtsStreamValue;

struct GridSetting {
  const char* Name;
  std::function<V(const G&)> Get;
  std::function<void(G&, const V&)> Set;
};

// Builds an entry for an int property that has a getter and a setter. The value is written as a
// 32-bit integer. On load, CheckedStreamNumber accepts only 0 to last, which defaults to
// kMaxStreamSize. No Changed() call is made here, so any follow-up is left to the setter.
GridSetting Size(const char* name, int (G::*get)() const, void (G::*set)(int), int last = kMaxStreamSize)
{
  return {name, [get](const G& g) { return V(std::int32_t(std::invoke(get, g))); },
          [set, last](G& g, const V& v) { std::invoke(set, g, CheckedStreamNumber(v, 0, last)); }};
}

// Builds an entry for a plain bool field. No setter runs on load, so the writer calls Changed()
// itself after storing the checked flag.
GridSetting Flag(const char* name, bool G::*field)
{
  return {name, [field](const G& g) { return V(g.*field); },
          [field](G& g, const V& v) {
            g.*field = CheckedStreamFlag(v);
            g.Changed();
          }};
}

// Builds an entry for a bool property with accessors. The setter receives the checked flag, and
// Changed() is not called here.
GridSetting Flag(const char* name, bool (G::*get)() const, void (G::*set)(bool))
{
  return {name, [get](const G& g) { return V(std::invoke(get, g)); },
          [set](G& g, const V& v) { std::invoke(set, g, CheckedStreamFlag(v)); }};
}

// Builds an entry for a colour field. It is written through ToStreamValue and read back with
// CheckedStreamColour. Changed() follows because the field is assigned directly.
GridSetting Colour(const char* name, platform::TColor G::*field)
{
  return {name, [field](const G& g) { return ToStreamValue(g.*field); },
          [field](G& g, const V& v) {
            g.*field = CheckedStreamColour(v);
            g.Changed();
          }};
}

GridSetting Colour(const char* name, platform::TColor (G::*get)() const, void (G::*set)(platform::TColor))
{
  return {name, [get](const G& g) { return ToStreamValue(std::invoke(get, g)); },
          [set](G& g, const V& v) { std::invoke(set, g, CheckedStreamColour(v)); }};
}

// Builds an entry for an enum field. CheckedStreamEnum takes last as the highest value it accepts,
// for example rcAll for "ResizeCols". The field is assigned directly, so Changed() follows.
template <class E>
GridSetting Choice(const char* name, E G::*field, E last)
{
  return {name, [field](const G& g) { return ToStreamValue(g.*field); },
          [field, last](G& g, const V& v) {
            g.*field = CheckedStreamEnum(v, last);
            g.Changed();
          }};
}

// Builds an entry for an enum property with accessors. Unlike the field form, the value is written
// as a plain 32-bit integer of the enum rather than through ToStreamValue.
template <class E>
GridSetting Choice(const char* name, E (G::*get)() const, void (G::*set)(E), E last)
{
  return {name, [get](const G& g) { return V(std::int32_t(std::invoke(get, g))); },
          [set, last](G& g, const V& v) { std::invoke(set, g, CheckedStreamEnum(v, last)); }};
}

// A grid-level attribute of the model that columns, rows and cells may leave to the grid.
template <class E>
GridSetting Level(const char* name, E TtsGridLevel::*field, E last)
{
  // Reads and writes the attribute in the model's shared Level record, not in a member of the
  // grid.
  return {name, [field](const G& g) { return ToStreamValue(g.Model().Level.*field); },
          [field, last](G& g, const V& v) {
            // Bool attributes such as "StretchPicture" (passed with last = true) go through the
            // flag check, and enum attributes go through the range check against last.
            if constexpr (std::is_same_v<E, bool>)
              g.Model().Level.*field = CheckedStreamFlag(v);
            else
              g.Model().Level.*field = CheckedStreamEnum(v, last);
            g.Changed();
          }};
}

// Builds an entry for an int field with an explicit range. A loaded value outside first to last is
// rejected by CheckedStreamNumber. Changed() follows the direct assignment.
GridSetting Number(const char* name, int G::*field, int first, int last)
{
  return {name, [field](const G& g) { return V(std::int32_t(g.*field)); },
          [field, first, last](G& g, const V& v) {
            g.*field = CheckedStreamNumber(v, first, last);
            g.Changed();
          }};
}

// Returns the table of published settings, built once on first use as a function-local static. Its
// order is the order in which GridSettingsItem writes the values. On load, the stream's own order
// decides the order in which they are applied.
const std::vector<GridSetting>& GridSettings()
{
  // Three entries ("BorderStyle", "CheckBoxValues", "HeadingParentFont") are written inline.
  // "HeadingParentFont" reads the field but stores through its setter. "CheckBoxValues" is text
  // checked by CheckedStreamText.
  static const std::vector<GridSetting> list = {
      Size("Cols", &G::Cols, &G::SetCols, kMaxStreamCols),
      Size("Rows", &G::Rows, &G::SetRows, kMaxStreamRows),
      Size("DefaultColWidth", &G::DefaultColWidth, &G::SetDefaultColWidth),
      Size("DefaultRowHeight", &G::DefaultRowHeight, &G::SetDefaultRowHeight),
      Size("FixedColCount", &G::FixedColCount, &G::SetFixedColCount, kMaxStreamCols),
      Size("FixedRowCount", &G::FixedRowCount, &G::SetFixedRowCount, kMaxStreamRows),
      Flag("HeadingOn", &G::HeadingOn, &G::SetHeadingOn),
      Size("HeadingHeight", &G::HeadingHeight, &G::SetHeadingHeight),
      Flag("RowBarOn", &G::RowBarOn, &G::SetRowBarOn),
      Size("RowBarWidth", &G::RowBarWidth, &G::SetRowBarWidth),
      Flag("RowBarIndicator", &G::RowBarIndicator),
      Choice("RowChangedIndicator", &G::RowChangedIndicator, &G::SetRowChangedIndicator, riAutoReset),
      Choice("ScrollBars", &G::ScrollBars, &G::SetScrollBars, TScrollStyle::ssBoth),
      Choice("AlwaysShowScrollBar", &G::AlwaysShowScrollBar, &G::SetAlwaysShowScrollBar, TScrollStyle::ssBoth),
      Choice("ScrollSpeed", &G::ScrollSpeed, spVariable),
      Flag("ThumbTracking", &G::ThumbTracking),
      Choice("ResizeCols", &G::ResizeCols, rcAll),
      Choice("ResizeRows", &G::ResizeRows, rrAll),
      Flag("ResizeColsInGrid", &G::ResizeColsInGrid),
      Flag("ResizeRowsInGrid", &G::ResizeRowsInGrid),
      Flag("ColMoving", &G::ColMoving),
      Flag("RowMoving", &G::RowMoving),
      Flag("AutoScale", &G::AutoScale, &G::SetAutoScale),
      Colour("Color", &G::GridColor, &G::SetGridColor),
      Colour("LineColor", &G::LineColor),
      Colour("FixedLineColor", &G::FixedLineColor),
      Choice("GridLines", &G::GridLines, &G::SetGridLines, glBoth),
      Flag("Is3D", &G::Is3D, &G::SetIs3D),
      Flag("Heading3D", &G::Heading3D, &G::SetHeading3D),
      Colour("HeadingColor", &G::HeadingColor, &G::SetHeadingColor),
      Level("HeadingHorzAlignment", &TtsGridLevel::HeadingHorzAlignment, htaDefault),
      Level("HeadingVertAlignment", &TtsGridLevel::HeadingVertAlignment, vtaDefault),
      Level("HeadingWordWrap", &TtsGridLevel::HeadingWordWrap, wwDefault),
      Level("HeadingButton", &TtsGridLevel::HeadingButton, hbNone),
      Level("HorzAlignment", &TtsGridLevel::HorzAlignment, htaDefault),
      Level("VertAlignment", &TtsGridLevel::VertAlignment, vtaDefault),
      Choice("RowBarAlignment", &G::RowBarAlignment, vtaDefault),
      Level("WordWrap", &TtsGridLevel::WordWrap, wwDefault),
      Colour("EditColor", &G::EditColor),
      Colour("EditFontColor", &G::EditFontColor),
      Choice("SelectionType", &G::SelectionType, sltColor),
      Colour("SelectionColor", &G::SelectionColor),
      Colour("SelectionFontColor", &G::SelectionFontColor),
      Choice("FocusBorder", &G::FocusBorder, fbDouble),
      Colour("FocusColor", &G::FocusColor),
      Colour("FocusFontColor", &G::FocusFontColor),
      Flag("AlwaysShowFocus", &G::AlwaysShowFocus),
      {"BorderStyle", [](const G& g) { return V(std::int32_t(g.BorderStyle())); },
       [](G& g, const V& v) { g.SetBorderStyle(CheckedStreamEnum(v, gbsSingle)); }},
      Level("StretchPicture", &TtsGridLevel::StretchPicture, true),
      Level("ShrinkPicture", &TtsGridLevel::ShrinkPicture, true),
      Level("CenterPicture", &TtsGridLevel::CenterPicture, true),
      Level("KeepAspectRatio", &TtsGridLevel::KeepAspectRatio, true),
      Colour("TransparentColor", &G::TransparentColor),
      Choice("CheckBoxStyle", &G::CheckBoxStyle, stCross),
      {"CheckBoxValues", [](const G& g) { return V(g.CheckBoxValues()); },
       [](G& g, const V& v) { g.SetCheckBoxValues(CheckedStreamText(v)); }},
      Flag("FlatButtons", &G::FlatButtons),
      Number("ButtonEdgeWidth", &G::ButtonEdgeWidth, 0, kMaxStreamSize),
      Number("DefaultButtonWidth", &G::DefaultButtonWidth, 0, kMaxStreamSize),
      Number("DefaultButtonHeight", &G::DefaultButtonHeight, 0, kMaxStreamSize),
      Number("SpinButtonWidth", &G::SpinButtonWidth, 0, kMaxStreamSize),
      Number("SpinButtonHeight", &G::SpinButtonHeight, 0, kMaxStreamSize),
      Size("SpinStartDelay", &G::SpinStartDelay, &G::SetSpinStartDelay),
      Size("SpinRepeatDelay", &G::SpinRepeatDelay, &G::SetSpinRepeatDelay),
      Choice("InactiveButtonState", &G::InactiveButtonState, ibsNone),
      Level("ReadOnlyButton", &TtsGridLevel::ReadOnlyButton, true),
      Choice("GridMode", &G::GridMode, &G::SetGridMode, gmBrowse),
      Flag("StoreData", &G::StoreData, &G::SetStoreData),
      Flag("AlwaysShowEditor", &G::AlwaysShowEditor),
      Flag("SkipReadOnly", &G::SkipReadOnly),
      Flag("WantTabs", &G::WantTabs),
      Flag("TabRowWrap", &G::TabRowWrap),
      Choice("CellSelectMode", &G::CellSelectMode, cmRange),
      Choice("ColSelectMode", &G::ColSelectMode, csMulti),
      Choice("RowSelectMode", &G::RowSelectMode, &G::SetRowSelectMode, rsMulti),
      Flag("SelectFixed", &G::SelectFixed),
      Choice("DrawOverlap", &G::DrawOverlap, &G::SetDrawOverlap, doDrawRowOnTop),
      Number("ComboRowHeight", &G::ComboRowHeight, 0, kMaxStreamSize),
      {"HeadingParentFont", [](const G& g) { return V(g.HeadingParentFont); },
       [](G& g, const V& v) { g.SetHeadingParentFont(CheckedStreamFlag(v)); }},
  };
  return list;
}

// The numbers of a legacy list ("64,80,30"); EReadError for anything else.
std::vector<int> NumberList(const std::string& text)
{
  // Collects the numbers in text order. An empty text yields an empty list.
  std::vector<int> numbers;
  std::istringstream in(text);
  std::string part;
  // Splits the text on commas. "64,,30" gives an empty part, which std::stoi rejects. A single
  // trailing comma, as in "64,", gives no extra part.
  while (std::getline(in, part, ',')) {
    std::size_t used = 0;
    int number = 0;
    try {
      // std::stoi skips leading spaces and reports in used how many characters it consumed. " 64"
      // is accepted, but in "64 " the trailing space is left over.
      number = std::stoi(part, &used);
    } catch (const std::exception&) {
      // Both a non-number and a value outside int become the same read error.
      throw EReadError();
    }
    // Checks that the whole part was consumed and the value lies in range. "64x" stops at 2 of 3
    // characters, and "-1" is negative, so both throw.
    if (used != part.size() || number < 0 || number > kMaxStreamSize)
      throw EReadError();
    numbers.push_back(number);
  }
  return numbers;
}

// The heading alignment of an older stream: left-justified leaves it to the columns.
TtsHorzAlignment LegacyHeadingAlignment(const std::string& identifier)
{
  // A left-justified heading is mapped to htaDefault, so each column's own alignment decides.
  const TtsHorzAlignment alignment = ReadLegacyAlignment(identifier);
  return alignment == htaLeft ? htaDefault : alignment;
}

// Settings older grids wrote; true when the name was one of them.
bool ApplyLegacySetting(G& g, const std::string& name, const V& value)
{
  // Names are compared ignoring case. These four are checked before the table, and none of them is
  // ever written.
  if (SameTextIgnoringCase(name, "EditMode")) {
    // The old edit-mode text is turned into a grid mode and stored through SetGridMode.
    g.SetGridMode(GridModeOfEditMode(CheckedStreamText(value)));
  } else if (SameTextIgnoringCase(name, "HeadingAlignment")) {
    g.Model().Level.HeadingHorzAlignment = LegacyHeadingAlignment(CheckedStreamText(value));
    // The model's Level is written directly, so the change is signalled here, and only while the
    // heading is shown.
    if (g.HeadingOn())
      g.Changed();
  } else if (SameTextIgnoringCase(name, "ColWidths")) {
    // Example: "64,80,30" with Cols() = 5 sets display columns 0, 1 and 2. Each display index is
    // mapped to its data column before its width is set.
    const std::vector<int> widths = NumberList(CheckedStreamText(value));
    // Display column 0, 1, 2 ... in turn; entries past the last column are dropped.
    for (int d = 0; d < int(widths.size()) && d <= g.Cols(); ++d)
      g.Model().Col(g.Model().DataColOf(d)).SetWidth(widths[std::size_t(d)]);
  } else if (SameTextIgnoringCase(name, "RowHeights")) {
    // Entry 0 is the heading height, and each later entry sets the height of the data row behind
    // display row d. Example: "20,18,18" gives a heading of 20 and rows 1 and 2 a height of 18.
    const std::vector<int> heights = NumberList(CheckedStreamText(value));
    for (int d = 0; d < int(heights.size()) && d <= g.Rows(); ++d) {
      if (d == 0)
        g.SetHeadingHeight(heights[0]);
      else
        g.SetRowHeightOf(g.Model().DataRowOf(d), heights[std::size_t(d)]);
    }
  } else {
    // Returning false for an unknown name lets the caller look it up in the table.
    return false;
  }
  return true;
}

}  // namespace

// Writes "Version" first, then every table entry in table order, then the "Font" values.
// "HeadingFont" is written only when the heading has a font of its own, "ImageListIds" only when
// that list is not empty, and "DateTimeDef" only when a named definition is set.
TtsStreamItem GridSettingsItem(TtsBaseGrid& grid)
{
  TtsStreamItem item;
  item.emplace_back("Version", std::string(TtsBaseGrid::Version()));
  for (const GridSetting& setting : GridSettings())
    item.emplace_back(setting.Name, setting.Get(grid));
  AddFontValues(item, "Font", grid.Model().Font);
  if (!grid.HeadingParentFont)
    AddFontValues(item, "HeadingFont", grid.HeadingFont());
  if (!grid.ImageListIds().Empty())
    item.emplace_back("ImageListIds", grid.ImageListIds().CommaText());
  // Read back by the whole-grid load, which finds the definition by its name.
  if (const TtsDateTimeDefComponent* definition = grid.DateTimeDef(); definition && !definition->Name().empty())
    item.emplace_back("DateTimeDef", definition->Name());
  return item;
}

// Applies the pairs in stream order, so a name that appears twice ends with its last value.
// "Version", the font keys and "DateTimeDef" match neither the legacy names nor the table, so the
// loop passes over them.
void ApplyGridSettings(TtsBaseGrid& grid, const TtsStreamItem& settings, bool applyCols)
{
  for (const auto& [name, value] : settings) {
    if (SameTextIgnoringCase(name, "ImageListIds")) {
      grid.ImageListIds().SetCommaText(CheckedStreamText(value));
      continue;
    }
    if (ApplyLegacySetting(grid, name, value))
      continue;
    for (const GridSetting& setting : GridSettings()) {
      // Table names are distinct, so at most one entry matches a name. "Cols" is skipped entirely
      // when applyCols is false.
      if (SameTextIgnoringCase(name, setting.Name) && (applyCols || !SameTextIgnoringCase(name, "Cols")))
        setting.Set(grid, value);
    }
  }
  // Fonts are read after every other setting. Each read starts from a copy of the current font,
  // and the result is assigned only when ReadFontValues reports success.
  platform::TFont font;
  font.Assign(grid.Model().Font);
  if (ReadFontValues(settings, "Font", font))
    grid.Model().Font.Assign(font);
  font.Assign(grid.HeadingFont());
  if (ReadFontValues(settings, "HeadingFont", font))
    grid.HeadingFont().Assign(font);  // a font of its own: HeadingParentFont goes off
}

}  // namespace grid

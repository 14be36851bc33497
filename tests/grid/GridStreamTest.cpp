// Whole-grid saves and loads: what a stream holds for each choice of parts and properties, loads by
// data column and by field name, files and registry values, and damaged streams.

#include "grid/window/Grid.h"
#include "grid/window/GridCell.h"

#include "ErrorOf.h"
#include "NumberedCells.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>

namespace grid {
namespace grid_stream_test {

using Bytes = std::vector<std::uint8_t>;

// Wraps a C string as a text cell value.
TtsCellValue Text(const char* text) { return TtsCellValue(std::string(text)); }

// Five columns, six rows, values everywhere, and one of each kind of layout change.
void Fill(TtsBaseGrid& grid)
{
  // Every cell gets the text "column,row" of its data position.
  FillNumberedCells(grid, 5, 6);
  grid.SetDefaultColWidth(50);
  grid.Model().Col(2).SetColor(platform::clBlue);
  grid.Model().Col(2).SetHeadingColor(platform::clYellow);
  grid.Model().Col(3).SetReadOnly(true);
  grid.Model().Col(3).SetFieldName("Unit");
  grid.Model().Col(4).SetWidth(90);
  // Data column 5 is shown first.
  grid.SetDisplayColOfData(5, 1);
  // Data row 6 is shown second.
  grid.MoveRowTo(6, 2);
  grid.SetRowColor(3, platform::clRed);
  grid.SetRowHeightOf(4, 30);
  grid.CellAt(1, 1).SetColor(platform::clGreen);
  grid.SetGridLines(glHorzLines);
}

// Saves the grid to bytes; by default with every kind, every property and the data.
Bytes Save(TtsBaseGrid& grid, TtsPropKinds kinds = kAllPropKinds, TtsPropMask properties = kAllProperties,
           bool saveData = true)
{
  TtsByteWriter writer;
  grid.SaveGridToStream(writer, kinds, properties, saveData);
  return writer.Bytes();
}

// Lists the entry names of a grid stream in the order ReadGridStream returns them.
std::vector<std::string> Names(const Bytes& bytes)
{
  std::vector<std::string> names;
  for (const TtsStreamEntry& entry : ReadGridStream(bytes))
    names.push_back(entry.Name);
  return names;
}

bool Holds(const std::vector<std::string>& names, const char* name)
{
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A default grid writes exactly these entries in this order; Data appears only with a store
// switched on and saveData true.
TEST(GridStream, ADefaultGridWritesNoCollectionsAndNoDataWithoutStoreData)
{
  TtsGrid grid;
  EXPECT_EQ(Names(Save(grid)), (std::vector<std::string>{"SavePropKinds", "SaveData", "Properties", "AllProperties",
                                                        "ResetProps", "Grid", "Cols"}));
  grid.SetStoreData(true);
  EXPECT_TRUE(Holds(Names(Save(grid)), "Data"));
  EXPECT_FALSE(Holds(Names(Save(grid, kAllPropKinds, kAllProperties, false)), "Data"));
}

TEST(GridStream, EntriesFollowTheChosenKindsAndFilter)
{
  TtsGrid grid;
  Fill(grid);
  struct Case {
    TtsPropKinds Kinds;
    TtsPropMask Properties;
    std::vector<const char*> Present;
    std::vector<const char*> Absent;
  };
  // With every kind, Rows and the default sizes are not among the listed entries; a save of
  // columns and rows without the grid part lists them on their own, and a colour-only column save
  // still carries Data.
  const Case cases[] = {
      {kAllPropKinds, kAllProperties, {"Grid", "Cols", "ColProperties", "RowProperties", "CellProperties", "Data"},
       {"Rows", "DefaultColWidth", "DefaultRowHeight"}},
      {PropKindBit(pkCols), PropBit(piColor), {"Cols", "ColProperties", "Data"},
       {"Grid", "Rows", "DefaultColWidth", "RowProperties", "CellProperties"}},
      {TtsPropKinds(PropKindBit(pkCols) | PropKindBit(pkRows)), kAllProperties,
       {"Cols", "Rows", "DefaultColWidth", "DefaultRowHeight"}, {"Grid", "CellProperties"}},
  };
  for (const Case& test : cases) {
    const std::vector<std::string> names = Names(Save(grid, test.Kinds, test.Properties));
    for (const char* name : test.Present)
      EXPECT_TRUE(Holds(names, name)) << name << " kinds " << int(test.Kinds);
    for (const char* name : test.Absent)
      EXPECT_FALSE(Holds(names, name)) << name << " kinds " << int(test.Kinds);
  }
}

// A whole save loaded into another grid brings every change made by Fill, resets what the target
// had, and keeps the target's name.
TEST(GridStream, AWholeSaveLoadsBackIntoAnotherGrid)
{
  TtsGrid source;
  Fill(source);
  TtsGrid target;
  target.SetRowColor(2, platform::clYellow);  // reset by the load
  target.SetName("Target");
  target.LoadGridFromStream(Save(source), true);

  EXPECT_EQ(target.Name(), "Target");
  EXPECT_EQ(target.Cols(), 5);
  EXPECT_EQ(target.Rows(), 6);
  EXPECT_TRUE(target.StoreData());
  EXPECT_EQ(target.Cell(4, 5).Text(), "4,5");
  EXPECT_EQ(target.DefaultColWidth(), 50);
  EXPECT_EQ(target.GridLines(), glHorzLines);
  for (int c = 1; c <= 5; ++c)
    EXPECT_EQ(target.DisplayColOfData(c), source.DisplayColOfData(c)) << c;
  for (int r = 1; r <= 6; ++r)
    EXPECT_EQ(target.DisplayRowOfData(r), source.DisplayRowOfData(r)) << r;
  EXPECT_EQ(target.Model().Col(2).Color(), platform::clBlue);
  EXPECT_EQ(target.Model().Col(2).HeadingColor(), platform::clYellow);
  EXPECT_TRUE(target.Model().Col(3).ReadOnly());
  EXPECT_EQ(target.Model().Col(3).FieldName(), "Unit");
  EXPECT_EQ(target.Model().Col(4).Width(), 90);
  EXPECT_EQ(target.RowColor(3), platform::clRed);
  EXPECT_EQ(target.RowColor(2), platform::clNone);
  EXPECT_EQ(target.RowHeightOf(4), 30);
  EXPECT_EQ(target.CellAt(1, 1).Color(), platform::clGreen);
  // Saving the target gives the same bytes as the source.
  EXPECT_EQ(Save(target), Save(source));
}

// A save of the column part filtered to colour resets and loads colour only, and leaves other
// column properties of the target alone.
TEST(GridStream, AFilteredSaveCarriesOnlyTheFilteredProperties)
{
  TtsGrid source;
  Fill(source);
  TtsGrid target;
  target.SetCols(5);
  target.Model().Col(3).SetReadOnly(true);  // outside the filter: kept
  target.Model().Col(1).SetColor(platform::clRed);  // inside: reset
  // Column kind, colour only, no data.
  target.LoadGridFromStream(Save(source, PropKindBit(pkCols), PropBit(piColor), false), true);

  EXPECT_EQ(target.Model().Col(2).Color(), platform::clBlue);
  EXPECT_EQ(target.Model().Col(1).Color(), platform::clNone);
  EXPECT_TRUE(target.Model().Col(3).ReadOnly());
  EXPECT_FALSE(target.StoreData());
  EXPECT_TRUE(source.Model().Col(3).ReadOnly());  // the source is untouched by the filtered copy
}

// Loading by field name matches names without regard to case, puts values in the matching columns
// and drops stream columns with no match.
TEST(GridStream, LoadingByFieldNameKeepsTheNamedColumnsAndDropsTheOthers)
{
  TtsGrid source;
  source.SetStoreData(true);
  source.SetCols(3);
  source.SetRows(2);
  const char* names[] = {"A", "B", "C"};
  for (int c = 1; c <= 3; ++c) {
    source.Model().Col(c).SetFieldName(names[c - 1]);
    source.SetCell(c, 1, Text(names[c - 1]));
  }
  source.Model().Col(2).SetColor(platform::clRed);

  TtsGrid target;
  target.SetCols(2);
  target.Model().Col(1).SetFieldName("c");
  target.Model().Col(2).SetFieldName("A");
  // false selects the load by field name: target column 1 "c" takes source column C, column 2 "A"
  // takes source column A, and B is dropped.
  target.LoadGridFromStream(Save(source), false);

  EXPECT_EQ(target.Cols(), 2);
  EXPECT_EQ(target.Cell(1, 1).Text(), "C");
  EXPECT_EQ(target.Cell(2, 1).Text(), "A");
  EXPECT_EQ(target.Model().Col(1).Color(), platform::clNone);
  // Only B was red, and B found no column in the target.
  EXPECT_EQ(target.Model().Col(2).Color(), platform::clNone);
}

// The Properties entry sets which properties ResetProps resets before loading.
TEST(GridStream, ThePropertiesTextNamesTheFilterOfTheReset)
{
  struct Case {
    TtsStreamValue Properties;
    bool ColourReset;
    bool ReadOnlyReset;
  };
  const Case cases[] = {
      {std::string(1, char(PropBit(piColor))), true, false},  // shorter than four bytes: the low byte only
      {std::string(1, char(PropBit(piReadOnly))), false, true},
      {std::int32_t(5), true, true},  // an older form naming properties: all were saved
  };
  for (const Case& test : cases) {
    TtsGridStreamWriter writer;
    writer.WriteValue("SavePropKinds", std::int32_t(PropKindBit(pkCols)));
    writer.WriteValue("Properties", test.Properties);
    // No collections follow, so the reset is the only effect the load can have.
    writer.WriteValue("ResetProps", true);
    TtsGrid grid;
    grid.Model().Col(1).SetColor(platform::clRed);
    grid.Model().Col(1).SetReadOnly(true);
    grid.LoadGridFromStream(writer.Bytes(), true);
    EXPECT_EQ(grid.Model().Col(1).Color() == platform::clNone, test.ColourReset);
    EXPECT_EQ(!grid.Model().Col(1).ReadOnly(), test.ReadOnlyReset);
  }
}

// Any failing load, whether cut short, foreign, naming a missing column or claiming huge counts,
// throws and leaves the grid's saved bytes as they were.
TEST(GridStream, AFailedLoadLeavesTheGridAsItWas)
{
  TtsGrid source;
  Fill(source);
  const Bytes stream = Save(source);

  TtsGrid grid;
  grid.SetStoreData(true);
  grid.SetCell(2, 2, Text("mine"));
  grid.Model().Col(1).SetColor(platform::clRed);
  const Bytes before = Save(grid);

  // Every cut of a good stream, a foreign one, and a column the grid lacks (after the reset ran).
  for (std::size_t length = 0; length < stream.size(); ++length) {
    EXPECT_THROW(grid.LoadGridFromStream(std::span(stream.data(), length), true), EReadError) << length;
    // ASSERT stops at the first length that leaves a change, instead of reporting every longer
    // cut.
    ASSERT_EQ(Save(grid), before) << length;
  }
  // A few bytes that do not form a grid stream.
  const Bytes foreign = {'P', 'K', 3, 4, 0, 0};
  EXPECT_THROW(grid.LoadGridFromStream(foreign, true), EReadError);

  TtsGridStreamWriter writer;
  writer.WriteValue("SavePropKinds", std::int32_t(kAllPropKinds));
  writer.WriteValue("ResetProps", true);
  // Data column 9 lies beyond the grid's columns, and the error comes after ResetProps has already
  // run.
  writer.WriteCollection("ColProperties", {{{"DataCol", std::int32_t(9)}, {"Col.Color", std::int32_t(5)}}});
  grid.SetName("Units");
  EXPECT_EQ(ErrorOf([&] { grid.LoadGridFromStream(writer.Bytes(), true); }), "Units: Column index 9 out of range");
  EXPECT_EQ(Save(grid), before);
  // The stored value survives as well.
  EXPECT_EQ(grid.Cell(2, 2).Text(), "mine");

  // Hostile counts fail before anything is allocated for them.
  TtsGridStreamWriter huge;
  // A row count far past the stream's limit.
  huge.WriteValue("Rows", std::int32_t(0x7FFFFFFF));
  EXPECT_THROW(grid.LoadGridFromStream(huge.Bytes(), true), EReadError);
  Bytes lying = {'V', 'X', 'G', 'S'};  // a collection of two billion items in ten bytes
  for (int byte : {4, int('D'), int('a'), int('t'), int('a'), 6, 0xFF, 0xFF, 0xFF, 0x7F})
    lying.push_back(std::uint8_t(byte));
  // The tiny stream claims a huge collection and must fail rather than allocate for it.
  EXPECT_THROW(grid.LoadGridFromStream(lying, true), EReadError);
  EXPECT_EQ(Save(grid), before);
}

// Assign through a QObject reference copies a grid exactly whatever the copy held before, and
// refuses any other object without changing the grid.
TEST(GridStream, AssignCopiesAGridAndRefusesAnythingElse)
{
  TtsGrid source;
  Fill(source);
  struct Case {
    const char* Name;
    std::function<void(TtsGrid&)> Prepare;
  };
  const Case cases[] = {
      {"default", [](TtsGrid&) {}},
      {"wider, with its own values", [](TtsGrid& grid) {
         grid.SetStoreData(true);
         grid.SetCols(9);
         grid.SetCell(8, 1, Text("gone"));
       }},
      {"moved and coloured", [](TtsGrid& grid) {
         grid.SetDisplayColOfData(4, 1);
         grid.SetRowColor(1, platform::clRed);
       }},
  };
  for (const Case& test : cases) {
    TtsGrid copy;
    test.Prepare(copy);
    // The cast selects the QObject overload of Assign.
    copy.Assign(static_cast<const QObject&>(source));
    EXPECT_EQ(Save(copy), Save(source)) << test.Name;
  }
  TtsGrid grid;
  const Bytes before = Save(grid);
  QObject other;
  // The error names the source's class and the target's.
  EXPECT_EQ(ErrorOf([&] { grid.Assign(other); }), "Cannot assign QObject to TtsGrid");
  EXPECT_EQ(Save(grid), before);
}

// Gives each test its own temporary folder; Path builds a file path inside it.
class GridStreamFiles : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return QDir(dir_.path()).filePath(name).toStdString(); }
  // Removed together with its contents when the test ends.
  QTemporaryDir dir_;
};

// A grid saved to a file loads back unchanged; a save into a missing folder reports the path and a
// load from it fails without touching the grid.
TEST_F(GridStreamFiles, AFileHoldsTheGridAndAnUnwritableOneSaysSo)
{
  TtsGrid source;
  Fill(source);
  source.SaveGridToFile(Path("units.grd"), kAllPropKinds, kAllProperties, true);
  TtsGrid target;
  target.LoadGridFromFile(Path("units.grd"), true);
  EXPECT_EQ(Save(target), Save(source));

  const std::string missing = Path("no/such/folder/units.grd");
  EXPECT_EQ(ErrorOf([&] { source.SaveGridToFile(missing, kAllPropKinds, kAllProperties, true); }),
            "Can't create file " + missing);
  // Only that some error is reported is checked, not its text.
  EXPECT_NE(ErrorOf([&] { target.LoadGridFromFile(missing, true); }), "");
  EXPECT_EQ(Save(target), Save(source));
}

// A save that cannot create its file leaves the old file and its contents in place and adds no
// other file to the folder.
TEST_F(GridStreamFiles, ASaveIntoAClosedFolderKeepsTheOldFile)
{
  TtsGrid grid;
  Fill(grid);
  const std::string path = Path("units.grd");
  grid.SaveGridToFile(path, kAllPropKinds, kAllProperties, true);
  const Bytes before = Save(grid);
  grid.SetCell(1, 1, Text("changed"));
  // Write permission is taken away from the folder.
  QFile::setPermissions(dir_.path(),
                        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  const auto saveFails = [&] {
    EXPECT_EQ(ErrorOf([&] { grid.SaveGridToFile(path, kAllPropKinds, kAllProperties, true); }),
              "Can't create file " + path);
  };
  if (geteuid() != 0) {
    saveFails();
  } else {
    // Folder permissions do not bind root: the save runs as an unprivileged user in a forked child.
    GTEST_FLAG_SET(death_test_style, "fast");
    // EXPECT failures inside the child do not reach the parent, so the child reports them through
    // its exit code.
    EXPECT_EXIT(
        {
          if (setgid(65534) != 0 || setuid(65534) != 0)
            std::_Exit(2);
          saveFails();
          std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
  }
  // Write permission comes back so the reload and the removal of the temporary folder can work.
  QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  TtsGrid reloaded;
  reloaded.LoadGridFromFile(path, true);
  EXPECT_EQ(Save(reloaded), before);
  // The failed save left no further file behind.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"units.grd"});
}

// A registry value either holds the whole grid as binary data or, when a file path is given, that
// path with the grid in the file; both load back.
TEST_F(GridStreamFiles, ARegistryValueHoldsTheGridOrThePathOfItsFile)
{
  // Registry values are kept in this settings file inside the temporary folder.
  const std::string settings = Path("Registry.INI");
  TtsGrid source;
  Fill(source);
  // An empty file path stores the grid inside the value itself.
  source.SaveGridToRegistry("\\Software\\Vexal\\Grids", "Inline", "", true, settings);
  source.SaveGridToRegistry("\\Software\\Vexal\\Grids", "InFile", Path("units.grd"), true, settings);
  const auto key = OpenRegistryPath("\\Software\\Vexal\\Grids", false, settings);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->DataType("Inline"), rdBinary);
  EXPECT_EQ(key->ReadString("InFile"), Path("units.grd"));

  for (const char* value : {"Inline", "InFile"}) {
    TtsGrid target;
    EXPECT_TRUE(target.LoadGridFromRegistry("\\Software\\Vexal\\Grids", value, true, settings)) << value;
    EXPECT_EQ(Save(target), Save(source)) << value;
  }
  TtsGrid untouched;
  const Bytes before = Save(untouched);
  // A missing value or key makes the load return false and leaves the grid unchanged.
  EXPECT_FALSE(untouched.LoadGridFromRegistry("\\Software\\Vexal\\Grids", "Missing", true, settings));
  EXPECT_FALSE(untouched.LoadGridFromRegistry("\\Software\\Vexal\\Nowhere", "Inline", true, settings));
  EXPECT_EQ(Save(untouched), before);
  // An unknown root key makes the save throw with the root's name.
  EXPECT_EQ(ErrorOf([&] { source.SaveGridToRegistry("\\\\HKEY_NOWHERE\\Software", "X", "", true, settings); }),
            "Unknown registry key HKEY_NOWHERE");
}

}  // namespace grid_stream_test
}  // namespace grid

#include "tools/units/UnitConversion.h"
#include "tools/units/UnitTable.h"
#include "engine/evaluator/Calculation.h"
#include "platform/Exceptions.h"
#include "tests/support/InstalledProgram.h"
#include "tests/support/NonPlainFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace tools {
namespace {

const std::string kTwoCategories =
    "2\r\n"
    "Length\r\n2\r\nmeter\r\nkilometer\r\n"
    " 1.00000000000000E+0000  1.00000000000000E+0003 \r\n"
    " 1.00000000000000E-0003  1.00000000000000E+0000 \r\n"
    "Temperature\r\n2\r\nCelsius\r\nFahrenheit\r\n"
    "1 0.5555555555555556\r\n1.8\r\n1\r\n";

TEST(UnitTableReadTest, CategoriesUnitsAndFactorsComeAsWritten) {
  const auto read = ReadUnitTable(kTwoCategories);
  EXPECT_FALSE(read.Damaged);
  ASSERT_EQ(read.Table.Categories.size(), 2u);
  const auto& length = read.Table.Categories[0];
  EXPECT_EQ(length.Name, "Length");
  EXPECT_EQ(length.Units, (std::vector<std::string>{"meter", "kilometer"}));
  EXPECT_EQ(length.Factors[1][0], 1000.0);  // line k holds the factors into unit k
  EXPECT_EQ(length.Factors[0][1], 0.001L);
  // A CR LF line end is no part of the name; numbers run on over line ends.
  const auto& temperature = read.Table.Categories[1];
  EXPECT_EQ(temperature.Name, "Temperature");
  EXPECT_EQ(temperature.Units[1], "Fahrenheit");
  EXPECT_EQ(temperature.Factors[0][1], 1.8L);
  EXPECT_EQ(temperature.Factors[1][1], 1.0);
}

TEST(UnitTableReadTest, DamageKeepsTheCategoriesBeforeIt) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t categories;
    bool damaged;
  };
  const std::string first = "Length\n1\nmeter\n1\n";
  const Case cases[] = {
      {"LF line ends", "1\n" + first, 1, false},
      {"a unit count of two thousand million", "2\n" + first + "Mass\n2000000000\nkg\n", 1, true},
      {"a unit count above 1000", "2\n" + first + "Mass\n1001\nkg\n", 1, true},
      {"a negative unit count", "2\n" + first + "Mass\n-1\n", 1, true},
      {"fewer factors than units squared", "2\n" + first + "Mass\n2\nkg\ng\n1 1E3\n", 1, true},
      {"fewer categories than counted", "3\n" + first, 1, true},
      {"a category count above 1000", "1001\n" + first, 0, true},
      {"a category count that is no number", "two\n" + first, 0, true},
      {"an empty file", "", 0, false},
  };
  for (const auto& c : cases) {
    const auto read = ReadUnitTable(c.text);
    EXPECT_EQ(read.Table.Categories.size(), c.categories) << c.what;
    EXPECT_EQ(read.Damaged, c.damaged) << c.what;
    EXPECT_EQ(read.Table.LeftOut.empty(), !c.damaged) << c.what;
  }
  EXPECT_EQ(ReadUnitTable("3\n" + first + "Mass\n1\n").Table.LeftOut,
            std::vector<std::string>{"line 6: category 2 of 3 does not read; it and those after it left out"});
}

// A bad factor in category 2 of 3: the unit it converts into is left out, its line named, and the
// units and categories after it are read.
TEST(UnitTableReadTest, ABadFactorLeavesOutItsUnitAndReadingGoesOn) {
  struct Case {
    const char* factor;  // the factor from "g" into "mg", on line 13
    bool kept;
  };
  const Case cases[] = {
      {"1E3", true}, {"0", true},  // 0: a factor not known
      {"nan", false}, {"NAN", false}, {"inf", false}, {"-inf", false}, {"-1E3", false}, {"1,0", false},
      {"x", false}, {"1e5000", false}, {"1e-4940", false},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("3\r\n") + "Length\r\n1\r\nmeter\r\n1\r\n" +
                             "Mass\r\n3\r\nkg\r\ng\r\nmg\r\n"
                             "1 1E-3 1E-6\r\n1E3 1 1E-3\r\n1E6 " + c.factor + " 1\r\n" +
                             "Time\r\n2\r\ns\r\nmin\r\n1 1/60\r\n60 1\r\n";
    const auto read = ReadUnitTable(text);
    EXPECT_FALSE(read.Damaged) << c.factor;
    ASSERT_EQ(read.Table.Categories.size(), 3u) << c.factor;
    const TUnitCategory& mass = read.Table.Categories[1];
    const TUnitCategory& time = read.Table.Categories[2];
    EXPECT_EQ(time.Units, (std::vector<std::string>{"min"})) << c.factor;  // "1/60" into "s" is no number either
    if (c.kept) {
      EXPECT_EQ(mass.Units, (std::vector<std::string>{"kg", "g", "mg"})) << c.factor;
      EXPECT_EQ(read.Table.LeftOut, std::vector<std::string>{
                                        "line 18: \"1/60\" is no positive number; unit \"s\" of \"Time\" left out"});
      continue;
    }
    EXPECT_EQ(mass.Units, (std::vector<std::string>{"kg", "g"})) << c.factor;
    EXPECT_EQ(mass.Factors, (std::vector<std::vector<long double>>{{1, 1000}, {1E-3L, 1}})) << c.factor;
    ASSERT_EQ(read.Table.LeftOut.size(), 2u) << c.factor;
    EXPECT_EQ(read.Table.LeftOut[0], "line 13: \"" + std::string(c.factor) +
                                         "\" is no positive number; unit \"mg\" of \"Mass\" left out");
  }
  // Many bad factors: one text per unit left out, the first ten named and the rest counted.
  std::string many = "1\nMany\n30\n";
  for (int i = 0; i < 30; ++i) many += "u" + std::to_string(i) + "\n";
  for (int i = 0; i < 30 * 30; ++i) many += "-1\n";
  const auto read = ReadUnitTable(many);
  ASSERT_EQ(read.Table.LeftOut.size(), 11u);
  EXPECT_EQ(read.Table.LeftOut[10], "and 20 more");
  EXPECT_TRUE(read.Table.Categories[0].Units.empty());
}

// The factors as extended values: the table's 15 digits reach the conversion whole, and a value
// converted by a factor shows no more digits than the factor has.
TEST(UnitConversionTest, FactorsAreExtendedAndResultsKeepTheFactorsDigits) {
  struct Case {
    const char* factor;  // as the table file holds it
    long double typed;
    const char* shown;   // the result at 18 significant digits
  };
  // Expected texts: the exact products (Python fractions) rounded to 15 significant digits.
  const Case cases[] = {
      {"1.60934400000000E+0005", 1, "160934.4"},  // 1 mile in centimeter, not 160934.39999999999
      {"1.60934400000000E+0005", 3, "482803.2"},
      {"3.93700787401575E+0001", 2, "78.740157480315"},
      {"3.33333333333333E-0001", 1, "0.333333333333333"},
      {"9.46073047258080E+0015", 2.5L, "23651826181452000"},
      {"1.00000000000000E-4000", 3, "3e-4000"},     // beyond a double's range
      {"6.21371192237334E-0004", 1609.344L, "1"},  // exactly 1.000000000000000048896
  };
  for (const auto& c : cases) {
    const std::string text = std::string("1\nC\n2\na\nb\n1 1\n") + c.factor + " 1\n";  // factor[a][b]
    const auto read = ReadUnitTable(text);
    ASSERT_EQ(read.Table.Categories.size(), 1u) << c.factor;
    ASSERT_EQ(read.Table.Categories[0].Units.size(), 2u) << c.factor;
    const auto results = ConvertByFactors(read.Table.Categories[0], 0, c.typed);
    ASSERT_EQ(results[1].Kind, TUnitResult::Value) << c.factor;
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.18Lg", results[1].Number);
    EXPECT_STREQ(shown, c.shown) << c.factor;
  }
}

TEST(UnitTableReadTest, AFileThatCannotBeOpenedIsNoTableAndNoDamage) {
  EXPECT_FALSE(LoadUnitTable("/nonexistent/Vexal.unt").Opened);
}

// A FIFO, a device or a folder named as a table is refused by its path at once: no wait for a writer,
// no reading without end, no table taken for absent.
TEST(UnitTableReadTest, AFileThatIsNoPlainFileIsRefusedByItsPath) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("Vexal.unt");
  for (const testsupport::TNonPlainFile& c : testsupport::kNonPlainFiles) {
    ASSERT_TRUE(testsupport::MakeNonPlainFile(c.kind, path)) << c.what;
    alarm(30);  // a read waiting on the FIFO fails the run instead of hanging it
    try {
      LoadUnitTable(path.toStdString());
      ADD_FAILURE() << "no refusal for " << c.what;
    } catch (const platform::EFileError& error) {
      EXPECT_EQ(error.Message(), c.message + path);
    }
    alarm(0);
    ASSERT_TRUE(testsupport::RemoveNonPlainFile(path)) << c.what;
  }
}

// A factor of 0 is not known: each is named by its line, but not one on the diagonal (a unit into itself
// converts nothing) nor one of a unit left out; the first ten are named and the rest counted.
TEST(UnitTableReadTest, UnknownFactorsAreNamedByTheirLine) {
  const auto read = ReadUnitTable("2\nMass\n3\nkg\ng\nmg\n1 0 1E-6\n1E3 1 0\nx 1E3 1\n"
                                  "Time\n2\ns\nmin\n0 1/60\n60 1\n");
  EXPECT_EQ(read.Table.NotKnown, std::vector<std::string>{"line 7: \"g\" to \"kg\" of \"Mass\""});
  std::string many = "1\nMany\n30\n";
  for (int i = 0; i < 30; ++i) many += "u" + std::to_string(i) + "\n";
  for (int k = 0; k < 30; ++k)
    for (int j = 0; j < 30; ++j) many += j == k ? "1\n" : "0\n";
  const auto manyRead = ReadUnitTable(many);
  ASSERT_EQ(manyRead.Table.NotKnown.size(), 11u);
  EXPECT_EQ(manyRead.Table.NotKnown[0], "line 35: \"u1\" to \"u0\" of \"Many\"");
  EXPECT_EQ(manyRead.Table.NotKnown[10], "and 860 more");
  EXPECT_TRUE(manyRead.Table.LeftOut.empty());
  EXPECT_EQ(manyRead.Table.Categories[0].Factors[1][0], 0.0L);  // kept: its cell shows empty
}

// Texts of a megabyte in the report (a bad factor, a unit's or a category's name) are quoted by a piece.
TEST(UnitTableReadTest, LongTextsAreQuotedByAPiece) {
  const std::string big(1000000, '9');
  const std::string piece = std::string(40, '9') + "...";
  const std::string name(1000000, 'n');
  const std::string namePiece = std::string(40, 'n') + "...";
  const auto read = ReadUnitTable("1\n" + name + "\n3\nm\nkm\n" + name + "\n1 1E3 0\n" + big + " 1 1\n0 1 1\n");
  const std::vector<std::string> leftOut{"line 8: \"" + piece + "\" is no positive number; unit \"km\" of \"" +
                                         namePiece + "\" left out"};
  EXPECT_EQ(read.Table.LeftOut, leftOut);
  const std::vector<std::string> notKnown{
      "line 7: \"" + namePiece + "\" to \"m\" of \"" + namePiece + "\"",
      "line 9: \"m\" to \"" + namePiece + "\" of \"" + namePiece + "\""};
  EXPECT_EQ(read.Table.NotKnown, notKnown);
  ASSERT_EQ(read.Table.Categories.size(), 1u);
  EXPECT_EQ(read.Table.Categories[0].Units, (std::vector<std::string>{"m", name}));  // the names stay whole
}

TEST(UnitConversionTest, TemperatureFormulasTakeTheScaleOffsetFirst) {
  struct Case {
    int fromRow;
    long double typed;
    long double celsius, fahrenheit, kelvin, rankine, reaumur;
  };
  const Case cases[] = {
      {0, 100, 100, 212, 373.15L, 671.67L, 80},
      {1, -40, -40, -40, 233.15L, 419.67L, -32},
      {1, 32, 0, 32, 273.15L, 491.67L, 0},
      {2, 273.15L, 0, 32, 273.15L, 491.67L, 0},
      {3, 491.67L, 0, 32, 273.15L, 491.67L, 0},
      {4, 80, 100, 212, 373.15L, 671.67L, 80},
  };
  for (const auto& c : cases) {
    const auto results = ConvertTemperature(5, c.fromRow, c.typed);
    const long double expected[] = {c.celsius, c.fahrenheit, c.kelvin, c.rankine, c.reaumur};
    for (int t = 0; t < 5; ++t) {
      if (t == c.fromRow) {
        EXPECT_EQ(results[t].Kind, TUnitResult::Unchanged);
        continue;
      }
      ASSERT_EQ(results[t].Kind, TUnitResult::Value);
      // Zeros are exact (no 3.469447E-18 for 32 F); the rest to the last digits of the display.
      if (expected[t] == 0)
        EXPECT_EQ(results[t].Number, 0.0L) << "row " << c.fromRow << " -> " << t;
      else
        EXPECT_NEAR(static_cast<double>(results[t].Number / expected[t]), 1.0, 1e-17) << "row " << c.fromRow << " -> " << t;
    }
  }
}

TEST(UnitConversionTest, ATemperatureOfFewerRowsOrATypedRowBelowTheScalesWritesNothingBeyond) {
  EXPECT_EQ(ConvertTemperature(3, 0, 100).size(), 3u);
  for (const auto& result : ConvertTemperature(7, 5, 100)) EXPECT_EQ(result.Kind, TUnitResult::Unchanged);
}

TEST(UnitConversionTest, FactorsConvertEveryOtherRowAndAnUnknownFactorIsAnEmptyCell) {
  TUnitCategory category{"temperature", {"a", "b", "c"}, {{1, 1000, 0}, {0.001, 1, 0}, {0, 0, 1}}};
  const auto results = ConvertByFactors(category, 0, 2);
  EXPECT_EQ(results[0].Kind, TUnitResult::Unchanged);
  EXPECT_EQ(results[1].Kind, TUnitResult::Value);
  EXPECT_EQ(results[1].Number, 2000.0L);
  EXPECT_EQ(results[2].Kind, TUnitResult::Empty);
  EXPECT_FALSE(IsFormulaTemperature(category.Name));  // only the exact name goes by the formulas
  EXPECT_TRUE(IsFormulaTemperature("Temperature"));
}

std::string ShippedTablePath() { return std::string(VEXAL_SOURCE_DIR) + "data/Vexal.gun"; }

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const TUnitCategory& Category(const TUnitTable& table, const std::string& name) {
  for (const auto& category : table.Categories)
    if (category.Name == name) return category;
  throw std::runtime_error("no category " + name);
}

double Factor(const TUnitCategory& category, const std::string& from, const std::string& to) {
  auto index = [&](const std::string& unit) {
    for (std::size_t i = 0; i < category.Units.size(); ++i)
      if (category.Units[i] == unit) return i;
    throw std::runtime_error("no unit " + unit);
  };
  return category.Factors[index(from)][index(to)];
}

TEST(ShippedUnitTableTest, ReadsWholeWithExactInversesAndTheKnownConversions) {
  const auto file = LoadUnitTable(ShippedTablePath());
  ASSERT_TRUE(file.Opened);
  ASSERT_FALSE(file.Read.Damaged);
  const auto& table = file.Read.Table;
  ASSERT_EQ(table.Categories.size(), 12u);
  for (const auto& category : table.Categories) {
    const auto n = category.Units.size();
    for (std::size_t j = 0; j < n; ++j) {
      EXPECT_EQ(category.Factors[j][j], 1.0) << category.Name;
      for (std::size_t k = 0; k < n; ++k)
        EXPECT_NEAR(category.Factors[j][k] * category.Factors[k][j], 1.0, 1e-14) << category.Name << " " << j << " " << k;
    }
  }
  struct Case {
    const char *category, *from, *to;
    double factor;
  };
  // Values from the definitions (1959 yard and pound, SI, HB44), not from the table.
  const Case cases[] = {
      {"Length", "mile", "meter", 1609.344},      {"Length", "mile", "foot", 5280},
      {"Length", "mile", "inch", 63360},          {"Mass", "pound", "kilogram", 0.45359237},
      {"Mass", "pound", "ounce", 16},             {"Pressure", "atmosphere", "torr", 760},
      {"Pressure", "atmosphere", "bar", 1.01325}, {"Pressure", "atmosphere", "pound per square inch", 14.695948775513449},
      {"Energy", "kilowatt hour", "joule", 3.6e6}, {"Volume", "US gallon", "liter", 3.785411784},
      {"Speed", "kilometer per hour", "knot", 0.5399568034557235},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Factor(Category(table, c.category), c.from, c.to) / c.factor, 1.0, 1e-14) << c.from << " -> " << c.to;
  EXPECT_EQ(Category(table, "Temperature").Units,
            (std::vector<std::string>{"Celsius", "Fahrenheit", "Kelvin", "Rankine", "Reaumur"}));
}

// The calculator's built-in conversions and the converter answer one question alike: each built-in
// and its reverse, typed, against the shipped table's factor between the same two units.
TEST(ShippedUnitTableTest, TheCalculatorsBuiltInConversionsGiveTheTablesFactors) {
  const auto file = LoadUnitTable(ShippedTablePath());
  ASSERT_TRUE(file.Opened);
  const auto& table = file.Read.Table;
  struct Case {
    const char *forward, *reverse, *category, *from, *to;
  };
  const Case cases[] = {
      {"ft_m(1)", "m_ft(1)", "Length", "foot", "meter"},
      {"yd_m(1)", "m_yd(1)", "Length", "yard", "meter"},
      {"in_m(1)", "m_in(1)", "Length", "inch", "meter"},
      {"ml_km(1)", "km_ml(1)", "Length", "mile", "kilometer"},
      {"lb_g(1)", "g_lb(1)", "Mass", "pound", "gram"},
      {"oc_g(1)", "g_oc(1)", "Mass", "ounce", "gram"},
      {"pt_l(1)", "l_pt(1)", "Volume", "US pint", "liter"},
      {"gl_l(1)", "l_gl(1)", "Volume", "US gallon", "liter"},
      {"usgl_cm(1)", "cm_usgl(1)", "Volume", "US gallon", "cubic meter"},
      {"bigl_cm(1)", "cm_bigl(1)", "Volume", "imperial gallon", "cubic meter"},
  };
  for (const auto& c : cases) {
    const auto& category = Category(table, c.category);
    const engine::TCalculation forward = engine::Calculate(c.forward, {.Digits = 15});
    const engine::TCalculation reverse = engine::Calculate(c.reverse, {.Digits = 15});
    ASSERT_FALSE(forward.Failed || reverse.Failed) << c.forward;
    EXPECT_NEAR(static_cast<double>(forward.Value) / Factor(category, c.from, c.to), 1.0, 1e-14) << c.forward;
    EXPECT_NEAR(static_cast<double>(reverse.Value) / Factor(category, c.to, c.from), 1.0, 1e-14) << c.reverse;
  }
}

TEST(ShippedUnitTableTest, TheGeneratorWritesTheShippedTableByteForByte) {
  const std::string generated = std::string(VEXAL_TEST_OUTPUT_DIR) + "Vexal.gun.generated";
  const testsupport::ProgramRun run = testsupport::RunInstalledProgram(
      QStringLiteral("python3"), {QStringLiteral(VEXAL_SOURCE_DIR "data/generate/make_unit_table.py"), QString::fromStdString(generated)});
  ASSERT_TRUE(run.Succeeded()) << run.standardError.toStdString();
  const auto shipped = ReadBytes(ShippedTablePath());
  ASSERT_FALSE(shipped.empty());
  EXPECT_TRUE(ReadBytes(generated) == shipped);
}

}  // namespace
}  // namespace tools

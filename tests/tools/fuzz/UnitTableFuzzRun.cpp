// A short, repeatable run of the unit-table reader's fuzz target over hostile tables.
#include "tests/tools/fuzz/UnitTableFuzzTarget.h"
#include "tests/support/HostileInputs.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitTableFuzz, HostileUnitTables)
{
  // Files that end on a factor, with no line end after it, as the reader may meet them.
  const std::vector<std::string> valid = {
      "2\r\nLength\r\n2\r\nmeter\r\nkilometer\r\n"
      " 1.00000000000000E+0000  1.00000000000000E+0003 \r\n"
      " 1.00000000000000E-0003  1.00000000000000E+0000 \r\n"
      "Mass\r\n2\r\nkilogram\r\ngram\r\n 1.0E+0000 0.0E+0000 \r\n 0.0E+0000 1.0E+0000",
      "1\nC\n3\na\nb\nc\n1 0.5 1e-4931\n2 1 -3\n0 nan 1.5"};
  for (const std::string& bytes : testsupport::HostileFiles(valid))
    fuzz::UnitTableTarget(bytes);
}

}  // namespace

// Loading *.FNC files with refused lines: what is defined, what a load keeps of the file, and the one
// message that tells of the refused lines.
#include "EngineFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace user_function_files_test {

class MessageHost : public EngineHost {
public:
  std::vector<std::string> errors;
  void ShowError(const std::string& message) override { errors.push_back(message); }
};

class UserFunctionFilesTest : public EngineFixture {
protected:
  MessageHost host;
  std::filesystem::path folder;

  void SetUp() override
  {
    EngineFixture::SetUp();
    SetHost(&host);
    std::string name = (std::filesystem::temp_directory_path() / "vexal-fnc-XXXXXX").string();
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    folder = name;
  }
  void TearDown() override
  {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    EngineFixture::TearDown();
  }

  // A file of these lines, CR LF after each.
  std::string Write(const std::vector<std::string>& lines) const
  {
    const std::string name = (folder / "functions.FNC").string();
    std::ofstream file(name, std::ios::binary);
    for (const std::string& line : lines)
      file << line << "\r\n";
    return name;
  }
};

struct FileCase {
  const char* what;
  std::vector<std::string> lines;
  std::string message;  // the one message of the load; empty for none
  std::vector<int> refused;
  const char* call;  // reaches every definition kept
  Extended value;
};

// Every refused line is left out and the lines after it read on; one message names them (a control byte
// shown, not cut at); the lines kept give the same definitions again when set as the page's rows.
TEST_F(UserFunctionFilesTest, RefusedLinesAreLeftOutAndToldOfInOneMessage)
{
  const FileCase cases[] = {
      {"built-in and variable names",
       {"SQ(x)=x^2", "E(a)=a*2", "K(a)=a+1", "SIN(x)=x", "HALF(x)=x/2"},
       "Invalid function name E(a)=a*2 (line 2): E is a built-in name\n"
       "Invalid function name K(a)=a+1 (line 3): K is a built-in name\n"
       "Invalid function name SIN(x)=x (line 4): SIN is a built-in name",
       {2, 3, 4},
       "SQ(3)+HALF(3)",
       10.5L},
      {"a built-in name whose parameter is missing too",
       {"PI(x)=1", "G(x)=x*3"},
       "Invalid function name PI(x)=1 (line 1): PI is a built-in name",
       {1},
       "G(2)",
       6},
      {"lines that do not parse",
       {"F(,x)=x", "bad line", "", "F(x,x)=x", "F(x,y)=x", "F(x)=x+1"},
       "Invalid functions F(,x)=x (line 1)\nInvalid functions bad line (line 2)\n"
       "Dublicate parametrs (x,x) (line 4)\nParametr missing F(x,y)=x (line 5)",
       {1, 2, 4, 5},
       "F(1)",
       2},
      {"control bytes",
       {"SQ(x)=x^2", std::string("F(x)=x\0+1", 9), "G\x01(x)=x", "H(x)=x\x7F", "CUBE(a)=a*a*a"},
       "Invalid functions F(x)=x\\x00+1 (line 2)\nInvalid functions G\\x01(x)=x (line 3)\n"
       "Invalid functions H(x)=x\\x7F (line 4)",
       {2, 3, 4},
       "SQ(2)+CUBE(2)",
       12},
      {"names differing in case",
       {"G(x)=x+1", "g(x)=x*10", "H(x,x)=x", "h(y)=y*2", "G(y)=y"},
       "Invalid function name g(x)=x*10 (line 2): g is the name of line 1\n"
       "Dublicate parametrs (x,x) (line 3)\n"
       "Invalid function name G(y)=y (line 5): G is the name of line 1",
       {2, 3, 5},
       "G(2)+g(2)+H(1)",
       8},
      {"more than five",
       {"E(a)=1", "E(b)=2", "E(c)=3", "E(d)=4", "E(e)=5", "E(f)=6", "E(g)=7", "SQ(x)=x^2"},
       "Invalid function name E(a)=1 (line 1): E is a built-in name\n"
       "Invalid function name E(b)=2 (line 2): E is a built-in name\n"
       "Invalid function name E(c)=3 (line 3): E is a built-in name\n"
       "Invalid function name E(d)=4 (line 4): E is a built-in name\n"
       "Invalid function name E(e)=5 (line 5): E is a built-in name\n"
       "... and 2 more lines not loaded",
       {1, 2, 3, 4, 5, 6, 7},
       "SQ(3)",
       9},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    host.errors.clear();
    ASSERT_TRUE(UserFunctions->LoadFromFile(Write(c.lines)));
    EXPECT_EQ(host.errors, std::vector<std::string>{c.message});
    EXPECT_EQ(UserFunctions->RefusedLines, c.refused);
    EXPECT_EQ(Value(c.call), c.value);

    std::vector<std::string> kept;
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      if (std::find(c.refused.begin(), c.refused.end(), int(i) + 1) == c.refused.end())
        kept.push_back(c.lines[i]);
    EXPECT_EQ(KeptUserFunctionLines(), kept);
    const int count = UserFunctions->GetCount();
    SetUserFunctions(kept);
    EXPECT_EQ(UserFunctions->GetCount(), count);
    EXPECT_EQ(Value(c.call), c.value);
    EXPECT_EQ(host.errors.size(), 1u);
  }
}

TEST_F(UserFunctionFilesTest, TenThousandRefusedLinesGiveOneMessage)
{
  std::vector<std::string> lines(10000, "E(a)=a*2");
  lines.push_back("SQ(x)=x^2");
  ASSERT_TRUE(UserFunctions->LoadFromFile(Write(lines)));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_TRUE(host.errors[0].ends_with("\n... and 9995 more lines not loaded")) << host.errors[0];
  EXPECT_EQ(UserFunctions->RefusedLines.size(), 10000u);
  EXPECT_EQ(KeptUserFunctionLines(), std::vector<std::string>{"SQ(x)=x^2"});
  EXPECT_EQ(Value("SQ(3)"), 9);
}

// A load that reads no file says so and keeps the functions and the lines kept of the file before.
TEST_F(UserFunctionFilesTest, ALoadThatReadsNoFileKeepsWhatWasLoaded)
{
  ASSERT_TRUE(UserFunctions->LoadFromFile(Write({"SQ(x)=x^2", "E(a)=a"})));
  host.errors.clear();
  EXPECT_FALSE(UserFunctions->LoadFromFile((folder / "missing.FNC").string()));
  EXPECT_FALSE(UserFunctions->LoadFromFile(""));  // the choice cancelled
  EXPECT_FALSE(UserFunctions->LoadFromFile(folder.string()));
  EXPECT_EQ(host.errors, std::vector<std::string>{"Cannot load " + folder.string() + "!"});
  EXPECT_EQ(KeptUserFunctionLines(), std::vector<std::string>{"SQ(x)=x^2"});
  EXPECT_EQ(Value("SQ(3)"), 9);
}

}  // namespace user_function_files_test
}  // namespace engine

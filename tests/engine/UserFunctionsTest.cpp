#include "EngineFixture.h"

#include "engine/number/CharClasses.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

class MessageHost : public EngineHost {
public:
  std::vector<std::string> errors;
  std::string chosenFile;
  void ShowError(const std::string& message) override { errors.push_back(message); }
  std::string ChooseFunctionsFile() override { return chosenFile; }
};

class UserFunctionsTest : public EngineFixture {
protected:
  MessageHost host;
  void SetUp() override
  {
    EngineFixture::SetUp();
    SetHost(&host);
  }
  void Define(std::initializer_list<const char*> lines)
  {
    for (const char* line : lines)
      ASSERT_TRUE(UserFunctions->Add(line)) << line;
  }
};

TEST_F(UserFunctionsTest, ParsesALine)
{
  const TUserFunc f("HYP(a, b) = sqrt(a^2+b^2) ; the hypotenuse");
  EXPECT_TRUE(f.Valid);
  EXPECT_EQ(f.Name, "HYP(");
  EXPECT_EQ(f.ParamText, "a,b");
  EXPECT_EQ(f.Body, "sqrt(a^2+b^2)");
  EXPECT_EQ(f.WorkBody, "sqrt(\x01^2+\x02^2)");
  EXPECT_EQ(f.ParamCount, 2);

  const TUserFunc comment("  ; my functions");
  EXPECT_TRUE(comment.Valid);
  EXPECT_EQ(comment.Comment, "; my functions");
  EXPECT_TRUE(comment.Name.empty());

  const TUserFunc longer("F(x,xx)=exp(x)+xx*x");
  EXPECT_EQ(longer.Params, (std::vector<std::string>{"xx", "x"}));
  EXPECT_EQ(longer.WorkBody, "exp(\x01)+\x02*\x01");
}

// The loader's message of a refused line, and why the line is refused (as the User Functions page says).
TEST_F(UserFunctionsTest, RejectsBadLinesWithTheirMessage)
{
  struct Case {
    const char* line;
    const char* message;
    const char* why;
  };
  const Case cases[] = {
      {"F(x,x)=x", "Dublicate parametrs (x,x)", "the parameter x is named twice"},
      {"F(x,y)=x", "Parametr missing F(x,y)=x", "the body does not use the parameter y"},
      {"F()=1", "Invalid functions F()=1", "no parameter between \"(\" and \")\""},
      {"F(x=1", "Invalid functions F(x=1", "no parameter between \"(\" and \")\""},
      {"F(x,)=x", "Invalid functions F(x,)=x", "a parameter has no name"},
      {"F(,x)=x", "Invalid functions F(,x)=x", "a parameter has no name"},
      {"F(x)", "Invalid functions F(x)", "a definition reads name(parameters) = body"},
      {"F(x)x+1", "Invalid functions F(x)x+1", "a definition reads name(parameters) = body"},
      {"Fx=x+1", "Invalid functions Fx=x+1", "a definition reads name(parameters) = body"},
      {"F(x)=", "Invalid functions F(x)=", "the body after \"=\" is empty"},
      {"F(x);c=x", "Invalid functions F(x);c=x", "the body after \"=\" is empty"},
      {"F\x7F" "3(x)=x+3", "Invalid functions F\\x7F3(x)=x+3", "it holds a control character"},
      {"F(x,\x01)=x", "Invalid functions F(x,\\x01)=x", "it holds a control character"},
      {"PI(x)=1", "Invalid function name PI(x)=1: PI is a built-in name", "PI is a built-in name"},
      {"F(a1,a2,a3,a4,a5,a6,a7,a8,a9,a10,a11,a12,a13,a14,a15,a16,a17,a18,a19,a20,a21,a22,a23,a24,a25,a26,a27,a28,"
       "a29,a30,a31,a32)=a1",
       "Invalid functions F(a1,a2,a3,a4,a5,a6,a7,a8,a9,a10,a11,a12...",
       "a definition has at most 31 parameters"},
  };
  for (const Case& c : cases) {
    host.errors.clear();
    EXPECT_FALSE(UserFunctions->Add(c.line)) << c.line;
    ASSERT_EQ(host.errors.size(), 1u) << c.line;
    EXPECT_EQ(host.errors[0], c.message);
    EXPECT_EQ(TUserFunc(c.line).Refusal(), c.why) << c.line;
  }
  EXPECT_EQ(UserFunctions->GetCount(), 0);
  EXPECT_EQ(TUserFunc("F(x)=x+1").Refusal(), "");
  EXPECT_EQ(TUserFunc("; a comment").Refusal(), "");
}

// A control character or the end marker (127): in a body it would end the body's reading there, a name
// holding one is no name a call gives, a parameter's would pass for a placeholder. The message shows it.
TEST_F(UserFunctionsTest, AControlCharacterInANameAParameterOrABodyIsRefused)
{
  for (const char byte : {'\x01', '\t', '\x1A', '\x1F', '\x7F'}) {
    const std::string b(1, byte);
    char shown[5];
    std::snprintf(shown, sizeof shown, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
    for (const std::string& line : {"F(x)=x" + b + "+1", "F" + b + "3(x)=x+3", b + "F(x)=x", "F(x" + b + ")=x"}) {
      host.errors.clear();
      EXPECT_FALSE(TUserFunc(line).Valid) << int(byte) << " in " << line;
      EXPECT_FALSE(UserFunctions->Add(line)) << int(byte) << " in " << line;
      std::string message = line;
      message.replace(message.find(byte), 1, shown);
      EXPECT_EQ(host.errors, std::vector<std::string>{"Invalid functions " + message}) << int(byte);
    }
  }
  EXPECT_EQ(UserFunctions->GetCount(), 0);

  host.errors.clear();
  UserFunctions->LoadFromFile(VEXAL_TEST_DATA_DIR "end-marker-in-a-body.FNC");
  EXPECT_EQ(host.errors, std::vector<std::string>{"Invalid functions F(x)=x\\x7F+1 (line 2)"});
  EXPECT_EQ(UserFunctions->GetCount(), 2);
  EXPECT_EQ(Value("SQ(3)+CUBE(2)"), 17);
}

// A long body of many parameter uses is prepared whole: every use gets its placeholder, a call adds them
// all, and an error at the body's end is placed in the body as written.
TEST_F(UserFunctionsTest, ALongBodyOfManyParameterUsesIsPreparedWhole)
{
  constexpr int uses = 100000;
  std::string body;
  std::string work;
  for (int i = 0; i < uses; ++i) {
    body += i % 2 == 0 ? "x*yy+" : "yy-x+";
    work += i % 2 == 0 ? "\x01*\x02+" : "\x02-\x01+";
  }
  Define({("S(x,yy)=" + body + "x").c_str(), ("D(x,yy)=" + body + "x/0").c_str()});
  const TUserFunc& sum = UserFunctions->GetItem(0);
  EXPECT_EQ(sum.WorkBody, work + "\x01");
  EXPECT_EQ(sum.ParamCount, 2);
  EXPECT_EQ(Value("S(2,3)"), uses / 2 * 6 + uses / 2 * 1 + 2);

  EXPECT_EQ(Error("D(2,3)"), ecUserFunctionError);
  EXPECT_EQ(UserFuncErrorCode, ecDivisionByZero);
  EXPECT_EQ(UserFuncErrorPos, int(body.size()) + 3);
}

// The placeholders as the definition's steps give them: the longest name first, each whole-word occurrence
// found again from the start after every replacement, so a replacement can make its neighbour whole.
struct TStepwise {
  std::string WorkBody;
  std::vector<int> BodyPositions;  // of each WorkBody character
  bool ParamMissing = false;
};

TStepwise PreparedStepwise(const std::string& body, std::vector<std::string> params)
{
  const std::vector<std::string> inOrder = params;
  for (std::size_t i = 0; i < params.size(); ++i)  // the steps' exchange sort, equal lengths as it leaves them
    for (std::size_t j = i + 1; j < params.size(); ++j)
      if (params[j].size() > params[i].size())
        std::swap(params[i], params[j]);
  TStepwise result{body, {}, false};
  for (std::size_t i = 0; i < body.size(); ++i)
    result.BodyPositions.push_back(int(i) + 1);
  for (const std::string& param : params) {
    if (result.WorkBody.find(param) == std::string::npos) {
      result.ParamMissing = true;
      return result;
    }
    const auto k = char(std::find(inOrder.begin(), inOrder.end(), param) - inOrder.begin() + 1);
    for (int p = FindWholeWord(param, result.WorkBody); p != 0; p = FindWholeWord(param, result.WorkBody)) {
      result.WorkBody.replace(std::size_t(p - 1), param.size(), 1, k);
      result.BodyPositions.erase(result.BodyPositions.begin() + p, result.BodyPositions.begin() + p - 1 + long(param.size()));
    }
  }
  return result;
}

// Rows of a few characters, words and not, drawn at random: the one-pass preparation gives what the steps
// give, placeholders and body positions, for names that start or end with a character of no word too.
TEST_F(UserFunctionsTest, PreparationGivesWhatTheStepsGive)
{
  std::mt19937 random(96);
  const std::string letters = "ab-+(";
  const auto text = [&](int shortest, int longest) {
    std::string drawn(std::size_t(std::uniform_int_distribution<int>(shortest, longest)(random)), ' ');
    for (char& c : drawn)
      c = letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
    return drawn;
  };
  int valid = 0;
  for (int round = 0; round < 20000; ++round) {
    std::vector<std::string> params;
    const int count = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < count; ++i)
      if (std::string name = text(1, 3); std::find(params.begin(), params.end(), name) == params.end())
        params.push_back(name);
    std::string paramText;
    for (const std::string& name : params)
      paramText += (paramText.empty() ? "" : ",") + name;
    const std::string body = text(1, 24);
    const TUserFunc entry("F(" + paramText + ")=" + body);
    if (entry.Name != "F(" || entry.ParamText != paramText || entry.Body != body)
      continue;  // a "(", ")" or "=" drawn into a name or the body moves the row's parts
    const TStepwise steps = PreparedStepwise(body, params);
    ASSERT_EQ(entry.ParamMissing, steps.ParamMissing) << paramText << " in " << body;
    if (steps.ParamMissing)
      continue;
    ++valid;
    ASSERT_EQ(entry.WorkBody, steps.WorkBody) << paramText << " in " << body;
    for (std::size_t i = 0; i < steps.BodyPositions.size(); ++i)
      ASSERT_EQ(entry.BodyPosition(int(i) + 1), steps.BodyPositions[i]) << paramText << " in " << body << " at " << i;
    ASSERT_EQ(entry.BodyPosition(int(steps.WorkBody.size()) + 2), int(body.size()) + 2);
  }
  EXPECT_GT(valid, 1000);
}

// A line of a megabyte is quoted by a piece: a message as long as the line would hold the start.
TEST_F(UserFunctionsTest, ALongBadLineIsQuotedByAPiece)
{
  const std::string longText(1000000, 'b');
  const std::pair<std::string, std::string> cases[] = {
      {std::string(1000000, '9'), "Invalid functions " + std::string(40, '9') + "..."},
      {"F(" + longText + ")=1", "Parametr missing F(" + std::string(38, 'b') + "..."},
      {"F(a,a," + longText + ")=a", "Dublicate parametrs (a,a," + std::string(36, 'b') + "...)"},
  };
  for (const auto& [line, message] : cases) {
    host.errors.clear();
    EXPECT_FALSE(UserFunctions->Add(line));
    EXPECT_EQ(host.errors, std::vector<std::string>{message});
  }
}

TEST_F(UserFunctionsTest, FindWholeWord)
{
  EXPECT_EQ(FindWholeWord("x", "exp(x)+x"), 5);
  EXPECT_EQ(FindWholeWord("a", "tan(b)"), 0);
  EXPECT_EQ(FindWholeWord("ab", "ab"), 1);
  EXPECT_EQ(FindWholeWord("abc", "ab"), 0);
}

TEST_F(UserFunctionsTest, Calls)
{
  Define({"HYP(a,b)=sqrt(a^2+b^2)", "F(ab)=ab+1", "G(ab)=2*ab+1", "P(ab,a)=ab*10+a", "SQ(x)=x^2", "H(x)=2*x",
          "INC(x)=x+1", "TWICE(x)=INC(x)*2", "T(a)=tan(a)"});
  const std::pair<const char*, Extended> cases[] = {
      {"hyp(3,4)", 5},   {"F(2)", 3},        {"G(2)", 5},          {"P(2,3)", 23},     {"SQ(-3)", 9},
      {"H(-3)", -6},     {"TWICE(1)", 4},    {"2+HYP(6,8)*2", 22}, {"-SQ(2)", -4},     {"SQ(2)^2", 16},
      {"sum(F(1),F(2))", 5}, {"T(0)", 0},    {"SQ(1/3)*9", 1},
  };
  for (const auto& [text, value] : cases)
    EXPECT_EQ(Value(text), value) << text;
  EXPECT_TRUE(UserFunctions->ResultStack.empty());
}

TEST_F(UserFunctionsTest, ArgumentsKeepTheirValueInHexadecimalMode)
{
  Define({"HALF(x)=x/2"});
  SetNumberBase(nbHexadecimal);
  EXPECT_EQ(Value("HALF(3)"), 1.5L);
  EXPECT_EQ(Value("HALF(HALF(3))"), 0.75L);
}

TEST_F(UserFunctionsTest, ArgumentErrors)
{
  Define({"F(x)=x*2", "S(x,y)=x+y"});
  // An argument's own error, over the call from its name to the fault as in a built-in function's.
  EXPECT_EQ(Error("F(1/0)"), ecDivisionByZero);
  EXPECT_EQ(ErrorPos, 1);
  EXPECT_EQ(ErrorSpan, 5);
  EXPECT_EQ(Error("S(1)"), ecMissingArgument);
  EXPECT_EQ(Error("S(1,)"), ecMissingArgument);
  EXPECT_EQ(Error("S(1,2,3)"), ecSyntax);
}

TEST_F(UserFunctionsTest, BodyErrorsAreNested)
{
  Define({"KD(x)=x/0", "L(x)=1+KD(x)"});
  EXPECT_EQ(Error("2+KD(3)"), ecUserFunctionError);
  EXPECT_EQ(ErrorPos, 3);
  EXPECT_EQ(ErrorSpan, 5);
  EXPECT_EQ(ErrorText(ErrorCode), "User Function Error \"Division by zero position: 3\" ");

  EXPECT_EQ(Error("L(1)"), ecUserFunctionError);
  EXPECT_EQ(UserFuncErrorCode, ecDivisionByZero);
  EXPECT_EQ(UserFuncErrorPos, 3);
}

TEST_F(UserFunctionsTest, EndlessRecursionIsBounded)
{
  Define({"R(x)=R(x)+1"});
  EXPECT_EQ(Error("R(1)"), ecUserFunctionError);
  EXPECT_EQ(UserFuncErrorCode, ecStackOverflow);
}

// Whether a call of the name reaches a definition of it: the definition put in the list as it stands,
// whatever its name, and called in each base.
bool CallReaches(const std::string& name)
{
  TUserFunc entry("F(a)=a+1000");
  entry.Name = name + "(";
  UserFunctions->Clear();
  UserFunctions->Items.push_back(entry);
  bool reaches = true;
  for (const int base : {nbDecimal, nbHexadecimal}) {
    SetNumberBase(base);
    const Extended value = EvalText(name + "(3)");
    reaches = reaches && !ErrorFlag && value == 1003;
  }
  SetNumberBase(nbDecimal);
  UserFunctions->Clear();
  return reaches;
}

// A definition is refused, saying why, exactly when no call reaches its name: a call is a name that
// starts with a letter (or the pilcrow), holds no character that ends a name, is read whole, and is
// neither a built-in name (found first) nor the loop keyword.
TEST_F(UserFunctionsTest, ANameNoCallReachesIsRefusedSayingWhy)
{
  const std::pair<std::string, std::string> cases[] = {  // the name, and why it is refused ("" for none)
      {"E", "E is a built-in name"},  // the constant e: E(2) is e followed by "("
      {"e", "e is a built-in name"},
      {"Pi", "Pi is a built-in name"},
      {"\xB6", "\xB6 is a built-in name"},
      {"X", "X is a built-in name"},
      {"n", "n is a built-in name"},
      {"random", "random is a built-in name"},
      {"MAXX", "MAXX is a built-in name"},
      {"SIN", "SIN is a built-in name"},
      {"jn", "jn is a built-in name"},
      {"If", "If is a built-in name"},
      {"N!", "N! is a built-in name"},
      {"Integral", "Integral is a built-in name"},
      {"forjtokstepmdo", "it reads as the for loop"},
      {"", "a name starts with a letter"},
      {"2F", "a name starts with a letter"},
      {"$F", "a name starts with a letter"},
      {"#1", "a name starts with a letter"},
      {".F", "a name starts with a letter"},
      {"?", "a name starts with a letter"},
      {"_F", "a name starts with a letter"},
      {"\xB5" "F", "a name starts with a letter"},
      {"A,B", "\",\" ends a name"},
      {"F=G", "\"=\" ends a name"},
      {"F*G", "\"*\" ends a name"},
      {"F-1", "\"-\" ends a name"},
      {"F^2", "\"^\" ends a name"},
      {"F\xB2", "\"\xB2\" ends a name"},
      {std::string(21, 'F'), "a name is read to 20 characters"},
      {std::string(20, 'F'), ""},
      {"EE", ""},
      {"E2", ""},
      {"EXPO", ""},
      {"SINE", ""},
      {"XX", ""},
      {"FF", ""},  // hexadecimal digits
      {"\xB6" "A", ""},
      {"F.G", ""},
      {"F$#", ""},
      {"F\xB5", ""},
      {"FOR", ""},
  };
  for (const auto& [name, why] : cases) {
    const std::string line = name + "(a)=a+1000";
    host.errors.clear();
    UserFunctions->Clear();
    EXPECT_EQ(UserFunctions->Add(line), why.empty()) << name;
    EXPECT_EQ(host.errors, why.empty() ? std::vector<std::string>{} : std::vector<std::string>{"Invalid function name " + line + ": " + why});
    EXPECT_EQ(CallReaches(name), why.empty()) << name;
  }
}

// Every name of a built-in, in either case, and every name of one or two characters with a character of
// any kind first or second: defined exactly when a call reaches it.
TEST_F(UserFunctionsTest, ADefinitionIsTakenExactlyWhereACallReachesItsName)
{
  std::vector<std::string> names;
  for (const TFunctionEntry& entry : FunctionTable()) {
    std::string name(entry.Name);
    if (!name.empty() && name.back() == '(')
      name.pop_back();
    names.push_back(name);
    for (char& c : name)
      c = static_cast<char>(ToUpperAscii(static_cast<unsigned char>(c)));
    names.push_back(name);
  }
  for (int c = 33; c < 256; ++c) {
    if (c == 127 || c == '(' || c == ')' || c == ';')  // the end marker; what ends the parts of a definition
      continue;
    names.push_back(std::string(1, char(c)));
    names.push_back(std::string(1, char(c)) + "F");
    names.push_back("F" + std::string(1, char(c)));
  }
  for (const std::string& name : names) {
    const TUserFunc entry(name + "(a)=a+1000");
    if (entry.Name != name + "(")
      continue;  // a "=" first
    EXPECT_EQ(entry.Valid, CallReaches(name)) << name << ": " << entry.NameRefusal;
    EXPECT_EQ(entry.Valid, entry.NameRefusal.empty()) << name;
  }
}

TEST_F(UserFunctionsTest, ARefusedNameLeavesTheOtherLinesOfAFileToLoad)
{
  UserFunctions->LoadFromFile(VEXAL_TEST_DATA_DIR "refused-names.FNC");
  EXPECT_EQ(host.errors, std::vector<std::string>{"Invalid function name E(a)=a*2 (line 2): E is a built-in name\n"
                                                  "Invalid function name sin(x)=x+1 (line 4): sin is a built-in name\n"
                                                  "Invalid functions F(,x)=x (line 5)"});
  EXPECT_EQ(UserFunctions->RefusedLines, (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(UserFunctions->GetCount(), 3);
  EXPECT_EQ(Value("SQ(3)+HALF(3)+G(1)"), 13.5L);
  EXPECT_EQ(Value("sin(0)"), 0);

  // The same lines as the page's rows: the same entries, reported to no one.
  const std::vector<std::string> lines = UserFunctions->Lines;
  host.errors.clear();
  UserFunctions->Clear();
  SetUserFunctions(lines);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(UserFunctions->GetCount(), 3);
  EXPECT_EQ(Value("SQ(3)+HALF(3)+G(1)"), 13.5L);
}

// A line that does not parse is left out; the lines after it are read on, so that what is kept of the file
// is what is defined.
TEST_F(UserFunctionsTest, LoadingReadsOnPastABadLine)
{
  EXPECT_TRUE(UserFunctions->LoadFromFile(VEXAL_TEST_DATA_DIR "third-line-invalid.FNC"));
  EXPECT_EQ(UserFunctions->GetCount(), 3);
  EXPECT_EQ(host.errors, std::vector<std::string>{"Invalid functions F(,x)=x (line 3)"});
  EXPECT_EQ(UserFunctions->Lines.size(), 4u);
  EXPECT_EQ(Value("HYP(3,4)+SQ(2)+G(1)"), 12);
}

TEST_F(UserFunctionsTest, LoadingReadsEveryLineEnd)
{
  UserFunctions->LoadFromFile(VEXAL_TEST_DATA_DIR "mixed-line-ends.FNC");
  EXPECT_EQ(UserFunctions->GetCount(), 4);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(UserFunctions->GetItem(0).Comment, "; my functions");
  EXPECT_EQ(Value("G(1)"), 4);
}

TEST_F(UserFunctionsTest, LoadingAMissingFileOrCancellingChangesNothing)
{
  Define({"F(x)=x"});
  UserFunctions->LoadFromFile(VEXAL_TEST_DATA_DIR "no-such-file.FNC");
  UserFunctions->LoadFromFile("");
  EXPECT_EQ(UserFunctions->GetCount(), 1);
  EXPECT_TRUE(host.errors.empty());

  host.chosenFile = VEXAL_TEST_DATA_DIR "mixed-line-ends.FNC";
  UserFunctions->LoadFromFile("");
  EXPECT_EQ(UserFunctions->GetCount(), 4);
  EXPECT_EQ(UserFunctions->FileName, host.chosenFile);
}

TEST_F(UserFunctionsTest, AFolderChosenAsTheFileSaysItCannotLoadAndKeepsTheFunctions)
{
  Define({"F(x)=x"});
  const std::string before = UserFunctions->FileName;
  const std::string folder = VEXAL_TEST_DATA_DIR;
  UserFunctions->LoadFromFile(folder);
  EXPECT_EQ(host.errors, std::vector<std::string>{"Cannot load " + folder + "!"});
  EXPECT_EQ(UserFunctions->GetCount(), 1);
  EXPECT_EQ(UserFunctions->FileName, before);
  EXPECT_EQ(Value("F(7)"), 7);
}

// A FIFO with no writer would keep the read waiting; a device could give bytes without end.
TEST_F(UserFunctionsTest, AFifoOrADeviceChosenAsTheFileIsRefusedWithoutWaiting)
{
  Define({"F(x)=x"});
  char folder[] = "/tmp/vexal-fifo-XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::string fifo = std::string(folder) + "/functions.FNC";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  alarm(30);
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    host.errors.clear();
    UserFunctions->LoadFromFile(path);
    EXPECT_EQ(host.errors, std::vector<std::string>{"Cannot load " + path + "!"});
  }
  alarm(0);
  ::unlink(fifo.c_str());
  ::rmdir(folder);
  EXPECT_EQ(UserFunctions->GetCount(), 1);
}

TEST_F(UserFunctionsTest, PopOnAnEmptyStack)
{
  EXPECT_EQ(UserFunctions->Pop(), 0);
  EXPECT_TRUE(UserFunctions->StackUnderflow);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Sets the stop flag after a number of pumps, or changes the list of user functions while a body runs.
class PumpingHost : public EngineHost {
public:
  int pumps = 0;
  int pumpsBeforeStop = -1;
  int pumpsBeforeClear = -1;
  void PumpMessages() override
  {
    ++pumps;
    if (pumps == pumpsBeforeStop)
      StopFlag = 1;
    if (pumps == pumpsBeforeClear)
      UserFunctions->Clear();
  }
  std::chrono::milliseconds PumpInterval() const override { return {}; }
};

class UserFunctionPumpTest : public EngineFixture {
protected:
  PumpingHost host;
  void SetUp() override
  {
    EngineFixture::SetUp();
    SetHost(&host);
  }
};

TEST_F(UserFunctionPumpTest, ARecursiveFunctionPumpsAndStopsWithTheUserBreak)
{
  ASSERT_TRUE(UserFunctions->Add("FIB(n)=if(n<<2)then(n)else(FIB(n-1)+FIB(n-2))"));
  EXPECT_EQ(Value("FIB(10)"), 55);
  EXPECT_GT(host.pumps, 100);

  host.pumps = 0;
  host.pumpsBeforeStop = 50;
  EXPECT_EQ(Error("1+FIB(25)"), ecUserBreak);
  EXPECT_EQ(host.pumps, 50);  // at once, not at the end of the recursion
  EXPECT_EQ(ErrorPos, 3);
  EXPECT_EQ(ErrorSpan, 7);
}

TEST_F(UserFunctionPumpTest, ACallKeepsItsBodyWhenTheListChangesMeanwhile)
{
  ASSERT_TRUE(UserFunctions->Add("G(a)=a*10"));
  ASSERT_TRUE(UserFunctions->Add("F(x)=G(x)+G(x)"));
  host.pumpsBeforeClear = 2;
  // The first inner call pumps and empties the list; it ends with its own body, and the second G( is
  // no longer known.
  EXPECT_EQ(Error("F(2)"), ecUserFunctionError);
  EXPECT_EQ(UserFuncErrorCode, ecSyntax);
  EXPECT_EQ(UserFuncErrorPos, 6);
}

}  // namespace
}  // namespace engine

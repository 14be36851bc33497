#include "engine/compiler/ExpressionCompiler.h"

#include "engine/builtins/BuiltinFunctions.h"
#include "engine/builtins/ConstructTable.h"
#include "engine/number/CharClasses.h"
#include "engine/state/EngineState.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/builtins/FunctionTable.h"
#include "engine/evaluator/KeptTrial.h"
#include "engine/evaluator/CutArgument.h"
#include "engine/evaluator/ListFunctions.h"
#include "engine/evaluator/NamedOperand.h"
#include "engine/compiler/ProgramBuilder.h"
#include "engine/state/ScannerPlace.h"
#include "engine/state/ScannerState.h"
#include "engine/evaluator/UserFunctions.h"
#include "engine/evaluator/UserVariables.h"
#include "engine/evaluator/Variables.h"
#include "engine/state/UserVariableList.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// User-function calls compiled one inside another, far below the evaluator's limit.
constexpr int MaxCompiledCalls = 32;

bool IsConstantCode(int code)
{
  return code == 28 || code == 29 || code == 30;  // the pilcrow, pi, e
}

bool IsCompiledFunction(const TFunctionEntry& entry)
{
  return (entry.ArgKind == akOne || entry.ArgKind == akTwo) && ConstructOfCode(entry.Code) == nullptr &&
         !IsListFunction(entry.Code);
}

// What a text compiled apart (the whole text, an argument of a user function, its body) shares with
// the texts around it.
struct TCompilation {
  TProgramBuilder& Builder;
  TCompiledProgram& Program;
  // The bodies of the user functions being compiled, the innermost last.
  std::vector<const TPreparedBody*> Calls;
  int Depth = 0;  // operand nesting
  // Where the whole text starts in the text under evaluation, less 1, where its min( and max( are
  // compiled (as Search, their answers given again); none where they are not.
  std::optional<int> SearchOffset;
  std::string Line;  // that text under evaluation
  int Aparts = 0;    // texts compiled apart, one inside another: the whole text is the first
};

// Walks a text with the evaluator's own scanner, step for step as the evaluator's grammar does,
// and emits the operations in the order the evaluator computes them. Each method returns false to
// decline.
class Compiler {
public:
  // parameters: the operands a body's placeholders 1, 2, ... stand for (none outside a body).
  Compiler(TCompilation& compilation, std::vector<TOperand> parameters)
      : compilation_(compilation), builder_(compilation.Builder), parameters_(std::move(parameters)),
        read_(parameters_.size(), false)
  {
  }

  // Whether the text read parameter k (0-based).
  bool ReadParameter(std::size_t k) const { return read_[k]; }

  bool Expression()
  {
    if (!Term())
      return false;
    while (ExprChar == '+' || ExprChar == '-') {
      const TOp op = ExprChar == '+' ? TOp::Add : TOp::Subtract;
      ReadChar();
      if (IsAddOp(ExprChar) || IsMulOp(ExprChar) || ExprChar == '^')
        return false;
      if (!Term() || !builder_.Binary(op))
        return false;
    }
    return !IsAddOp(ExprChar);  // the bit operators are not compiled
  }

  // The text from the scanner's start, as EvaluateApart evaluates it: one operand more on the stack.
  bool Apart(const std::string& text)
  {
    const ScannerState outer;
    ExprString = text;
    ExprStart = 1;
    ExprPos = 0;
    ArgListDepth = 0;
    ReadChar();
    const std::size_t depth = builder_.Depth();
    ++compilation_.Aparts;
    const bool compiled = Expression() && ExprChar == EndMarker && builder_.Depth() == depth + 1;
    --compilation_.Aparts;
    return compiled;
  }

private:
  bool Term()
  {
    const unsigned char first = ExprStart >= 1 && ExprStart <= static_cast<int>(ExprString->size())
                                    ? static_cast<unsigned char>(ExprString[ExprStart - 1])
                                    : 0;
    if (ExprPos == ExprStart && (first == '%' || first == '&' || first == '\\' || first == '^' ||
                                 first == '|' || first == chSquare || first == chCube))
      return false;
    bool negative = false;
    if (ExprChar == '+' || ExprChar == '-') {
      negative = ExprChar == '-';
      ReadChar();
      if (IsAddOp(ExprChar))
        return false;
    }
    if (!Factor() || (negative && !builder_.Unary(TOp::Negate)))
      return false;
    while (IsMulOp(ExprChar)) {
      const TOp op = ExprChar == '*' ? TOp::Multiply : ExprChar == '/' ? TOp::Divide : TOp::Percent;
      ReadChar();
      if (IsAddOp(ExprChar) || ExprChar == '^')
        return false;
      if (!Factor() || !builder_.Binary(op))
        return false;
    }
    return ExprChar == ')' || ExprChar == EndMarker || IsAddOp(ExprChar) || ArgListDepth > 0;
  }

  bool Factor()
  {
    if (++compilation_.Depth > MaxCompiledNesting)
      return false;
    const bool done = FactorBody();
    --compilation_.Depth;
    return done;
  }

  bool FactorBody()
  {
    bool negative = false;
    if (ExprChar == '+' || ExprChar == '-') {
      negative = ExprChar == '-';
      ReadChar();
      if (ExprChar == '+' || ExprChar == '-')
        return false;
    }
    const unsigned char c = ExprChar;
    if (c == '.' || IsDigit(c)) {
      if (!Number() || (negative && !builder_.Unary(TOp::Negate)) || !AfterOperand())
        return false;
    } else if (c == '(') {
      ReadChar();
      ExprStart = ExprPos;
      if (!Parenthesised())
        return false;
      ReadChar();
      if (negative && !builder_.Unary(TOp::Negate))
        return false;
    } else if (IsLetter(c) || c == chPilcrow) {
      if (!NamedOperand() || (negative && !builder_.Unary(TOp::Negate)) || !AfterOperand())
        return false;
    } else if (c >= 1 && c <= parameters_.size()) {
      builder_.Parameter(parameters_[c - 1]);
      read_[c - 1] = true;
      ReadChar();
      if ((negative && !builder_.Unary(TOp::Negate)) || !AfterOperand())
        return false;
    } else {
      return false;
    }
    return Postfix();
  }

  // The expression inside "(" ... ")": a "," in it ends no operand.
  bool Parenthesised()
  {
    const ArgumentListLevel inside(ArgumentListLevel::Parenthesis);
    return Expression() && ExprChar == ')';
  }

  bool Number()
  {
    Extended value = 0;
    ParseNumber(value);
    return !ErrorFlag && builder_.Constant(value);
  }

  bool NamedOperand()
  {
    const int nameStart = ExprPos;
    const TCollectedName collected = CollectName();
    const std::string_view name = collected.View();
    if (const TConstruct* construct = FindConstruct(name))
      return Construct(*construct);
    const TFunctionEntry* entry = FindFunctionEntry(name);
    if (entry == nullptr)
      return FindUserFunction(name) != nullptr ? UserFunctionCall(name) : UserVariable(nameStart);
    const int code = entry->Code;
    if (code >= fcFirstVariable && code <= fcLastVariable) {
      if (ExprChar == '=')
        return false;
      builder_.Variable(code - fcFirstVariable + 1);
      return true;
    }
    // Called at each point as the text evaluator calls it: the call also clears ErrorCode.
    if (IsConstantCode(code))
      return builder_.Call(code, 0, nullptr);
    if (const TConstruct* construct = ConstructOfCode(code))
      return Construct(*construct);
    return IsCompiledFunction(*entry) && Call(*entry);
  }

  // A construct compiles only as what the evaluation under way answers: its min( or max( (Search).
  bool Construct(const TConstruct& construct)
  {
    switch (construct.Program) {
    case TConstructProgram::None:
      return false;
    case TConstructProgram::MinimumSearch:
      return Search(false);
    case TConstructProgram::MaximumSearch:
      return Search(true);
    }
    return false;
  }

  // A named user variable read, where the list holds one of that name, or assigned.
  bool UserVariable(int nameStart)
  {
    if (ExprChar == '=')
      return Assignment(nameStart);
    const TUserVariable* variable = TypedUserVariable(nameStart);
    return variable != nullptr && builder_.NamedVariable(variable->Code);
  }

  // "name=expression)" as AssignUserVariable reads it: the name as typed, the expression up to the
  // ")" that must follow it, and its value as the operand. Only in the whole text of a search, which
  // stands in the text under evaluation as it is, and not in a user function's body.
  bool Assignment(int nameStart)
  {
    if (!compilation_.SearchOffset || compilation_.Aparts != 1 || !compilation_.Calls.empty())
      return false;
    std::string name(std::string_view(*ExprString).substr(static_cast<std::size_t>(nameStart - 1),
                                                          static_cast<std::size_t>(ExprPos - nameStart)));
    ReadChar();
    return Expression() && ExprChar == ')' && builder_.Assign(std::move(name));
  }

  bool Call(const TFunctionEntry& entry)
  {
    int arguments = 1;
    {
      const ArgumentListLevel list(ArgumentListLevel::List);
      ReadChar();
      if (!Expression())
        return false;
      if (ExprChar == ',') {
        if (entry.ArgKind != akTwo)
          return false;
        ReadChar();
        if (!Expression() || ExprChar == ',')
          return false;
        arguments = 2;
      }
      if (ExprChar != ')')
        return false;
    }
    ReadChar();
    return builder_.Call(entry.Code, arguments, arguments == 1 ? DirectBuiltinFunction(entry.Code) : nullptr);
  }

  // min( or max( in the whole text, where the evaluation under way holds its answer (its first
  // evaluation called it): the bounds "low,up," cut and compiled apart as ReadBounds evaluates them,
  // the function text passed over to the closing parenthesis, where a call leaves the scanner. Each
  // point takes the answer where it stands (the text evaluates the point where not).
  bool Search(bool isMax)
  {
    if (!compilation_.SearchOffset || compilation_.Aparts != 1 || !compilation_.Calls.empty())
      return false;
    const int offset = *compilation_.SearchOffset;
    {
      const ArgumentListLevel list(ArgumentListLevel::List);
      ReadChar();
      for (int bound = 0; bound < 2; ++bound) {
        int end = 0;
        std::string text;
        if (!CutArgument(end, text) || ExprChar != ',' || !Apart(text))
          return false;
        ReadChar();
      }
      int end = 0;
      TSearchCall call;
      if (!AnsweredSearch(compilation_.Line, ExprPos + offset, end, call) || end - offset <= ExprPos ||
          end - offset > static_cast<int>(ExprString->size()))
        return false;
      call.isMax = isMax;
      PlaceScanner(end - offset);
      if (ExprChar != ')' || !builder_.Search(call))
        return false;
    }
    ReadChar();
    return true;
  }

  // A call of a user function, as ExpandUserFunction makes it: each argument cut out and compiled
  // apart, then the body with the arguments standing in for its placeholders. A function that calls
  // itself, directly or through others, is left to the text evaluator.
  bool UserFunctionCall(std::string_view name)
  {
    const TUserFunc* found = FindUserFunction(name);
    if (found == nullptr || !found->PreparedBody())
      return false;
    const std::shared_ptr<const TPreparedBody> body = found->PreparedBody();
    std::vector<const TPreparedBody*>& calls = compilation_.Calls;
    if (calls.size() >= MaxCompiledCalls || std::find(calls.begin(), calls.end(), body.get()) != calls.end())
      return false;
    std::vector<TOperand> arguments;
    for (int k = 1; k <= body->ParamCount; ++k) {
      std::string text;
      if (!CutUserArgument(text) || (ExprChar == ')' && k < body->ParamCount) || !Apart(text))
        return false;
      arguments.push_back(builder_.Top());
    }
    if (ExprChar != ')')
      return false;
    calls.push_back(body.get());
    compilation_.Program.CallDepth = std::max(compilation_.Program.CallDepth, static_cast<int>(calls.size()));
    Compiler inner(compilation_, arguments);
    const bool compiled = inner.Apart(body->WorkBody);
    calls.pop_back();
    if (!compiled)
      return false;
    // The text evaluates every argument, and fails on one out of range, whether the body reads it or not.
    for (std::size_t k = 0; k < arguments.size(); ++k)
      if (!inner.ReadParameter(k))
        builder_.CheckUnread(arguments[k]);
    if (!builder_.EndUserCall(static_cast<std::size_t>(body->ParamCount)))
      return false;
    ReadChar();
    return true;
  }

  bool Postfix()
  {
    if (ExprChar == '^') {
      ReadChar();
      const unsigned char c = ExprChar;
      if (c == '%' || c == '&' || c == '\\' || c == '^' || c == '|' || IsPostfixSign(c) || IsMulOp(c))
        return false;
      if (!Factor())
        return false;
      int n = 0;
      if (builder_.TopIsConstant() && SmallWholeExponent(builder_.TopConstant(), n)) {
        // x^2 and the like: the constant exponent goes into the instruction.
        builder_.Pop();
        if (!builder_.WholePower(n))
          return false;
      } else if (!builder_.Binary(TOp::Power)) {
        return false;
      }
    }
    if (ExprChar == chSquare) {
      if (!builder_.Unary(TOp::Square))
        return false;
      ReadChar();
    }
    if (ExprChar == chRoot) {
      if (!builder_.Unary(TOp::Root))
        return false;
      ReadChar();
    }
    if (ExprChar == chCube) {
      if (!builder_.Unary(TOp::Cube))
        return false;
      ReadChar();
    }
    return true;
  }

  // The characters the evaluator lets follow an operand.
  static bool AfterOperand()
  {
    const unsigned char c = ExprChar;
    return IsAddOp(c) || IsMulOp(c) || c == ')' || c == ',' || c == '^' || c == EndMarker || IsPostfixSign(c);
  }

  TCompilation& compilation_;
  TProgramBuilder& builder_;
  std::vector<TOperand> parameters_;
  std::vector<bool> read_;  // of each parameter
};

// Whether the program's assignments keep it from the text's meaning, made as they are at the run's
// end: where it reads a named user variable it also assigns (its reads take the values at the start
// of a run), or takes a search's answer (from the inputs as they stood before the assignments).
bool AssignmentsDeclined(const TCompiledProgram& program)
{
  if (program.Assignments.empty())
    return false;
  if (!program.Searches.empty())
    return true;
  for (const std::string& name : program.Assignments) {
    const TUserVariable* assigned = UserVariables->Find(std::string_view(name).substr(0, TUserVariables::MaxNameLength));
    if (assigned != nullptr && std::find(program.Named.begin(), program.Named.end(), assigned->Code) != program.Named.end())
      return true;
  }
  return false;
}

}  // namespace

bool CompileExpression(const std::string& stripped, TCompiledProgram& program, std::optional<int> searchOffset)
{
  program = {};
  if (stripped.empty() || NumberBase != nbDecimal)
    return false;
  const TKeptTrial errors;  // number literals and constants may record errors
  TProgramBuilder builder(program);
  TCompilation compilation{builder, program, {}, 0, searchOffset, searchOffset ? *ExprString : std::string(), 0};
  Compiler compiler(compilation, {});
  const bool compiled = compiler.Apart(stripped) && builder.Finish() && !ErrorFlag && !AssignmentsDeclined(program);
  if (!compiled)
    program = {};
  return compiled;
}

}  // namespace engine

#include "tests/engine/fuzz/SearchMemoryFuzzTarget.h"

#include "tests/engine/SearchMemoryTrace.h"
#include "tests/support/FuzzCheck.h"

#include <cstdio>
#include <utility>

namespace fuzz {

namespace {

// The bytes read one choice at a time; past their end every choice is the first.
class TChoices {
public:
  TChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  int Of(int count) { return at_ < size_ ? data_[at_++] % count : 0; }

private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A text from the choices. A construct that repeats its text (a search, an integral, a solve, a loop,
// a user function that searches) may stand inside one other such: deeper, each would multiply the
// calculations of a search run anew at every probe. Searches keep narrow brackets.
class TNestWriter {
public:
  explicit TNestWriter(TChoices& choices) : choices_(choices) {}

  // A search, or another construct that repeats its text, with more beside it.
  std::string Text()
  {
    std::string text = choices_.Of(3) == 2 ? Construct(0) : Search(0);
    if (choices_.Of(2) != 0)
      text += "+" + Term(0);
    return text;
  }

  // One to three terms: what a term writes, the next reads.
  std::string Expression(int repeating)
  {
    static const char* const operators[] = {"+", "-", "*", "+", "/"};
    std::string text = Term(repeating);
    for (int more = choices_.Of(3); more > 0; --more)
      text += operators[choices_.Of(5)] + Term(repeating);
    return text;
  }

private:
  // Writes and repeats are frequent: the memory may answer only a search whose run wrote nothing, and
  // a write shows where a construct repeating the search reads what its text wrote.
  std::string Term(int repeating)
  {
    const bool mayRepeat = repeating < 2 && constructs_ < 4;
    switch (choices_.Of(10)) {
    case 1:
    case 2:
      if (mayRepeat)
        return Search(repeating);
      break;
    case 3:
      if (mayRepeat)
        return Construct(repeating);
      break;
    case 4:
    case 5:
      return Assignment(repeating);
    case 6:
      return Call(repeating, mayRepeat);
    case 7:
      return "abs(" + Expression(repeating) + ")";
    case 8:
      if (mayRepeat)
        return Framed(repeating);
      break;
    default:
      break;
    }
    return Atom();
  }

  // A search whose function has a shape in its x: over a level stretch a search looks at every scale,
  // thousands of calculations of the text.
  std::string Search(int repeating)
  {
    static const char* const brackets[] = {"-1,1", "0,0.5", "-2,2", "x-1,x+1", "-0.5,y", "0.25,0.3"};
    static const char* const shapes[] = {"(x-0.3)^2", "abs(x-0.2)", "x", "x^3"};
    ++constructs_;
    const bool isMax = choices_.Of(2) == 1;
    const std::string bracket = brackets[choices_.Of(6)];
    const std::string shape = shapes[choices_.Of(4)];
    return (isMax ? "max(" : "min(") + bracket + "," + (isMax ? "-" : "") + shape + "+" + Expression(repeating + 1) +
           ")";
  }

  std::string Construct(int repeating)
  {
    ++constructs_;
    switch (choices_.Of(3)) {
    case 0:
      return "integral(0,1," + Expression(repeating + 1) + ")";
    case 1:
      return "solve(0,2," + Expression(repeating + 1) + "-x)";
    default:
      return "forJtoKstepMdo(" + Expression(repeating + 1) + ")";
    }
  }

  std::string Assignment(int repeating)
  {
    static const char* const names[] = {"t", "cnt", "s", "y", "k", "n"};
    if (choices_.Of(3) == 0)
      return choices_.Of(2) == 0 ? "(n=n+1)" : "(cnt=cnt+1)";
    const std::string name = !framed_.empty() && choices_.Of(2) == 0 ? framed_ : names[choices_.Of(6)];
    return "(" + name + "=" + Expression(repeating) + ")";
  }

  // A name set to the same value at each call, a search or construct whose text may write it, and a
  // read of it after: a search answered from memory in place of a run that wrote it reads the old value.
  std::string Framed(int repeating)
  {
    static const char* const names[] = {"t", "cnt", "y", "k", "n", "s"};
    static const char* const values[] = {"5", "0.5", "0", "j"};
    const std::string name = names[choices_.Of(6)];
    const std::string set = "(" + name + "=" + values[choices_.Of(4)] + ")*0+";
    const std::string outer = std::exchange(framed_, name);
    std::string repeated;
    if (choices_.Of(3) == 0) {
      repeated = Construct(repeating);
    } else {
      // Its own bracket, fixed: the same inputs at each call, so the memory may answer it.
      static const char* const brackets[] = {"-1,1", "0,0.5", "-2,2", "0.25,0.3"};
      ++constructs_;
      const bool isMax = choices_.Of(2) == 1;
      const std::string write = "(" + name + "=" + Atom() + ")*0";
      repeated = (isMax ? "max(" : "min(") + std::string(brackets[choices_.Of(4)]) + "," + write +
                 (isMax ? "-" : "+") + "abs(x-0.3)+" + Expression(repeating + 1) + ")";
    }
    framed_ = outer;
    return set + repeated + "+" + name;
  }

  std::string Call(int repeating, bool mayRepeat)
  {
    static const char* const plain[] = {"GT(", "CT(", "RY(", "PR("};
    static const char* const searching[] = {"HS(", "HW(", "HN("};
    if (mayRepeat && choices_.Of(3) == 0) {
      ++constructs_;
      // HN searches a search: two deep, it stands only where nothing repeats it.
      const int called = choices_.Of(repeating == 0 ? 3 : 2);
      return searching[called] + Expression(repeating + (called == 2 ? 2 : 1)) + ")";
    }
    return plain[choices_.Of(4)] + Expression(repeating) + ")";
  }

  std::string Atom()
  {
    static const char* const atoms[] = {"x", "y", "t", "n", "k", "?", "minx", "random", "0.3", "2", "0.5", "j", "cnt", "s"};
    return atoms[choices_.Of(14)];
  }

  TChoices& choices_;
  int constructs_ = 0;
  std::string framed_;  // the name the framing text reads after its search: a write inside often hits it
};

}  // namespace

std::string NestedSearchText(const std::uint8_t* data, std::size_t size)
{
  TChoices choices(data, size);
  return TNestWriter(choices).Text();
}

bool SearchMemoryTarget(const std::uint8_t* data, std::size_t size)
{
  using namespace engine::search_memory;
  // Steps enough for a search inside a search (each looks at the scales near 0 and its ends) and more
  // beside; a text run anew that takes more (a search inside one over a level stretch, which looks at
  // every scale) is stopped and not compared.
  constexpr std::uint64_t Steps = 300000;
  const std::string text = NestedSearchText(data, size);
  const std::string searched = CalculatedTrace(text, NestsStartState(), false, 2, Steps);
  if (TraceStopped(searched))
    return false;
  const std::string recalled = CalculatedTrace(text, NestsStartState(), true, 2, Steps);
  if (recalled != searched)
    std::fprintf(stderr, "%s\nfrom memory:\n%s\nsearched:\n%s\n", text.c_str(), recalled.c_str(), searched.c_str());
  testsupport::Require(recalled == searched, "a text leaves the same with the searches' memory as without");
  return true;
}

}  // namespace fuzz

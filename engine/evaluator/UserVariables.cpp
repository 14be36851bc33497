/*
 * Keeps the named user variables of one context, each with a numeric code that Set hands out in
 * rising order from FirstCode and that only Clear restarts. Lookups compare names without regard
 * to ASCII case, and the free functions at the end count each change in StateWrites before passing
 * it to the current context's list.
 */
#include "engine/evaluator/UserVariables.h"

#include "engine/number/CharClasses.h"
#include "engine/state/EngineState.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

bool SameName(std::string_view a, std::string_view b)
{
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ToUpperAscii(static_cast<unsigned char>(x)) == ToUpperAscii(static_cast<unsigned char>(y));
         });
}

}  // namespace

int TUserVariables::Set(std::string_view name, Extended value)
{
  // A name is cut to MaxNameLength before the lookup, so two names that differ only past that
  // length share one entry.
  name = name.substr(0, MaxNameLength);
  if (TUserVariable* entry = FindMutable(name)) {
    // The value and spelling are replaced but the code stays, so holders of the code keep finding
    // the variable.
    entry->Name = std::string(name);  // spelled as given now
    entry->Value = value;
    return entry->Code;
  }
  // New entries go to the front, and a code freed by Remove is never handed out again.
  items_.insert(items_.begin(), TUserVariable{std::string(name), nextCode_, value});
  return nextCode_++;
}

bool TUserVariables::Remove(int code)
{
  return std::erase_if(items_, [code](const TUserVariable& v) { return v.Code == code; }) > 0;
}

void TUserVariables::Clear()
{
  items_.clear();
  nextCode_ = FirstCode;
}

const TUserVariable* TUserVariables::Find(std::string_view name) const
{
  const auto it = std::find_if(items_.begin(), items_.end(), [name](const TUserVariable& v) { return SameName(v.Name, name); });
  return it == items_.end() ? nullptr : &*it;
}

TUserVariable* TUserVariables::FindMutable(std::string_view name)
{
  // The const_cast is sound here because this object is itself non-const.
  return const_cast<TUserVariable*>(std::as_const(*this).Find(name));
}

const TUserVariable* TUserVariables::ByCode(int code) const
{
  const auto it = std::find_if(items_.begin(), items_.end(), [code](const TUserVariable& v) { return v.Code == code; });
  return it == items_.end() ? nullptr : &*it;
}

int SetUserVariable(std::string_view name, Extended value)
{
  ++StateWrites;
  return UserVariables->Set(name, value);
}

bool RemoveUserVariable(int code)
{
  ++StateWrites;
  return UserVariables->Remove(code);
}

void ClearUserVariables()
{
  ++StateWrites;
  UserVariables->Clear();
}

}  // namespace engine

#pragma once
// Names beside a file that a start must remove, being what interrupted saves of it leave, and names that
// only look like them and must stay.

#include <QString>
#include <QStringList>

namespace testsupport {

// The random part at its least, at its most (the largest 32-bit number in base 36) and between.
inline QStringList LeftoversOf(const QString& name)
{
  return {name + QStringLiteral(".0.tmp"), name + QStringLiteral(".1z141z3.tmp"), name + QStringLiteral(".k3j9.tmp")};
}

// Another end or none, a random part of another alphabet or length, past 32 bits or with a leading zero,
// a longer or a differently lettered name.
inline QStringList LookAlikesOf(const QString& name)
{
  QStringList names;
  for (const char* end : {".tmp", "..tmp", ".abc.tmp.bak", ".abc.TMP", ".abc.tmp~", ".abc", ".ABC.tmp", ".a-b.tmp",
                          ". abc.tmp", ".+1.tmp", ".-1.tmp", ".01.tmp", ".1z141z4.tmp", ".12345678.tmp", ".ab_c.tmp"})
    names << name + QString::fromLatin1(end);
  names << QStringLiteral("x") + name + QStringLiteral(".abc.tmp") << name.toLower() + QStringLiteral(".abc.tmp")
        << name.toUpper() + QStringLiteral(".abc.tmp");
  names.removeAll(name + QStringLiteral(".abc.tmp"));  // a name all in one case is its own lower or upper case
  return names;
}

}  // namespace testsupport

#pragma once
// A small stand-in for the system registry: keys are the sections of an INI file, named values its
// entries. Only reading; a key that is absent stays absent (opening never creates it).

#include <QString>
#include <memory>

namespace platform {

class TIniFile;

class TRegistry {
 public:
  explicit TRegistry(const QString& fileName);
  ~TRegistry();

  // The machine's keys: "Registry.INI" in the program folder (the file the grid keeps its keys in).
  static QString MachineFileName();

  // Opens key for reading; false, and no key open, when it does not exist.
  bool OpenKeyReadOnly(const QString& key);
  bool HasOpenKey() const { return !key_.isEmpty(); }
  // The named value of the open key; empty when it or the key is absent.
  QString ReadString(const QString& name) const;

 private:
  std::unique_ptr<TIniFile> file_;
  QString key_;
};

}  // namespace platform

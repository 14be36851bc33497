/*
 * Reads values from an INI file through a key opened beforehand; reads give empty while no key is
 * open.
 */
#include "platform/Registry.h"

#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"

namespace platform {

TRegistry::TRegistry(const QString& fileName) : file_(std::make_unique<TIniFile>(fileName)) {}

TRegistry::~TRegistry() = default;

QString TRegistry::MachineFileName() { return ProgramFolder() + QStringLiteral("Registry.INI"); }

bool TRegistry::OpenKeyReadOnly(const QString& key)
{
  // Cleared first, so a failed open also closes the key held before.
  key_.clear();
  if (key.isEmpty() || !file_->SectionExists(key)) return false;
  key_ = key;
  return true;
}

QString TRegistry::ReadString(const QString& name) const
{
  if (key_.isEmpty()) return {};
  return file_->ReadString(key_, name, QString());
}

}  // namespace platform

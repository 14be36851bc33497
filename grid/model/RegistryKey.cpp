/*
 * Emulates registry keys over an INI file: a key is an INI section named by its root's name plus
 * its backslash path, and a value is an entry whose text starts with a tag giving its type.
 * OpenRegistryPath resolves the path text, finds the section or creates it when asked, and hands
 * the open file and the section name to a TtsRegistryKey, which owns the file from then on.
 * Strings are stored tagged, escaped and quoted, and binary data as tagged hex digits, two per
 * byte. DataType reads the tag back, and each typed read throws ERegistryException when the tag
 * doesn't match. All text crosses to and from the INI file as Latin-1.
 */
#include "grid/model/RegistryKey.h"

#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"

namespace grid {

namespace {

// DataType tests for these tags at position 0, and the readers step past them by sizeof minus 1,
// so each tag's text and those offsets must agree.
constexpr char kStringTag[] = "sz:";
constexpr char kBinaryTag[] = "hex:";
// Indexed by a nibble: byte 60 gives '3' and then 'C'.
constexpr char kHexDigits[] = "0123456789ABCDEF";

QString FromLatin1Text(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// Characters beyond Latin-1 do not survive toLatin1, so only Latin-1 text round-trips through the
// file.
std::string Bytes(const QString& text)
{
  const QByteArray bytes = text.toLatin1();
  return {bytes.constData(), std::size_t(bytes.size())};
}

// The default value of a key has the empty name.
QString IniKey(const std::string& name) { return name.empty() ? QStringLiteral("@") : FromLatin1Text(name); }

// Refuses names the INI line can't hold as a key: '=' or a line break anywhere, a first character
// '[', ';', '#', '@' or a blank, or a blank at the end. The empty name passes because IniKey maps
// it to "@".
bool Writable(const std::string& name)
{
  if (name.find_first_of("=\r\n") != std::string::npos)
    return false;
  if (name.empty())
    return true;
  const char first = name.front();
  return first != '[' && first != ';' && first != '#' && first != '@' && first != ' ' && first != '\t' &&
         name.back() != ' ' && name.back() != '\t';
}

// A string value: tagged, line breaks and backslashes escaped, quoted so that blanks at either end stay.
std::string EncodeString(const std::string& value)
{
  // Example: x, CR, y becomes "sz:x\ry" inside quotes, with a literal backslash and r.
  std::string text = "\"";
  text += kStringTag;
  for (char c : value) {
    if (c == '\\')
      text += "\\\\";
    else if (c == '\r')
      text += "\\r";
    else if (c == '\n')
      text += "\\n";
    else
      text.push_back(c);
  }
  text.push_back('"');
  return text;
}

std::string DecodeString(const std::string& text)
{
  std::string value;
  // Starts right after the tag. A backslash takes the next character: 'r' gives CR, 'n' gives LF,
  // and any other character, a second backslash included, stands for itself. A lone backslash at
  // the very end is kept.
  for (std::size_t i = sizeof kStringTag - 1; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      value.push_back(text[i]);
      continue;
    }
    const char next = text[++i];
    value.push_back(next == 'r' ? '\r' : next == 'n' ? '\n' : next);
  }
  return value;
}

int HexValue(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

bool IsBinaryText(const std::string& text)
{
  // Binary text is the tag followed by an even count of hex digits in either case, so "hex:" alone
  // is an empty value. The prefix test runs first, so the size subtraction never sees text shorter
  // than the tag.
  if (text.rfind(kBinaryTag, 0) != 0 || (text.size() - (sizeof kBinaryTag - 1)) % 2 != 0)
    return false;
  for (std::size_t i = sizeof kBinaryTag - 1; i < text.size(); ++i) {
    if (HexValue(text[i]) < 0)
      return false;
  }
  return true;
}

// The section of a key: the root's name and the path from its backslash, without a final one.
std::string SectionOf(const TtsRegistryPath& path)
{
  // Example: KeyPath "Software\X\" becomes "\Software\X", and the section is the root's name
  // followed by it. An empty path or "\" gives the root's name alone.
  std::string keyPath = path.KeyPath;
  if (keyPath.empty() || keyPath.front() != '\\')
    keyPath.insert(keyPath.begin(), '\\');
  while (keyPath.size() > 1 && keyPath.back() == '\\')
    keyPath.pop_back();
  return RegistryRootName(path.Root) + (keyPath == "\\" ? std::string() : keyPath);
}

bool KeyExists(const platform::TIniFile& file, const std::string& section)
{
  // A section with no backslash is a bare root. Otherwise the key exists when its own section
  // does, or when any section starts with its path plus a backslash, compared ignoring case.
  if (section.find('\\') == std::string::npos || file.SectionExists(FromLatin1Text(section)))
    return true;  // a root is always there
  const QString prefix = FromLatin1Text(section + "\\");
  for (const QString& name : file.ReadSections()) {
    if (name.startsWith(prefix, Qt::CaseInsensitive))
      return true;  // a key exists while keys beneath it do
  }
  return false;
}

}  // namespace

TtsRegistryKey::TtsRegistryKey(std::unique_ptr<platform::TIniFile> file, std::string section)
    : file_(std::move(file)), section_(std::move(section))
{
}

TtsRegistryKey::~TtsRegistryKey() = default;

std::string TtsRegistryKey::RawValue(const std::string& name) const
{
  return Bytes(file_->ReadString(FromLatin1Text(section_), IniKey(name), QString()));
}

TtsRegDataType TtsRegistryKey::DataType(const std::string& name) const
{
  // A missing entry and text that is neither tagged string nor valid hex both give rdUnknown, so
  // both typed reads reject them.
  if (!file_->ValueExists(FromLatin1Text(section_), IniKey(name)))
    return rdUnknown;
  const std::string text = RawValue(name);
  if (text.rfind(kStringTag, 0) == 0)
    return rdString;
  return IsBinaryText(text) ? rdBinary : rdUnknown;
}

bool TtsRegistryKey::ValueExists(const std::string& name) const
{
  return file_->ValueExists(FromLatin1Text(section_), IniKey(name));
}

std::string TtsRegistryKey::ReadString(const std::string& name) const
{
  if (DataType(name) != rdString)
    throw ERegistryException("Invalid data type for '" + name + "'");
  return DecodeString(RawValue(name));
}

std::vector<std::uint8_t> TtsRegistryKey::ReadBinary(const std::string& name) const
{
  if (DataType(name) != rdBinary)
    throw ERegistryException("Invalid data type for '" + name + "'");
  const std::string text = RawValue(name);
  std::vector<std::uint8_t> bytes;
  // DataType has already checked the text, so every HexValue here lies between 0 and 15.
  for (std::size_t i = sizeof kBinaryTag - 1; i + 1 < text.size(); i += 2)
    bytes.push_back(std::uint8_t(HexValue(text[i]) * 16 + HexValue(text[i + 1])));
  return bytes;
}

void TtsRegistryKey::WriteRaw(const std::string& name, const std::string& text)
{
  // The name is checked before anything is written, so a refused name throws and leaves the file
  // untouched.
  if (!Writable(name))
    throw ERegistryException("Failed to set data for '" + name + "'");
  file_->WriteString(FromLatin1Text(section_), IniKey(name), FromLatin1Text(text));
}

void TtsRegistryKey::WriteString(const std::string& name, const std::string& value)
{
  WriteRaw(name, EncodeString(value));
}

void TtsRegistryKey::WriteBinary(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
  std::string text = kBinaryTag;
  // High nibble first: bytes {1, 255} give "hex:01FF".
  for (std::uint8_t byte : bytes) {
    text.push_back(kHexDigits[byte >> 4]);
    text.push_back(kHexDigits[byte & 15]);
  }
  WriteRaw(name, text);
}

std::string RegistryFileName() { return Bytes(platform::ProgramFolder() + QStringLiteral("Registry.INI")); }

std::unique_ptr<TtsRegistryKey> OpenRegistryPath(const std::string& text, bool create, const std::string& fileName)
{
  const std::string section = SectionOf(ResolveRegistryPath(text));
  // The section becomes an INI header, which cannot hold brackets or line breaks.
  if (section.find_first_of("[]\r\n") != std::string::npos)
    return nullptr;  // no section can hold that name
  try {
    auto file = std::make_unique<platform::TIniFile>(FromLatin1Text(fileName));
    // A missing key fails unless create is set, in which case its section is made. The file is
    // then moved into the key, which keeps it for its lifetime.
    if (!KeyExists(*file, section)) {
      if (!create)
        return nullptr;
      file->CreateSection(FromLatin1Text(section));
    }
    return std::make_unique<TtsRegistryKey>(std::move(file), section);
  } catch (const platform::Exception&) {
    // A platform::Exception from opening or creating is turned into a null result instead of
    // propagating.
    return nullptr;  // the file can't be read or written
  }
}

}  // namespace grid

#include "platform/AtomicFile.h"
#include "platform/Exceptions.h"
#include "platform/FileReadScope.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "tests/support/ScratchFile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Writes the file in place, as another program would, without going through the writer.
void Overwrite(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Many readers of a settings file inside a scope: the file is read from the disk once, parsed once (the
// lines' text shared), and a write in the scope is what the readers after it read.
TEST(FileReadScope, ReadersInAScopeReadTheFileOnceAndTheirOwnWrites)
{
  const QString path = testsupport::ScratchFile("scoped.INI", "[Calc]\r\nDigits=12\r\n");
  const int before = DiskReads(path);
  const TFileReadScope scope;
  const TIniFile first(path);
  const TIniFile second(path);
  EXPECT_EQ(second.ReadInteger(QStringLiteral("Calc"), QStringLiteral("Digits"), 0), 12);
  EXPECT_EQ(ReadFileBytes(path), QByteArray("[Calc]\r\nDigits=12\r\n"));
  EXPECT_EQ(DiskReads(path) - before, 1);

  TIniFile writer(path);
  writer.WriteInteger(QStringLiteral("Calc"), QStringLiteral("Digits"), 7);
  EXPECT_EQ(TIniFile(path).ReadInteger(QStringLiteral("Calc"), QStringLiteral("Digits"), 0), 7);
  EXPECT_EQ(DiskReads(path) - before, 1);

  {
    const TFileReadScope joined;  // a scope inside another joins it
    EXPECT_EQ(TIniFile(path).ReadInteger(QStringLiteral("Calc"), QStringLiteral("Digits"), 0), 7);
    EXPECT_EQ(DiskReads(path) - before, 1);
  }
  EXPECT_EQ(TIniFile(path).ReadInteger(QStringLiteral("Calc"), QStringLiteral("Digits"), 0), 7);
  EXPECT_EQ(DiskReads(path) - before, 1);
}

// Outside a scope every reader reads the file as it is now, a change by another program included.
TEST(FileReadScope, WithoutAScopeEveryReaderReadsTheFileAnew)
{
  const QString path = testsupport::ScratchFile("unscoped.INI", "[Calc]\r\nDigits=12\r\n");
  const int before = DiskReads(path);
  {
    const TFileReadScope scope;
    EXPECT_EQ(TIniFile(path).ReadInteger(QStringLiteral("Calc"), QStringLiteral("Digits"), 0), 12);
  }
  Overwrite(path, "[Calc]\r\nDigits=10\r\n");
  EXPECT_EQ(TIniFile(path).ReadInteger(QStringLiteral("Calc"), QStringLiteral("Digits"), 0), 10);
  WriteFileAtomic(path, "[Calc]\r\nDigits=11\r\n");
  EXPECT_EQ(TIniFile(path).ReadInteger(QStringLiteral("Calc"), QStringLiteral("Digits"), 0), 11);
  EXPECT_EQ(DiskReads(path) - before, 3);
}

// Outside a scope the file is still read by every reader, but what a kind of reader makes of it is made
// again only when its bytes changed.
TEST(FileReadScope, WithoutAScopeTheSameBytesAreMadeOnce)
{
  struct TMade {
    QByteArray Bytes;
  };
  int makes = 0;
  const std::function<TMade(const QByteArray&)> make = [&makes](const QByteArray& bytes) {
    ++makes;
    return TMade{bytes};
  };
  const QString path = testsupport::ScratchFile("made.INI", "[Calc]\r\n");
  const int before = DiskReads(path);
  EXPECT_EQ(MadeFromFile<TMade>(path, make).Bytes, QByteArray("[Calc]\r\n"));
  EXPECT_EQ(MadeFromFile<TMade>(path, make).Bytes, QByteArray("[Calc]\r\n"));
  EXPECT_EQ(makes, 1);
  Overwrite(path, "[Print]\r\n");
  EXPECT_EQ(MadeFromFile<TMade>(path, make).Bytes, QByteArray("[Print]\r\n"));
  EXPECT_EQ(makes, 2);
  EXPECT_EQ(DiskReads(path) - before, 3);
}

// A file that can't be read is not kept: the next reader tries again and sees it once it is there.
TEST(FileReadScope, AFailedReadIsNotKept)
{
  const QString path = testsupport::ScratchPath("later.INI");
  QFile::remove(path);
  const int before = DiskReads(path);
  const TFileReadScope scope;
  EXPECT_THROW(ReadFileBytes(path), EFileError);
  Overwrite(path, "[Calc]\r\nDigits=9\r\n");
  EXPECT_EQ(TIniFile(path).ReadInteger(QStringLiteral("Calc"), QStringLiteral("Digits"), 0), 9);
  EXPECT_EQ(DiskReads(path) - before, 1);
}

}  // namespace
}  // namespace platform

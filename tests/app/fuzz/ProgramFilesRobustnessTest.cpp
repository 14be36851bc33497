// The main window started on damaged program files: it opens with what it can read, every setting
// within its range, and closes without losing what it read.
#include "tests/app/MainWindowFixture.h"

#include "app/HistoryFile.h"
#include "platform/TextFile.h"

#include <QFile>

namespace app::testing {
namespace {

// Writes the bytes exactly as given, embedded NULs included, and replaces anything already in the
// file, because the length comes from size() rather than from a terminator.
void WriteBytes(const QString& path, const std::string& bytes)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes.data(), qsizetype(bytes.size()));
}

TEST_F(MainWindowTest, DamagedProgramFilesOpenWithEverySettingInRange)
{
  // One 100000-character run, reused as an oversized title, history line and trailing constant.
  const std::string huge(100000, '7');
  // Each case damages the settings differently: integers at the 32-bit limits and a hex word, then
  // bare CR line ends with words that are not numbers, then text built with an explicit length of
  // 42 so the embedded NULs do not cut the string short.
  const std::string settings[] = {
      "[Calc Settings]\r\nNotation=2147483647\r\nDigits=-2147483648\r\nPrecison=2147483647\r\nAngle=$FFFFFFFF\r\n"
      "[Graphics]\r\nPlot Type=-1\r\nStepX0=2000000000\r\nStepY0=-5\r\nTitle=" + huge + "\r\n"
      "[Calc]\r\nLeft=2147483647\r\nTop=-2147483648\r\n",
      "[Calc Settings]\rNotation=NaN\rDigits=1E99999\rPrecison=-0\rAngle=0x\r[Graphics]\rPlot Type=INF\r",
      std::string("[Calc Settings\0]\r\nDigits=\0\r\n\x1a[Calc]\nLeft=-0\n", 42),
  };
  // Paired by index with the settings: a count far above the lines given, a negative count, and a
  // NUL line plus an oversized line with no final line end.
  const std::string histories[] = {"2000000000\r\n1+2\r\n", "-5\r\nx\r\n", std::string("2\r\n\0\r\n") + huge + "\r\n1\r\n3"};
  for (std::size_t i = 0; i < std::size(settings); ++i) {
    SCOPED_TRACE(i);
    WriteBytes(File("Vexal.INI"), settings[i]);
    WriteBytes(File("Vexal.HST"), histories[i]);
    WriteBytes(File("Vexal.CON"), std::string("pi=3.14\r\n\0\r\n", 12) + huge);
    Open(false);
    // The notation must land in 0..3 whether the file gave 2147483647 or NaN.
    EXPECT_GE(window->rgNotation->ItemIndex(), 0);
    EXPECT_LE(window->rgNotation->ItemIndex(), 3);
    EXPECT_GE(window->DisplayDigits, 0);
    EXPECT_LE(window->DisplayDigits, 22);
    EXPECT_EQ(window->Constants().lbConst->count(), 3);
    for (int e = 0; e < window->cbHistory->count(); ++e)
      EXPECT_LE(window->cbHistory->itemText(e).size(), MaxHistoryLine);
    // The combo's contents are copied out before the window is destroyed, to be compared with the
    // file afterwards.
    const QStringList history = [&] {
      QStringList items;
      for (int e = 0; e < window->cbHistory->count(); ++e)
        items << window->cbHistory->itemText(e);
      return items;
    }();
    // The window is destroyed before the history file is read, so whatever closing and destruction
    // wrote is already on disk.
    Close();
    window.reset();
    // What was read is what is written back.
    EXPECT_EQ(ReadHistoryFile(File("Vexal.HST")).Expressions, history);
  }
}

}  // namespace
}  // namespace app::testing

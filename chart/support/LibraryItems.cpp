/*
 * Keeps the chart library's small shared lookups. A bounds-checked index reads the export
 * extension table, and a name table maps cursors both ways by linear search. A hand cursor is
 * built pixel by pixel from a character grid and registered with the platform. A map of class
 * pictures lives in one function-local static and is filled through Add and read by
 * LoadClassImage, which walks a class chain from most to least specific. Unique component names
 * come from counting up from 1 until a predicate accepts one.
 */
#include "chart/support/LibraryItems.h"

#include "platform/Bitmap.h"

#include <utility>

namespace chart {

QString ExportExtension(int index)
{
  // Checked before indexing so any negative or too-large index gives an empty string instead of
  // reading outside the four entries; 3 gives "TEE", 4 gives "".
  if (index < 0 || index >= int(kExportExtensions.size()))
    return {};
  return QString::fromLatin1(kExportExtensions[std::size_t(index)]);
}

namespace {
// A pointing hand, 16 x 16: '#' black, '.' white, ' ' transparent; the hot spot is the finger tip.
constexpr const char* kHandRows[16] = {
    "     ##         ", "    #..#        ", "    #..#        ", "    #..#        ",
    "    #..###      ", "    #..#..###   ", "    #..#..#..## ", " ## #..#..#..#.#",
    "#..##........#.#", "#...#..........#", " #.............#", "  #............#",
    "  #...........# ", "   #..........# ", "    #........#  ", "    ##########  "};

QImage HandPicture()
{
  // ARGB32 so the transparent fill keeps an alpha channel; only '#' and '.' cells are painted, so
  // spaces stay transparent.
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const char c = kHandRows[y][x];
      if (c == '#')
        image.setPixel(x, y, 0xFF000000);
      else if (c == '.')
        image.setPixel(x, y, 0xFFFFFFFF);
    }
  return image;
}

// Both lookups below scan this table front to back, so with a duplicate name or number the first
// entry wins; the last pair lets the library's own hand cursor round-trip by name like the
// platform ones.
const std::pair<platform::TCursor, const char*> kCursorNames[] = {
    {platform::crDefault, "crDefault"},     {platform::crNone, "crNone"},         {platform::crArrow, "crArrow"},
    {platform::crCross, "crCross"},         {platform::crIBeam, "crIBeam"},       {platform::crSizeNESW, "crSizeNESW"},
    {platform::crSizeNS, "crSizeNS"},       {platform::crSizeNWSE, "crSizeNWSE"}, {platform::crSizeWE, "crSizeWE"},
    {platform::crUpArrow, "crUpArrow"},     {platform::crHourGlass, "crHourGlass"}, {platform::crDrag, "crDrag"},
    {platform::crNoDrop, "crNoDrop"},       {platform::crHSplit, "crHSplit"},     {platform::crVSplit, "crVSplit"},
    {platform::crMultiDrag, "crMultiDrag"}, {platform::crSQLWait, "crSQLWait"},   {platform::crNo, "crNo"},
    {platform::crAppStart, "crAppStart"},   {platform::crHelp, "crHelp"},         {platform::crHandPoint, "crHandPoint"},
    {platform::crSizeAll, "crSizeAll"},     {crTeeHand, kTeeHandName}};
}  // namespace

void RegisterTeeHandCursor() { platform::RegisterCursor(crTeeHand, platform::MonochromeCursor(HandPicture(), 5, 0)); }

bool CursorFromName(const QString& name, platform::TCursor& cursor)
{
  // Case-insensitive, so "CRTEEHAND" and "crteehand" both find crTeeHand; cursor is written only
  // on a match.
  for (const auto& [number, text] : kCursorNames)
    if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
      cursor = number;
      return true;
    }
  return false;
}

bool CursorName(platform::TCursor cursor, QString& name)
{
  // Exact number match; name is left untouched when the cursor is not in the table, which the
  // caller learns from false.
  for (const auto& [number, text] : kCursorNames)
    if (number == cursor) {
      name = QString::fromLatin1(text);
      return true;
    }
  return false;
}

// A later Add for the same class name replaces the earlier picture.
void TClassImages::Add(const QString& className, const QImage& image) { images_[className] = image; }

bool TClassImages::LoadClassImage(std::span<const QString> classChain, platform::TBitmap& bitmap) const
{
  for (const QString& name : classChain) {
    const auto found = images_.find(name);
    // A null picture counts as absent, so the search goes on to the next, more general class
    // instead of giving an empty bitmap.
    if (found == images_.end() || found->second.isNull())
      continue;
    bitmap.SetImage(found->second);
    return true;
  }
  return false;
}

TClassImages& ClassImageList()
{
  // Built on the first call and shared by every caller after it.
  static TClassImages images;
  return images;
}

QString MakeUniqueName(const QString& baseName, const std::function<bool(const QString&)>& isTaken)
{
  // Counting starts at 1, so "Series" gives "Series1" when that is free, else "Series2", and so
  // on; the loop ends only when isTaken returns false, so a predicate that refuses every name
  // never returns.
  for (long long n = 1;; ++n) {
    const QString name = baseName + QString::number(n);
    if (!isTaken(name))
      return name;
  }
}

QString MakeUniqueName(const QObject& owner, const QString& baseName)
{
  return MakeUniqueName(baseName, [&owner](const QString& name) {
    // Only direct children are searched, so a grandchild with the same name does not block it.
    return owner.findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr;
  });
}

}  // namespace chart

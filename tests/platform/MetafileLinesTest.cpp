// Lines as the records of saved pictures: a curve drawn in pieces is one polyline, so readers that draw
// every record on its own show no joins; a line longer than a record takes goes on in the next one.
#include "platform/Metafile.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace metafile_lines_test {

// WMF function numbers are 16-bit and EMF record types 32-bit, as the two readers below read them.
constexpr std::uint16_t kWmfMoveTo = 0x0214;
constexpr std::uint16_t kWmfLineTo = 0x0213;
constexpr std::uint16_t kWmfPolyline = 0x0325;
constexpr std::uint32_t kEmfLineTo = 54;
constexpr std::uint32_t kEmfPolyline16 = 87;

template <typename T>
T At(const QByteArray& bytes, qsizetype offset)
{
  T value;
  std::memcpy(&value, bytes.constData() + offset, sizeof value);
  return value;
}

struct TRecord {
  std::uint32_t Function = 0;
  std::vector<TPoint> Points;  // of a polyline
};

// The records of a placeable WMF after its headers, with the points of its polylines.
std::vector<TRecord> WmfRecords(const QByteArray& wmf)
{
  std::vector<TRecord> records;
  // The records start after the 22-byte placeable header and the 18-byte standard header.
  qsizetype at = 22 + 18;
  // Each record starts with its size in 16-bit words (4 bytes), then its function (2 bytes); a
  // polyline then has its point count at +6 and 16-bit x, y pairs from +8.
  while (at + 6 <= wmf.size()) {
    const auto words = At<std::uint32_t>(wmf, at);
    TRecord r{At<std::uint16_t>(wmf, at + 4), {}};
    if (r.Function == kWmfPolyline)
      for (int i = 0; i < At<std::uint16_t>(wmf, at + 6); ++i)
        r.Points.push_back({At<std::int16_t>(wmf, at + 8 + 4 * i), At<std::int16_t>(wmf, at + 10 + 4 * i)});
    records.push_back(r);
    // A size under 3 words can't hold the record's own size and function, and a size of 0 would
    // never move the loop on.
    if (words < 3)
      break;
    at += 2 * qsizetype(words);
  }
  return records;
}

// EMF records carry their type at 0 and their size in bytes at 4; a Polyline16 keeps its point
// count at +24, after its bounds, and its 16-bit x, y pairs from +28.
std::vector<TRecord> EmfRecords(const QByteArray& emf)
{
  std::vector<TRecord> records;
  qsizetype at = 0;
  while (at + 8 <= emf.size()) {
    const auto size = At<std::uint32_t>(emf, at + 4);
    TRecord r{At<std::uint32_t>(emf, at), {}};
    if (r.Function == kEmfPolyline16)
      for (std::uint32_t i = 0; i < At<std::uint32_t>(emf, at + 24); ++i)
        r.Points.push_back({At<std::int16_t>(emf, at + 28 + 4 * i), At<std::int16_t>(emf, at + 30 + 4 * i)});
    records.push_back(r);
    // A size under 8 bytes would not get past the record's own header, and 0 would loop forever.
    if (size < 8)
      break;
    at += size;
  }
  return records;
}

// Keeps, in their order, only the records whose function is listed, so pen, clip and other records
// don't count in the tests.
std::vector<TRecord> Only(const std::vector<TRecord>& records, std::initializer_list<std::uint32_t> functions)
{
  std::vector<TRecord> kept;
  for (const TRecord& r : records)
    if (std::find(functions.begin(), functions.end(), r.Function) != functions.end())
      kept.push_back(r);
  return kept;
}

TMetafile Picture(const std::function<void(TMetafileCanvas&)>& draw)
{
  TMetafile m;
  m.SetSize(200, 120);
  // Close is called before the picture is returned, so the tests read what the closed canvas left
  // in it.
  TMetafileCanvas c(m);
  draw(c);
  c.Close();
  return m;
}

// Seven points, none repeated, inside the 200 by 120 picture.
const std::vector<TPoint> kCurve = {{10, 100}, {20, 60}, {35, 30}, {60, 15}, {90, 10}, {120, 20}, {150, 50}};

// One MoveTo to the first point, then one LineTo per later point; points must not be empty.
void DrawInPieces(TMetafileCanvas& c, const std::vector<TPoint>& points)
{
  c.MoveTo(points[0].X, points[0].Y);
  for (std::size_t i = 1; i < points.size(); ++i)
    c.LineTo(points[i].X, points[i].Y);
}

TEST(MetafileLines, ACurveDrawnInPiecesIsOnePolylineInBothFormats)
{
  const TMetafile m = Picture([](TMetafileCanvas& c) {
    c.Pen().SetColor(clRed);
    c.Pen().SetWidth(3);
    DrawInPieces(c, kCurve);
  });
  // Six LineTo calls after the MoveTo must come out as a single polyline whose first point is the
  // MoveTo's.
  const std::vector<TRecord> wmf = Only(WmfRecords(m.ToWmf()), {kWmfMoveTo, kWmfLineTo, kWmfPolyline});
  ASSERT_EQ(wmf.size(), 1u);
  EXPECT_EQ(wmf[0].Points, kCurve);
  const std::vector<TRecord> emf = Only(EmfRecords(m.ToEmf()), {kEmfLineTo, kEmfPolyline16});
  ASSERT_EQ(emf.size(), 1u);
  EXPECT_EQ(emf[0].Points, kCurve);
}

// What ends a run: a jump, another pen, another clip; a line that goes on after the jump is a run of its own.
TEST(MetafileLines, ARunEndsWhereTheLineJumpsOrIsDrawnDifferently)
{
  // first is points 0 to 3 and next is points 3 to 6, so next starts where first ends and would go
  // on with the same run; apart moves that start one pixel right, which makes a jump.
  const std::vector<TPoint> first(kCurve.begin(), kCurve.begin() + 4);
  const std::vector<TPoint> next(kCurve.begin() + 3, kCurve.end());
  std::vector<TPoint> apart = next;
  apart[0].X += 1;
  const struct {
    const char* what;
    const std::vector<TPoint>& second;
    std::function<void(TMetafileCanvas&)> between;
  } cases[] = {
      {"a jump", apart, [](TMetafileCanvas&) {}},
      {"another pen colour", next, [](TMetafileCanvas& c) { c.Pen().SetColor(clBlue); }},
      {"another pen style", next, [](TMetafileCanvas& c) { c.Pen().SetStyle(TPenStyle::psDash); }},
      {"another clip", next, [](TMetafileCanvas& c) { c.SetClipRect({0, 0, 100, 100}); }},
  };
  for (const auto& test : cases) {
    const std::vector<TPoint>& second = test.second;
    const TMetafile m = Picture([&](TMetafileCanvas& c) {
      DrawInPieces(c, first);
      test.between(c);
      DrawInPieces(c, second);
    });
    const std::vector<TRecord> wmf = Only(WmfRecords(m.ToWmf()), {kWmfMoveTo, kWmfLineTo, kWmfPolyline});
    ASSERT_EQ(wmf.size(), 2u) << test.what;
    EXPECT_EQ(wmf[0].Points, first) << test.what;
    EXPECT_EQ(wmf[1].Points, second) << test.what;
    const std::vector<TRecord> emf = Only(EmfRecords(m.ToEmf()), {kEmfLineTo, kEmfPolyline16});
    ASSERT_EQ(emf.size(), 2u) << test.what;
    EXPECT_EQ(emf[1].Points, second) << test.what;
  }
}

// A single line stays a line; the same point moved to again keeps the run.
TEST(MetafileLines, ASingleLineStaysALineAndAMoveToTheEndKeepsTheRun)
{
  // A single segment is kept as MoveTo plus LineTo, not as a two-point polyline.
  const TMetafile single = Picture([](TMetafileCanvas& c) {
    c.MoveTo(5, 5);
    c.LineTo(50, 60);
  });
  const std::vector<TRecord> line = Only(WmfRecords(single.ToWmf()), {kWmfMoveTo, kWmfLineTo, kWmfPolyline});
  ASSERT_EQ(line.size(), 2u);
  EXPECT_EQ(line[0].Function, kWmfMoveTo);
  EXPECT_EQ(line[1].Function, kWmfLineTo);

  const TMetafile kept = Picture([](TMetafileCanvas& c) {
    // The second piece starts with a MoveTo to kCurve[2], where the pen already is, after the
    // explicit one: the run must go on, with point 2 once.
    DrawInPieces(c, {kCurve.begin(), kCurve.begin() + 3});
    c.MoveTo(kCurve[2].X, kCurve[2].Y);
    DrawInPieces(c, {kCurve.begin() + 2, kCurve.end()});
  });
  const std::vector<TRecord> run = Only(WmfRecords(kept.ToWmf()), {kWmfMoveTo, kWmfLineTo, kWmfPolyline});
  ASSERT_EQ(run.size(), 1u);
  EXPECT_EQ(run[0].Points, kCurve);
}

// Readers take 16000 points a record: a longer line goes on from the last point written, nothing lost.
TEST(MetafileLines, ALongPolylineGoesOnInTheNextWmfRecord)
{
  // 40000 points in rows of 200, with x stepping by one each time, so no two consecutive points
  // are equal.
  std::vector<TPoint> zigzag;
  for (int i = 0; i < 40000; ++i)
    zigzag.push_back({i % 200, (i / 200) % 120});
  const TMetafile m = Picture([&](TMetafileCanvas& c) { c.Polyline(zigzag); });
  const std::vector<TRecord> records = Only(WmfRecords(m.ToWmf()), {kWmfPolyline});
  // With 16000 points a record and each later record repeating the previous last point: points 0
  // to 15999, then 15999 to 31998, then 31998 to 39999 (8002 points), so three records.
  ASSERT_EQ(records.size(), 3u);
  std::vector<TPoint> joined;
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_LE(records[i].Points.size(), 16000u);
    if (i > 0) {
      EXPECT_EQ(records[i].Points.front(), records[i - 1].Points.back());
      // The repeated join point is dropped once, so joining gives back the 40000 points exactly.
      joined.pop_back();
    }
    joined.insert(joined.end(), records[i].Points.begin(), records[i].Points.end());
  }
  EXPECT_EQ(joined, zigzag);
}

}  // namespace metafile_lines_test
}  // namespace platform

/*
 * Holds the stored levels and the tables of the worlds to fixed expectations. A road level goes
 * from StoredRoads through ReadLevelDescription to GenerateRoadProfile, and the blocks, props and
 * points that come out are compared with its summary row. Other tests check the texts themselves,
 * the list of levels and the arguments given to the road builder. The last group covers what is
 * looked up by world or cargo type: materials, level counts, icons and pattern levels. Results are
 * often turned into short strings first, so that a failure shows the whole content at once.
 */
#include "level/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "level/catalogue_summary.h"
#include "level/level_description.h"
#include "level/level_summary.h"
#include "level/road_profile.h"
#include "level/world_tables.h"

namespace yokus {
namespace {

using catalogue_summary::Row;

// The range of the points is compared to the value written in the table, to one decimal.
constexpr float kRangeTolerance = 0.05f;

using PropCounts = std::map<std::pair<PropKind, int>, int>;

// "box 10 x2, car 1 x1", readable in a failure message.
std::string Describe(const PropCounts& props) {
  std::string out;
  // The map is sorted by kind and then by type, so equal props give equal text in whatever order
  // they were placed.
  for (const auto& [prop, count] : props) {
    if (!out.empty()) out += ", ";
    out += std::string(prop.first == PropKind::Araba ? "car " : "box ") + std::to_string(prop.second) + " x" +
           std::to_string(count);
  }
  return out;
}

std::string Where(int world, int level, int call) {
  return "world " + std::to_string(world) + " level " + std::to_string(level) + " call " + std::to_string(call);
}

// This test goes from the rows to the stored texts. A stored call without a row would pass
// unnoticed here and is caught by EveryStoredCallHasASummaryRow.
TEST(CatalogueTest, EveryStoredDescriptionMatchesItsSummaryRow) {
  for (const Row& row : catalogue_summary::Rows()) {
    SCOPED_TRACE(Where(row.world, row.level, row.call));
    const std::vector<StoredRoad>& calls = StoredRoads(row.world, row.level);
    // The index must be checked before the access below, as reading past the end of a vector is
    // undefined. A failed ASSERT leaves the whole test, so later rows are not looked at; the trace
    // names the row that stopped it.
    ASSERT_LT(static_cast<std::size_t>(row.call), calls.size());
    const std::string& text = calls[row.call].text;

    const LevelReadResult read = ReadLevelDescription(text);
    ASSERT_FALSE(read.error) << read.error->message;
    // Each row gets a new state, so no result can depend on the rows built before it.
    RoadProfileState state;
    const LevelBuild build = GenerateRoadProfile(read, state);
    ASSERT_FALSE(build.error) << build.error->message;
    // A build can carry no error and still be marked unfinished, so both are checked.
    EXPECT_FALSE(build.unfinished);

    EXPECT_EQ(read.description.blocks.size(), static_cast<std::size_t>(row.blocks));
    // Read and built blocks are counted separately, so a block that is parsed but never built
    // shows up. This one is an ASSERT because the checks below rely on the built blocks.
    ASSERT_EQ(build.blocks.size(), static_cast<std::size_t>(row.blocks));

    // Counted on the description and not on the build, so that segments which only place objects
    // are included. World 2 level 2 gives 1 + 4 + 4 = 9; its "8" and arabaolustur entries are
    // among them, and only the latter appears in the expected props, as one car of type 1.
    int segments = 0;
    std::set<std::string> kinds;
    for (const RoadBlock& block : read.description.blocks) {
      for (const RoadSegment& segment : block.segments) {
        ++segments;
        kinds.insert(segment.kindText);
      }
    }
    EXPECT_EQ(segments, row.segments);
    EXPECT_EQ(kinds, std::set<std::string>(row.kinds.begin(), row.kinds.end()));

    ASSERT_FALSE(read.description.blocks.empty());
    EXPECT_EQ(read.description.blocks[0].start, row.start);
    // Both sides are optional, so a text without a finish matches a row without one.
    EXPECT_EQ(build.finishMarker, row.finish);

    PropCounts props;
    std::optional<XRange> range;
    for (const BuiltBlock& block : build.blocks) {
      // A pair seen for the first time starts at 0 in the map, so the increment alone is enough.
      for (const PlacedProp& prop : block.props) ++props[{prop.kind, prop.kututipi}];
      // The range starts empty and is widened block by block. It is tested before it is
      // dereferenced below.
      range = Merge(range, RangeOfX(block.raw));
      for (const Vec3& p : block.raw) {
        // A NaN compares false with everything, so it could slip through a range built from
        // smallest and largest values; each point is therefore checked by itself.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "point " << p.x << "," << p.y;
      }
    }
    PropCounts expectedProps;
    for (const catalogue_summary::PropCount& p : row.props) {
      expectedProps[{p.kind, p.type}] = p.count;
    }
    // Comparing the descriptions and not the maps makes a failure read like "box 10 x2". Rows
    // without props compare two empty strings.
    EXPECT_EQ(Describe(props), Describe(expectedProps));

    ASSERT_TRUE(range);
    EXPECT_NEAR(range->min, row.xMin, kRangeTolerance);
    EXPECT_NEAR(range->max, row.xMax, kRangeTolerance);
  }
}

// Works in two steps: every stored call must have a row, and then the totals must agree. As the
// calls are distinct and all found, equal totals leave no room for a row without a call.
TEST(CatalogueTest, EveryStoredCallHasASummaryRow) {
  std::set<std::tuple<int, int, int>> rows;
  for (const Row& row : catalogue_summary::Rows()) rows.insert({row.world, row.level, row.call});
  std::size_t calls = 0;
  for (const auto& [world, level] : StoredLevelIds()) {
    const std::vector<StoredRoad>& roads = StoredRoads(world, level);
    // A level that is listed but has no text would add nothing to the total, so it is reported
    // here.
    EXPECT_FALSE(roads.empty()) << Where(world, level, 0);
    for (std::size_t call = 0; call < roads.size(); ++call) {
      EXPECT_TRUE(rows.count({world, level, static_cast<int>(call)})) << Where(world, level, static_cast<int>(call));
    }
    calls += roads.size();
  }
  EXPECT_EQ(calls, rows.size());
}

// Height of the road line at x: the highest piece of any block that spans x.
std::optional<float> RoadHeightAt(const LevelBuild& build, float x) {
  std::optional<float> height;
  for (const BuiltBlock& block : build.blocks) {
    // Neighbouring points form one straight piece. Writing i + 1 < size() keeps an empty block out
    // of the loop, where size() - 1 would wrap around to a huge number.
    for (std::size_t i = 0; i + 1 < block.raw.size(); ++i) {
      const Vec3 a = block.raw[i];
      const Vec3 b = block.raw[i + 1];
      // Upright and backward pieces are skipped, which also keeps the division below from having a
      // zero divisor. Both ends count as inside, so an x exactly on a point is found.
      if (b.x <= a.x || x < a.x || x > b.x) continue;
      // Linear interpolation: from (10, 50) to (12, 54), x = 11 gives 50 + 4 * 1 / 2 = 52.
      const float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
      if (!height || y > *height) height = y;
    }
  }
  return height;
}

// A finish point sits about 11 above the road line under it, as in the first stored levels, so
// that the parking zone rests on the road; past the end of the road there is nothing to check.
TEST(CatalogueTest, FinishPointsOverTheRoadSitACarHeightAboveIt) {
  for (const Row& row : catalogue_summary::Rows()) {
    // Leaves out the arcs, which have no finish, and finishes outside the road. World 0 level 2 is
    // one of those, with its finish at 164.6 and its road ending at 157.
    if (!row.finish || row.finish->x < row.xMin || row.finish->x > row.xMax) continue;
    SCOPED_TRACE(Where(row.world, row.level, row.call));
    RoadProfileState state;
    // Here the generator is given the text itself, without a separate reading step.
    const LevelBuild build = GenerateRoadProfile(StoredRoads(row.world, row.level)[row.call].text, state);
    const std::optional<float> road = RoadHeightAt(build, row.finish->x);
    // The range spans all blocks together, so a finish could still lie over a gap between two of
    // them; then there is no height to compare with and the test stops.
    ASSERT_TRUE(road);
    // The band from 6 to 13 leaves room around the usual 11: over a road at 62 a finish at 73
    // passes, while one at 76 would be 14 above and fail.
    EXPECT_GE(row.finish->y - *road, 6.0f);
    EXPECT_LE(row.finish->y - *road, 13.0f);
  }
}

// One stored text and the call it belongs to. In a text, Baslangic, Yol and Bitis each stand on
// both sides of the start, the segments and the finish. Commas separate segments, bars separate
// fields and # separates blocks. The literals in the table are joined by the compiler, so their
// line breaks add nothing, and each comma or bar must stand inside the quotes.
struct VerbatimText {
  int world;
  int level;
  int call;
  const char* text;
};

// The texts of the levels that were kept as they were first written.
const VerbatimText kVerbatim[] = {
    {-1, -1, 0,
     "Baslangic30,61.17,0BaslangicYol264|295|1|asagicukur|bitisyuksekliksabitdegil|2000,"
     "307|318|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
     "Yol322|323|0.1|sabityukseklik|-42,322|332|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
     "332|344|0.2|asagicukur|bitisyuksekliksabitdegil|9000,"
     "344|375|2|yukaricukur|bitisyuksekliksabitdegil|20YolBitis-348.8,67,0Bitis"},
    {0, 1, 0,
     "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
     "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|290|0.2|yukseklikbos,"
     "290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis279,73,0Bitis"},
    {0, 2, 0,
     "Baslangic30,61.17,0BaslangicYol0|64|2|0,64|76|2|yukaricukur|bitisyuksekliksabitdegil|20,"
     "76|87|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,79.7|62|6|kutuolusturYol#"
     "Baslangic0,0,0BaslangicYol92|93|0.2|sabityukseklik|-25,"
     "93|104|0.2|asagicukur|bitisyuksekliksabitdegil|-500,104|144|2|sabityukseklik|60.95,"
     "144|157|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis164.6,72.09,0Bitis"},
    {0, 3, 0,
     "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
     "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|290|5|sinx|9,"
     "290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis252.8,72.3,0Bitis"},
    {0, 4, 0,
     "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
     "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|300|10|sincarpiycarpiegim|0.5|5,"
     "290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis293.4,66.38,0Bitis"},
    {0, 12, 0,
     "Baslangic30,61.17,0BaslangicYol0|10|10|yukseklikbos,"
     "10|20|2|yukaricukur|bitisyuksekliksabitdegil|1000,10|200|1|sinformul2|0.15|2|0.009|1|10,"
     "211|223|2|yukaricukur|bitisyuksekliksabitdegil|-41,"
     "223|234|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis238.01,-81.6,0Bitis"},
    // Mended (the ring and the flat under it raised, the ramp's top made gentler): as first
    // laid out, its jump to the last block could not be made.
    {0, 22, 0,
     "Baslangic30,61.17,0BaslangicYol0|1|0.5|yukseklikbos,"
     "1|101|2|yukaricukur|bitisyuksekliksabitdegil|-1000,101|102|0.5|sabityukseklik|-10,"
     "102|202|2|yukseklikbos,202|302|2|yukaricukur|bitisyuksekliksabitdegil|1100,"
     "302|314|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
     "Baslangic0,0,0BaslangicYol328|329|0.1|sabityukseklik|-56.5,"
     "328|340|0.2|asagicukur|bitisyuksekliksabitdegil|-500,341|441|2|sabityukseklik|30,"
     "441|453|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis419,41.1,0Bitis"},
    {0, 22, 1, "Baslangic0,21,0BaslangicYol136|42|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000Yol"},
    {0, 22, 2, "Baslangic0,16,0BaslangicYol136|34|1000*-24*35|cemberalttan|bitisyuksekliksabitdegil|1000Yol"},
    {1, 1, 0,
     "Baslangic30,61.17,0BaslangicYol0|90|10|yukseklikbos,"
     "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,100|101|0.5|sabityukseklik|-50,"
     "103|61|10|sabityataykutuYol#Yol105|106|0.100000002980232|sabityukseklik|-25,"
     "106|117|0.2|asagicukur|bitisyuksekliksabitdegil|-500,118|166|0.2|yukseklikbos,"
     "168|180|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis169,72,0Bitis"},
    {2, 2, 0,
     "Baslangic30,61.17,0BaslangicYol0|62|0.5|0Yol#"
     "Yol60|100|2|yukaricukur|bitisyuksekliksabitdegil|300,"
     "100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,165|120.54552|1|8,"
     "175|120.54552|1|arabaolusturYol#Yol144|145|0.1|sabityukseklik|-20,"
     "145|156|0.2|asagicukur|bitisyuksekliksabitdegil|-500,161|201|2|0,"
     "201|216|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis-1970.3,156.95,0Bitis"},
};

// Stricter than the summary check, which sees only the outcome. A number such as 0.100000002980232
// may not be shortened to 0.1 here, even if the road stayed the same.
TEST(CatalogueTest, KeepsTheOriginalTextsByteForByte) {
  for (const VerbatimText& v : kVerbatim) {
    SCOPED_TRACE(Where(v.world, v.level, v.call));
    const std::vector<StoredRoad>& calls = StoredRoads(v.world, v.level);
    ASSERT_LT(static_cast<std::size_t>(v.call), calls.size());
    EXPECT_EQ(calls[v.call].text, v.text);
  }
}

TEST(CatalogueTest, ListsTheBackgroundRoadThenEveryLevelOfTheStoredWorlds) {
  // The order is part of the comparison: the background road, then worlds 0, 1, 2 and 4, with
  // levels counted from 1.
  std::vector<std::pair<int, int>> expected = {{-1, -1}};
  for (int world : {0, 1, 2, 4}) {
    for (int level = 1; level <= LevelCountOfWorld(world); ++level) {
      expected.push_back({world, level});
    }
  }
  EXPECT_EQ(StoredLevelIds(), expected);
  // 1 + 24 + 24 + 10 + 1 = 60. This counts levels and not calls, so world 0 level 22 adds one here
  // although it has three calls.
  EXPECT_EQ(expected.size(), 60u);
  EXPECT_EQ(StoredRoads(0, 22).size(), 3u);
}

TEST(CatalogueTest, LevelsWithoutStoredDescriptionsBuildNothing) {
  // Takes the numbers just outside each stored world, such as level 0 and level 25 of world 0, and
  // worlds that have no stored roads. The answer is an empty list and not an error, so a caller
  // can loop over it without a check.
  const std::pair<int, int> none[] = {{0, 0}, {0, 25}, {1, 25}, {2, 11}, {4, 2},     {3, 1},
                                      {5, 1}, {6, 1},  {-1, 1}, {-1, 0}, {-1000, 1}, {7, 1}};
  for (const auto& [world, level] : none) {
    EXPECT_TRUE(StoredRoads(world, level).empty()) << Where(world, level, 0);
  }
}

TEST(CatalogueTest, EachCallCarriesTheBuilderArgumentsOfItsWorld) {
  struct Expected {
    bool tersmi;
    float altuzunluk;
    float fizikcizgifarki;
    const char* yolnesneadi;
  };
  const Expected plain{false, 50, 1.34f, "MeshPieceFizikyakup"};
  const Expected obstacle{false, 50, 1.25f, "MeshPieceFizikyakup"};
  const Expected lowerArc{false, 5, 1.34f, "MeshPieceFizikyakup"};
  const Expected upperArc{true, 5, 1.34f, "UstFizikTekerPatlama"};
  for (const auto& [world, level] : StoredLevelIds()) {
    const std::vector<StoredRoad>& calls = StoredRoads(world, level);
    for (std::size_t call = 0; call < calls.size(); ++call) {
      SCOPED_TRACE(Where(world, level, static_cast<int>(call)));
      // World 0 and the background road share one set of arguments, and the higher worlds differ
      // only in fizikcizgifarki, 1.25 instead of 1.34. The two extra calls of world 0 level 22
      // shorten altuzunluk to 5, and the last of them also sets tersmi and another object name.
      Expected e = world <= 0 ? plain : obstacle;
      if (world == 0 && level == 22 && call == 1) e = lowerArc;
      if (world == 0 && level == 22 && call == 2) e = upperArc;
      EXPECT_EQ(calls[call].tersmi, e.tersmi);
      EXPECT_EQ(calls[call].altuzunluk, e.altuzunluk);
      EXPECT_EQ(calls[call].fizikcizgifarki, e.fizikcizgifarki);
      EXPECT_EQ(calls[call].yolnesneadi, e.yolnesneadi);
    }
  }
  // Worlds without stored roads have no arguments at all, not a set of defaults.
  EXPECT_FALSE(RoadBuildArgsOf(3, 1, 0));
  EXPECT_FALSE(RoadBuildArgsOf(6, 1, 0));
  EXPECT_FALSE(RoadBuildArgsOf(-1000, 1, 0));
}

// A world replaces both materials or neither: 1 to 5 do, the others leave the scene as it is.
// Parts are shared between worlds, as t1 by 1 and 4 and tl2 by 2 and 5, so a changed path may
// concern more than one row.
TEST(WorldTablesTest, MaterialsOfEachWorld) {
  struct Case {
    int world;
    const char* ground;  // nullptr: the scene's material stays
    const char* under;
  };
  const Case cases[] = {
      {-1000, nullptr, nullptr},
      {-1, nullptr, nullptr},
      {0, nullptr, nullptr},
      {1, "Material/t1", "Material/tl1"},
      {2, "Material/t2", "Material/tl2"},
      {3, "Material/t2", "Material/KarZemin"},
      {4, "Material/t1", "Material/tllevel2"},
      {5, "Material/t5", "Material/tl2"},
      {6, nullptr, nullptr},
      {7, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("world " + std::to_string(c.world));
    const WorldMaterials m = MaterialsOfWorld(c.world);
    EXPECT_EQ(m.zeminmetaryeli.has_value(), c.ground != nullptr);
    EXPECT_EQ(m.zeminaltimetaryeli.has_value(), c.under != nullptr);
    if (c.ground) {
      EXPECT_EQ(*m.zeminmetaryeli, c.ground);
    }
    if (c.under) {
      EXPECT_EQ(*m.zeminaltimetaryeli, c.under);
    }
  }
}

// The count says how many levels a world has, not how many road texts are stored: world 3 has 24
// and worlds 5 and 6 have one each, all without a text. World numbers outside the table give 0.
TEST(WorldTablesTest, LevelCountsOfEachWorld) {
  const std::pair<int, int> counts[] = {{-1000, 0}, {-1, 0}, {0, 24}, {1, 24}, {2, 10},
                                        {3, 24},    {4, 1},  {5, 1},  {6, 1},  {7, 0}};
  for (const auto& [world, count] : counts) EXPECT_EQ(LevelCountOfWorld(world), count) << world;
}

TEST(WorldTablesTest, CargoIconOfEachCargoType) {
  const char* const icons[] = {
      "kutu",           "kutu",          "Meyveler/kabak",   "Meyveler/karpuz", "Meyveler/kabak1", "Meyveler/kabak2",
      "Meyveler/armut", "Meyveler/kivi", "Meyveler/portakal"};
  // The type is the index into the list, and types 0 and 1 share an icon. The checks after the
  // loop take the nearest numbers on both sides, 9 and -1, which must give no path.
  for (int type = 0; type <= 8; ++type) {
    ASSERT_TRUE(CargoIconPath(type)) << type;
    EXPECT_EQ(*CargoIconPath(type), icons[type]) << type;
  }
  EXPECT_FALSE(CargoIconPath(9));
  EXPECT_FALSE(CargoIconPath(255));
  EXPECT_FALSE(CargoIconPath(-1));
}

// Keeps the entries in their stored order, so a change of order fails as well. mesafe has to be a
// whole number type for this: to_string would print a float as 20.000000, and none of the expected
// texts would match.
std::string Describe(const std::vector<PatternEntry>& entries) {
  std::string out;
  for (const PatternEntry& e : entries) {
    if (!out.empty()) out += ", ";
    out += std::string(e.desen) + " " + std::to_string(e.mesafe);
  }
  return out;
}

TEST(WorldTablesTest, CargoWorldLevels) {
  struct Case {
    int level, hedef;
    float yoluzunlugu;
    int malzemetipi, malzemesayisi;
    const char* entries;
  };
  // In each row one entry's mesafe equals yoluzunlugu: level 2 goes to 20 and then to 400 on a
  // road of 400. When a length changes, that entry has to change with it.
  const Case cases[] = {
      {1, 1, 200, 0, 5, "duzyol 200"},
      {2, 3, 400, 0, 5, "duzyol 20, desen 400"},
      {3, 1, 600, 1, 1, "duzyol 20, desen2 400, desen 600"},
      {4, 5, 800, 2, 7, "duzyol 20, desen 600, duzyol 800"},
      {5, 4, 1000, 3, 10, "duzyol 20, desen5 800, desen3 1000, 0 50000, 0 50000, 0 50000, 0 50000"},
      {6, 5, 1200, 4, 10, "duzyol 20, desen6 1000, duzyol 1200"},
      {7, 5, 1400, 5, 7, "duzyol 20, desen4 1000, duzyol 1400"},
      {8, 10, 1500, 6, 20, "duzyol 20, desen2 100, desen8 1300, duzyol 1500"},
      {9, 13, 1600, 7, 20, "duzyol 20, desen9 1400, duzyol 1600"},
      {10, 15, 1800, 8, 25, "duzyol 20, desen10 1600, duzyol 1800"},
      {11, 6, 2000, 0, 10, "duzyol 20, desen11 1800, duzyol 2000"},
      {12, 5, 2200, 2, 12, "duzyol 20, desen12 2000, duzyol 2200"},
      {13, 5, 2400, 3, 6, "duzyol 20, desen13 2200, duzyol 2400"},
      {14, 12, 2600, 8, 25, "duzyol 20, desen14 2400, duzyol 2600"},
      {15, 14, 2800, 7, 30, "duzyol 20, desen15 2600, duzyol 2800"},
      {16, 4, 3000, 3, 12, "duzyol 20, desen16 2800, duzyol 3000"},
      {17, 4, 3200, 5, 12, "duzyol 20, desen17 3000, duzyol 3200"},
      {18, 10, 3400, 6, 25, "duzyol 20, desen18 3200, duzyol 3400"},
      {19, 12, 3600, 7, 30, "duzyol 20, desen19 3400, duzyol 3600"},
      {20, 4, 3800, 0, 12, "duzyol 20, desen20 3600, duzyol 3800"},
      {21, 4, 4000, 4, 15, "duzyol 20, desen21 3800, duzyol 4000"},
      {22, 4, 4200, 5, 12, "duzyol 20, desen22 4000, duzyol 4200"},
      {23, 2, 4400, 7, 30, "duzyol 20, desen23 4200, duzyol 4400"},
      {24, 3, 4600, 8, 30, "duzyol 20, desen24 4400, duzyol 4600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("world 3 level " + std::to_string(c.level));
    const PatternLevel* level = PatternLevelOf(3, c.level);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->_hedef, c.hedef);
    EXPECT_EQ(level->_yoluzunlugu, c.yoluzunlugu);
    EXPECT_EQ(level->_malzemetipi, c.malzemetipi);
    EXPECT_EQ(level->_malzemesayisi, c.malzemesayisi);
    EXPECT_EQ(Describe(level->entries), c.entries);
    // The entries go into a table of fixed size, so a level must not list more than it can hold.
    EXPECT_LE(level->entries.size(), static_cast<std::size_t>(kPatternTableSize));
    // Ties this table to the icon list: a cargo type above 8 would have no icon.
    EXPECT_TRUE(CargoIconPath(level->_malzemetipi));
  }
}

TEST(WorldTablesTest, Level5OfTheCargoWorldFillsSevenEntries) {
  const PatternLevel* level = PatternLevelOf(3, 5);
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->entries.size(), 7u);
  // Entries 3 to 6 hold desen "0" at 50000, far beyond this level's road length of 1000. They
  // still count as entries, which is why the size is 7 and not 3.
  for (std::size_t i = 3; i < 7; ++i) {
    EXPECT_EQ(level->entries[i].desen, "0") << i;
    EXPECT_EQ(level->entries[i].mesafe, 50000) << i;
  }
}

TEST(WorldTablesTest, WheelRainLevelEndsItsPatternTableAtEntry4) {
  const PatternLevel* level = PatternLevelOf(5, 1);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->_hedef, 1);
  // This length is 200 more than the mesafe of the last entry, unlike the cargo levels, where one
  // entry matches the length exactly.
  EXPECT_EQ(level->_yoluzunlugu, 1000200);
  EXPECT_EQ(level->_malzemetipi, 0);
  EXPECT_EQ(level->_malzemesayisi, 5);
  EXPECT_EQ(Describe(level->entries), "duzyol 200, desen21 1000, desen14 3000, desen15 5000, desen22 1000000");
  ASSERT_EQ(level->entries.size(), 5u);
  EXPECT_EQ(level->entries[4].desen, "desen22");
  EXPECT_EQ(level->entries[4].mesafe, 1000000);
}

TEST(WorldTablesTest, OnlyThePatternWorldsHavePatternLevels) {
  // Covers the levels just outside worlds 3 and 5 and some worlds that have no patterns. The
  // answer is a null pointer, so callers have to test it before use.
  const std::pair<int, int> none[] = {{3, 0}, {3, 25}, {5, 0}, {5, 2}, {0, 1}, {4, 1}, {6, 1}, {-1, -1}};
  for (const auto& [world, level] : none) {
    EXPECT_EQ(PatternLevelOf(world, level), nullptr) << Where(world, level, 0);
  }
}

}  // namespace
}  // namespace yokus

/*
 * Checks how ReadLevelDescription turns level text into blocks, segments and an optional finish,
 * and which texts it refuses. In that text "#" separates blocks, "," segments, "|" fields and "*"
 * the parts of an arc. Reading stops at the first error, which gives its place counted from 1, and
 * the description keeps what was read before it. ReadOneSegment wraps a single segment for the
 * field tests, while ErrorOf reduces a result to its message so that refusals can be compared as
 * text.
 */
#include "level/level_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/level_fixtures.h"

namespace yokus {
namespace {

// The one segment of a one-block description "Yol<segment>Yol".
RoadSegment ReadOneSegment(const std::string& segment) {
  const LevelReadResult read = ReadLevelDescription("Yol" + segment + "Yol");
  // The helper returns a value, so it cannot use ASSERT, which needs a void function. After a
  // failed check the at() calls below throw instead of reading past an empty list. The message is
  // dereferenced only on failure, because the streamed part of an expectation does not run
  // otherwise.
  EXPECT_FALSE(read.error) << segment << ": " << read.error->message;
  EXPECT_EQ(read.description.blocks.size(), 1u);
  EXPECT_EQ(read.description.blocks.at(0).segments.size(), 1u);
  return read.description.blocks.at(0).segments.at(0);
}

std::string ErrorOf(const std::string& text) {
  const LevelReadResult read = ReadLevelDescription(text);
  // The fallback text matches no expected message, so a description that reads by mistake shows up
  // as a plain mismatch.
  return read.error ? read.error->message : "(no error)";
}

// The section starts after the first marker and ends at the second, or at the end of the text if
// there is just one: "aXb" gives "b". An empty result does not tell a missing marker ("ab") from
// two adjacent ones ("XX").
TEST(AralikGetirTest, TakesTheTextBetweenTheFirstTwoMarkers) {
  const struct {
    const char* text;
    const char* marker;
    const char* section;
  } cases[] = {
      {"aXbXc", "X", "b"},
      {"aXbXcXd", "X", "b"},
      {"aXb", "X", "b"},
      {"ab", "X", ""},
      {"XX", "X", ""},
      {"", "X", ""},
      {"Baslangic30,61.17,0BaslangicYol", "Baslangic", "30,61.17,0"},
      {"YolaYolBitis1,2,0Bitis", "Yol", "a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AralikGetir(c.text, c.marker), c.section) << c.text << " / " << c.marker;
  }
}

TEST(ReadLevelDescriptionTest, ReadsTheRecordsOfWorld0Level1) {
  const LevelReadResult read = ReadLevelDescription(fixtures::kWorld0Level1);
  ASSERT_FALSE(read.error);
  const LevelDescription& d = read.description;
  ASSERT_EQ(d.blocks.size(), 1u);
  ASSERT_TRUE(d.blocks[0].start);
  EXPECT_EQ(*d.blocks[0].start, (Vec2{30.0f, 61.17f}));
  ASSERT_TRUE(d.finish);
  EXPECT_EQ(*d.finish, (Vec2{279.0f, 73.0f}));

  const std::vector<RoadSegment>& s = d.blocks[0].segments;
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0].kind, SegmentKind::Sabityukseklik);
  // The file holds 0.100000002980232, the decimal expansion of the float nearest 0.1, so exact
  // comparison is right here.
  EXPECT_EQ(s[0].step, 0.1f);
  EXPECT_EQ(s[0].p, -24.0f);
  EXPECT_EQ(s[1].kind, SegmentKind::Asagicukur);
  EXPECT_EQ(s[1].p, 0.0f);  // "bitisyuksekliksabitdegil"
  EXPECT_EQ(s[1].s, -500.0f);
  EXPECT_EQ(s[2].kind, SegmentKind::Flat);
  EXPECT_EQ(s[2].kindText, "yukseklikbos");
  EXPECT_EQ(s[3].kind, SegmentKind::Yukariartanyukseklik);
  EXPECT_EQ(s[3].x0, 290.0f);
  EXPECT_EQ(s[3].x1, 302.0f);
  EXPECT_EQ(s[3].fields.size(), 6u);
  // A segment makes points while x, stepped from field 1, stays below field 2. From 0 to 290 by
  // 0.2 would be 1450 steps, but the rounding of the repeated sum leaves one more x below 290,
  // hence 1451. The four counts add up to the 1577 raw points that the check command reports for
  // this level.
  const int counts[] = {10, 56, 1451, 60};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s[i].pointCount, counts[i]) << "segment " << i + 1;
}

TEST(ReadLevelDescriptionTest, ReadsTheFieldsOfTheSegmentKinds) {
  // A box uses the same leading fields as a road run with other meanings: x0 and x1 hold its
  // position 79.7,62, and the step holds its type.
  const RoadSegment box = ReadOneSegment("79.7|62|6|kutuolustur");
  EXPECT_EQ(box.kind, SegmentKind::Kutu);
  EXPECT_EQ(PropType(box), 6);
  EXPECT_EQ(box.x0, 79.7f);
  EXPECT_EQ(box.x1, 62.0f);

  // A word in field 2 keeps the default step, and the kind is field 3.
  const RoadSegment wordStep = ReadOneSegment("180|83.54552|arabaolustur|sabityataykutu");
  EXPECT_EQ(wordStep.kind, SegmentKind::Kutu);
  EXPECT_EQ(wordStep.step, 2.0f);
  EXPECT_EQ(wordStep.arcSpecText, "arabaolustur");
  // The type is taken from the step, so the default step of 2 becomes type 2.
  EXPECT_EQ(PropType(wordStep), 2);

  const RoadSegment fixed = ReadOneSegment("200|201|0.5|sabityukseklik|bitisyuksekliksabitdegil|-30");
  EXPECT_EQ(fixed.p, 0.0f);
  EXPECT_EQ(fixed.s, -30.0f);
  // The points lie at 200 and 200.5; 201 itself is excluded.
  EXPECT_EQ(fixed.pointCount, 2);

  const RoadSegment twoFields = ReadOneSegment("5|10");
  EXPECT_EQ(twoFields.kind, SegmentKind::Flat);
  EXPECT_EQ(twoFields.step, 2.0f);
  // With the default step x takes 5, 7 and 9.
  EXPECT_EQ(twoFields.pointCount, 3);

  // The third field of an arc is three numbers joined by "*" instead of a step. Offsets run in
  // halves from the second number up to but not including the third, so (35 + 24) * 2 = 118. That
  // field 1 is above field 2 does not matter here, whereas a road run would get no points from it.
  const RoadSegment arc = ReadOneSegment("136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000");
  EXPECT_EQ(arc.kind, SegmentKind::Cemberustten);
  EXPECT_EQ(arc.arc.r2, 1000.0f);
  EXPECT_EQ(arc.arc.from, -24);
  EXPECT_EQ(arc.arc.to, 35);
  EXPECT_EQ(arc.pointCount, 118);  // offsets tried, -24 to 34.5

  // This kind fills p, s, f2, a2 and ph from fields 5 to 9. The tenth field is not a number, which
  // proves that it is never parsed.
  const RoadSegment sine = ReadOneSegment("10|200|1|sinformul2|0.15|2|0.009|1|10|junk");
  EXPECT_EQ(sine.kind, SegmentKind::Sinformul2);
  EXPECT_EQ(sine.p, 0.15f);
  EXPECT_EQ(sine.s, 2.0f);
  EXPECT_EQ(sine.f2, 0.009f);
  EXPECT_EQ(sine.a2, 1.0f);
  EXPECT_EQ(sine.ph, 10.0f);
  EXPECT_EQ(sine.fields.size(), 9u);  // fields after the ninth are ignored, unread
}

TEST(ReadLevelDescriptionTest, CatalogueKindTextsOutsideTheTableAreFlatRuns) {
  // An unlisted kind text is no error; it falls back to a flat run. Adding one of these words to
  // the kind table would change how levels that use it are built.
  for (const char* kind : {"0", "4", "8", "yuksekliksabit", "yuseklikbos", "yukseklikbos"}) {
    EXPECT_EQ(ClassifySegmentKind(kind), SegmentKind::Flat) << kind;
  }
  EXPECT_EQ(ClassifySegmentKind("5"), SegmentKind::Bes);
  EXPECT_EQ(ClassifySegmentKind("arabaolustur"), SegmentKind::Araba);
  EXPECT_EQ(ClassifySegmentKind("sabityataykutu"), SegmentKind::Kutu);
  EXPECT_EQ(ClassifySegmentKind("Kutuolustur"), SegmentKind::Flat);  // case-sensitive
}

TEST(ReadLevelDescriptionTest, PropTypeIsTruncatedAndReducedToOneByte) {
  // The fraction is cut towards zero first, so -0.5 becomes 0 and not 255. The rest is taken
  // modulo 256: 300 - 256 = 44, -1 wraps to 255, and 1e10 is a multiple of 256.
  const struct {
    const char* step;
    int type;
  } cases[] = {{"6.9", 6}, {"-0.5", 0}, {"255", 255}, {"256", 0}, {"300", 44}, {"-1", 255}, {"1e10", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(PropType(ReadOneSegment(std::string("1|2|") + c.step + "|kutuolustur")), c.type) << c.step;
  }
}

TEST(ReadLevelDescriptionTest, EmptyPiecesEndTheirLists) {
  // An empty field ends the segment; nothing after it is read, not even the kind.
  const RoadSegment cut = ReadOneSegment("0|4||yukaricukur|abc");
  EXPECT_EQ(cut.fields.size(), 2u);
  EXPECT_EQ(cut.kind, SegmentKind::Flat);

  // The empty segment between the two commas ends the list, so "4|6|1" is not read and only the
  // first segment remains.
  const LevelReadResult commas = ReadLevelDescription("Yol0|2|1,,4|6|1Yol");
  ASSERT_FALSE(commas.error);
  EXPECT_EQ(commas.description.blocks[0].segments.size(), 1u);

  // The empty block ends the block list, yet the finish is still found although it stands behind a
  // block that was skipped.
  const LevelReadResult doubleHash = ReadLevelDescription("Yol0|2Yol##Yol4|6YolBitis1,2,0Bitis");
  ASSERT_FALSE(doubleHash.error);
  EXPECT_EQ(doubleHash.description.blocks.size(), 1u);
  EXPECT_TRUE(doubleHash.description.finish);
}

TEST(ReadLevelDescriptionTest, TrailingHashReadsLikeTheTextWithoutIt) {
  const std::string text = fixtures::kWorld0Level2;
  const LevelReadResult plain = ReadLevelDescription(text);
  // The added "#" leaves an empty piece at the end, which must neither become a block nor hide the
  // finish.
  const LevelReadResult trailing = ReadLevelDescription(text + "#");
  ASSERT_FALSE(trailing.error);
  ASSERT_EQ(trailing.description.blocks.size(), plain.description.blocks.size());
  for (std::size_t b = 0; b < plain.description.blocks.size(); ++b) {
    EXPECT_EQ(trailing.description.blocks[b].segments.size(), plain.description.blocks[b].segments.size());
  }
  EXPECT_EQ(trailing.description.finish, plain.description.finish);
}

TEST(ReadLevelDescriptionTest, OptionalPartsMayBeMissing) {
  // The first block has a start section with one part, which counts as no start rather than an
  // error. It has a single "Yol" with nothing behind it, so it stays in the list as an empty block
  // and the next one is still block 2.
  const LevelReadResult read = ReadLevelDescription("Baslangic5BaslangicsomethingYol#Yol1|2Yol");
  ASSERT_FALSE(read.error);
  ASSERT_EQ(read.description.blocks.size(), 2u);
  EXPECT_FALSE(read.description.blocks[0].start);  // one part only
  EXPECT_TRUE(read.description.blocks[0].segments.empty());
  EXPECT_FALSE(read.description.finish);

  // Only the text between the first two "Yol" counts; a finish after it is not a segment.
  const LevelReadResult second = ReadLevelDescription("Baslangic0,0BaslangicYol1|2YolBitis3,4Bitis");
  ASSERT_FALSE(second.error);
  EXPECT_EQ(*second.description.blocks[0].start, (Vec2{0, 0}));
  EXPECT_EQ(second.description.blocks[0].segments.size(), 1u);
  EXPECT_EQ(*second.description.finish, (Vec2{3, 4}));
}

TEST(ReadLevelDescriptionTest, NamesBlockSegmentFieldAndTextOfABadNumber) {
  // Blocks, segments, fields and parts are counted from 1 in messages. A finish belongs to the
  // level, so its message names no block. Some texts leave out the closing "Yol", which works
  // because a section then runs to the end of the text.
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"Yol0|1Yol#Yol0|1,2|3,abc|4Yol", "block 2, segment 3, field 1: \"abc\" is not a number"},
      {"Yol0|x1|1Yol", "block 1, segment 1, field 2: \"x1\" is not a number"},
      {"Yol0|1|1|sabityukseklik|high", "block 1, segment 1, field 5: \"high\" is not a number"},
      {"Yol0|1|1|sinformul2|1|1|1|1|nanYol", "block 1, segment 1, field 9: \"nan\" is not a number"},
      // Fields a kind ignores must still be numbers.
      {"Yol0|10|1|5|x|1Yol", "block 1, segment 1, field 5: \"x\" is not a number"},
      {"Yol0|inf|1Yol", "block 1, segment 1, field 2: \"inf\" is not a number"},
      {"Yol0|1e39|1Yol", "block 1, segment 1, field 2: \"1e39\" is out of range for a float"},
      {"Yol0|1|1e39|yukseklikbosYol", "block 1, segment 1, field 3: \"1e39\" is out of range for a float"},
      {"Baslangic30,abc,0BaslangicYol0|1Yol", "block 1, start triple, part 2: \"abc\" is not a number"},
      {"Yol0|1Yol#Baslangic,0BaslangicYolYol", "block 2, start triple, part 1: \"\" is not a number"},
      {"Yol0|1YolBitis279,7x3,0Bitis", "finish triple, part 2: \"7x3\" is not a number"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
}

TEST(ReadLevelDescriptionTest, RefusesValuesThatWouldHangOrBreakThePointLoop) {
  // Messages are built from the constant, so changing the bound does not break their wording,
  // though the inputs below must still exceed it.
  const std::string million = std::to_string(kMaxPointsPerBlock);
  // A step of 0 would leave x in place, and a negative one would move it away from field 2, so the
  // loop would not end. For kind "5", t counts the points from 0: t = 3 gives 10 - 9 = 1, while t
  // = 4 gives 10 - 16 = -6, so four points are the most. The arc from 0 to 600000 asks for 1200000
  // points because its offsets go in halves.
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"Yol0|10|0|yukseklikbosYol",
       "block 1, segment 1, field 3: step \"0\" must be greater than 0 when field 1 < field 2"},
      {"Yol0|10|-0.5|sinxYol",
       "block 1, segment 1, field 3: step \"-0.5\" must be greater than 0 when field 1 < field 2"},
      {"Yol0|10|1|asagicukur|bitisyuksekliksabitdegil|0Yol",
       "block 1, segment 1, field 6: \"asagicukur\" needs a divisor other than 0, found divisor \"0\""},
      {"Yol0|10|1|yukaricukurYol",
       "block 1, segment 1, field 6: \"yukaricukur\" needs a divisor other than 0, found no divisor"},
      {"Yol0|1,0|10|1|yukariartanyukseklik|0|-0Yol",
       "block 1, segment 2, field 6: \"yukariartanyukseklik\" needs a divisor other than 0, found "
       "divisor \"-0\""},
      {"Yol0|5|1|5Yol",
       "block 1, segment 1: a \"5\" segment may have at most 4 points (10 - t*t must not be "
       "negative), this one has 5"},
      {"Yol136|22|1000*-24|cemberusttenYol",
       "block 1, segment 1, field 3: arc specification \"1000*-24\" needs three parts separated by \"*\""},
      {"Yol136|22|1000|cemberalttanYol",
       "block 1, segment 1, field 3: arc specification \"1000\" needs three parts separated by \"*\""},
      {"Yol136|22|1000*-24.5*35|cemberusttenYol",
       "block 1, segment 1, field 3: arc specification \"1000*-24.5*35\", part 2: \"-24.5\" is not an integer"},
      {"Yol136|22|r*-24*35|cemberusttenYol",
       "block 1, segment 1, field 3: arc specification \"r*-24*35\", part 1: \"r\" is not a number"},
      {"Yol0|0|1*0*600000|cemberusttenYol",
       "block 1, segment 1, field 3: arc specification \"1*0*600000\" would give the block more "
       "than " +
           million + " points"},
      {"Yol0|0|1*-5000000*0|cemberusttenYol",
       "block 1, segment 1, field 3: arc specification \"1*-5000000*0\", part 2: offsets must lie "
       "between -4194304 and 4194304"},
      {"Yol0|1000000|0.5|yukseklikbosYol",
       "block 1, segment 1: step 0.5 from 0 to 1000000 would give the block more than " + million + " points"},
      // x stops moving: 16777216 + 1 rounds back to 16777216.
      {"Yol16777216|16777220|1|yukseklikbosYol",
       "block 1, segment 1: step 1 from 16777216 to 16777220 would give the block more than " + million + " points"},
      // The bound holds for the block, not for each segment.
      {"Yol0|600000|1,0|600000|1Yol",
       "block 1, segment 2: step 1 from 0 to 600000 would give the block more than " + million + " points"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
}

TEST(ReadLevelDescriptionTest, PointBoundIsPerBlock) {
  // The two blocks hold 1200000 points together. The same two runs inside one block are refused,
  // so the block count has to restart at each "#".
  const LevelReadResult read = ReadLevelDescription("Yol0|600000|1Yol#Yol0|600000|1Yol");
  ASSERT_FALSE(read.error) << read.error->message;
  EXPECT_EQ(read.description.blocks[1].segments[0].pointCount, 600000);
}

// `n` copies of `piece` joined by `separator`.
std::string Repeat(const std::string& piece, int n, const std::string& separator) {
  std::string out;
  // The separator goes between pieces only: three copies of "a" joined by "," give "a,a,a", and n
  // = 0 gives an empty text.
  for (int i = 0; i < n; ++i) out += (i ? separator : "") + piece;
  return out;
}

// Each count a description asks for is bounded; the text at the bound reads, one more is
// refused at the first thing too many, before it is placed.
TEST(ReadLevelDescriptionTest, RefusesCountsPastTheirBounds) {
  // Props make no path points, so these texts reach the prop bounds without meeting the point
  // bound first.
  const std::string box = "10|20|8|kutuolustur";
  const std::string car = "10|20|1|arabaolustur";
  // Boxes spread over blocks, so that the bound of one block is not the one reached.
  const auto boxesInBlocks = [&](int boxes) {
    std::string text;
    // For 201 boxes this makes blocks of 100, 100 and 1, which is why the refusal names block 3,
    // segment 1.
    for (int left = boxes; left > 0; left -= kMaxPropsPerBlock)
      text += (text.empty() ? "Yol" : "#Yol") + Repeat(box, std::min(left, kMaxPropsPerBlock), ",") + "Yol";
    return text;
  };
  // Each pair differs by one item. Segments "1|0" make no points, since field 1 is not below field
  // 2, so the segment bound is the one reached. "Yol0|1Yol" is 9 bytes long, so adding the bound
  // minus 9 signs gives exactly 4194304 bytes, and minus 8 gives one too many.
  const struct {
    std::string within, beyond;
    std::string message;
  } cases[] = {
      {Repeat("Yol0|1Yol", kMaxBlocksPerLevel, "#"), Repeat("Yol0|1Yol", kMaxBlocksPerLevel + 1, "#"),
       "block 20001: more than 20000 road blocks, the most a level may have"},
      {"Yol" + Repeat("1|0", kMaxSegmentsPerLevel, ",") + "Yol",
       "Yol" + Repeat("1|0", kMaxSegmentsPerLevel + 1, ",") + "Yol",
       "block 1, segment 200001: more than 200000 road segments, the most a level may have"},
      {"Yol" + Repeat(box, kMaxPropsPerBlock, ",") + "Yol", "Yol" + Repeat(box, kMaxPropsPerBlock + 1, ",") + "Yol",
       "block 1, segment 101: more than 100 props, the most a road block may have"},
      {boxesInBlocks(kMaxBoxesPerLevel), boxesInBlocks(kMaxBoxesPerLevel + 1),
       "block 3, segment 1: more than 200 boxes, chains and bridges, the most a level may have"},
      {"Yol" + Repeat(car, kMaxCarsPerLevel, ",") + "Yol", "Yol" + Repeat(car, kMaxCarsPerLevel + 1, ",") + "Yol",
       "block 1, segment 51: more than 50 parked cars, the most a level may have"},
      {"Yol0|1Yol" + std::string(kMaxDescriptionBytes - 9, '#'),
       "Yol0|1Yol" + std::string(kMaxDescriptionBytes - 8, '#'),
       "the description is 4194305 bytes long, more than the 4 MiB a level description may hold"},
  };
  for (const auto& c : cases) {
    const LevelReadResult within = ReadLevelDescription(c.within);
    EXPECT_FALSE(within.error) << c.message << ": " << within.error->message;
    const LevelReadResult beyond = ReadLevelDescription(c.beyond);
    ASSERT_TRUE(beyond.error) << c.message;
    EXPECT_EQ(beyond.error->message, c.message);
    // Nothing past the bound is kept to be placed.
    int props = 0;
    // A description that was refused still carries what was read, so the segment that broke the
    // bound must not be in it. In the case of 201 boxes, at most 200 may remain.
    for (const RoadBlock& block : beyond.description.blocks)
      for (const RoadSegment& segment : block.segments) props += IsPropKind(segment.kind);
    EXPECT_LE(props, kMaxBoxesPerLevel) << c.message;
  }
}

// A long field is quoted by its start and its length, not repeated whole.
TEST(ReadLevelDescriptionTest, QuotesOnlyTheStartOfALongField) {
  // The closing "x" makes the text no number at all; digits alone would be refused as out of range
  // instead. The length in the message counts it too: 100000 + 1.
  const std::string field(100000, '7');
  EXPECT_EQ(ErrorOf("Yol0|" + field + "x|1Yol"),
            "block 1, segment 1, field 2: \"" + std::string(40, '7') + "…\" (100001 bytes) is not a number");
}

TEST(ReadLevelDescriptionTest, LimitsApplyOnlyToSegmentsThatMakePathPoints) {
  // Step 0 and a zero divisor are harmless when field 0 is not below field 1, and props and
  // arcs have no step at all.
  for (const char* text : {"Yol10|0|0|yukaricukurYol", "Yol5|5|1|asagicukurYol", "Yol0|100|0|kutuolusturYol",
                           "Yol0|100|-3|arabaolusturYol"}) {
    // The same steps and missing divisors are refused once a path segment has field 1 below field
    // 2.
    const LevelReadResult read = ReadLevelDescription(text);
    EXPECT_FALSE(read.error) << text << ": " << read.error->message;
  }
}

TEST(ReadLevelDescriptionTest, KeepsWhatWasReadBeforeTheError) {
  // The error sits in the third segment of the middle block. A fourth segment, a third block and a
  // finish follow it, so the checks below can show that nothing after the error was read.
  const LevelReadResult read = ReadLevelDescription(
      "Baslangic1,2BaslangicYol0|10|2Yol#Baslangic3,4BaslangicYol0|4|1|sabityukseklik|7,"
      "5|6|3|kutuolustur,7|8|9|arabaolustur|bad,0|2Yol#Yol0|2YolBitis1,1Bitis");
  ASSERT_TRUE(read.error);
  EXPECT_EQ(read.error->message, "block 2, segment 3, field 5: \"bad\" is not a number");
  EXPECT_EQ(read.error->block, 2);
  EXPECT_EQ(read.error->segment, 3);
  EXPECT_EQ(read.error->field, 5);
  const LevelDescription& d = read.description;
  ASSERT_EQ(d.blocks.size(), 2u);
  EXPECT_EQ(*d.blocks[1].start, (Vec2{3, 4}));
  ASSERT_EQ(d.blocks[1].segments.size(), 3u);  // the car's kind took effect before field 5
  EXPECT_TRUE(d.blocks[1].segments[1].complete);
  // A prop whose later field fails stays in the list, marked incomplete, while the box before it
  // is complete. Code that walks a refused description has to look at this flag to tell them
  // apart.
  EXPECT_FALSE(d.blocks[1].segments[2].complete);
  EXPECT_EQ(d.blocks[1].segments[2].kind, SegmentKind::Araba);
  EXPECT_FALSE(d.finish);

  // A path segment that fails is left out: its kind does nothing before the point loop.
  const LevelReadResult path = ReadLevelDescription("Yol0|10|1|yukaricukur|1|zeroYol");
  ASSERT_TRUE(path.error);
  EXPECT_TRUE(path.description.blocks[0].segments.empty());
}

}  // namespace
}  // namespace yokus

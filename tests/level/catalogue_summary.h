/*
 * Keeps the expected figures of the stored road levels as a table of plain values, to be compared
 * with what the reader and the road generator make of the texts. World, level and call together
 * form the key of a row. Small helpers and short constants keep the rows narrow enough to read as
 * a table. Nothing here is computed from the levels, so a change to a level's text that alters
 * these figures needs its row changed by hand.
 */
#pragma once
// What every stored level description must produce: its blocks, segments, segment kinds,
// props, start and finish, and the x range of its road points. One row per LevelOlustur call.
#include <optional>
#include <string>
#include <vector>

#include "level/road_profile.h"
#include "platform/core/math.h"

namespace yokus::catalogue_summary {

// Use one entry for each kind and type within a row. The catalogue test assigns the counts into a
// map, so a second Box(10, 1) would replace the first instead of adding to it.
struct PropCount {
  PropKind kind = PropKind::Kutu;
  int type = 0;
  int count = 0;
};

// The rows are filled by position, so a field put in the middle would shift the values of each
// row. One added at the end takes its default in the rows that do not mention it.
struct Row {
  int world = 0;
  int level = 0;
  int call = 0;  // which LevelOlustur call of the level, from 0
  // Blocks are the road parts separated by # in the text, counted both as read and as built. World
  // 2 level 2 has two such marks and so three blocks.
  int blocks = 0;
  // For world 0 level 2 the blocks hold 4 and 4 segments, 8 in all, and the kutuolustur entry that
  // places a box is one of the first four.
  int segments = 0;                // object segments count too
  // These are compared as a set: order and repeats do not matter, but a text too many or too few
  // fails. A number may stand in that field, as in "0|62|0.5|0", and is then listed as the text
  // "0".
  std::vector<std::string> kinds;  // exactly the field-3 texts used
  std::vector<PropCount> props;    // by kind and type number
  // Only the first block is checked. A later block may have a start of its own, as the "0,0,0" in
  // world 0 level 2, and that one is not recorded here.
  Vec2 start;                      // the first block's start triple
  // Empty when the text has no Bitis part, as in the second and third calls of world 0 level 22.
  std::optional<Vec2> finish;
  float xMin = 0;  // over the raw points of all blocks
  // Take this from the generated points and not from the text, since the last point may fall short
  // of the written end. World 0 level 1 ends with 290|302|0.2 and reaches 301.8, while 144|157|0.2
  // in level 2 reaches 157.
  float xMax = 0;
};

// The type comes first and the count second: Box(10, 2) is two boxes of type 10. Both are plain
// ints, so the compiler does not notice a swap.
inline PropCount Box(int type, int count) { return {PropKind::Kutu, type, count}; }
inline PropCount Car(int type, int count) { return {PropKind::Araba, type, count}; }

// These texts must match the level texts letter for letter, because the test compares them with
// the kind field as it was written.
inline const char* const kSabit = "sabityukseklik";
inline const char* const kAsagi = "asagicukur";
// The row of world 0 level 14 writes out "yuseklikbos", which is a different text from this one.
// Putting the constant there would make its set comparison fail.
inline const char* const kBos = "yukseklikbos";
inline const char* const kArtan = "yukariartanyukseklik";
inline const char* const kCukur = "yukaricukur";
inline const char* const kKutu = "kutuolustur";
inline const char* const kSabitKutu = "sabityataykutu";
inline const char* const kAraba = "arabaolustur";
// Shared by all rows except the two extra calls of world 0 level 22 and the single row of world 4,
// which begin elsewhere.
inline const Vec2 kStart{30, 61.17f};
// Far behind the start: world 2 is won by pushing the parked cars off, not by parking.
inline const Vec2 kWorld2Finish{-1970.3f, 156.95f};

// world, level, call, blocks, segments, kinds, props, start, finish, x min, x max
// A table laid out by hand.
// clang-format off
inline const std::vector<Row>& Rows() {
  // Built on the first call and kept until the program ends, so references to the rows stay valid.
  // There are 62 rows: 60 for the first calls of the background road and the levels, and 2 for the
  // further calls of world 0 level 22. Worlds 3, 5 and 6 have none, because no road text is stored
  // for them.
  static const std::vector<Row> rows = {
      {-1, -1, 0, 2, 6, {kSabit, kAsagi, kArtan, kCukur}, {}, kStart, Vec2{-348.8f, 67}, 264, 374},
      {0, 1, 0, 1, 4, {kSabit, kAsagi, kBos, kArtan}, {}, kStart, Vec2{279, 73}, -12, 301.8f},
      {0, 2, 0, 2, 8, {kSabit, kAsagi, kArtan, kCukur, "0", kKutu}, {Box(6, 1)}, kStart, Vec2{164.6f, 72.09f}, 0, 157},
      {0, 3, 0, 1, 4, {kSabit, kAsagi, kArtan, "sinx"}, {}, kStart, Vec2{252.8f, 72.3f}, -12, 301.8f},
      {0, 4, 0, 1, 4, {kSabit, kAsagi, kArtan, "sincarpiycarpiegim"}, {}, kStart, Vec2{293.4f, 66.38f}, -12, 301.8f},
      {0, 5, 0, 1, 4, {kSabit, kAsagi, kArtan, "sincarpiycarpiegim"}, {}, kStart, Vec2{305.9f, 72.07f}, -12, 301.8f},
      {0, 6, 0, 1, 4, {kSabit, kAsagi, kArtan, "sincarpiycarpiegim"}, {}, kStart, Vec2{310.08f, 73.25f}, -12, 301.8f},
      {0, 7, 0, 1, 4, {kSabit, kAsagi, kArtan, "sincarpiycarpiegim"}, {}, kStart, Vec2{305.9f, 72.07f}, -12, 301.8f},
      {0, 8, 0, 1, 4, {kSabit, kAsagi, kArtan, "sincarpiycarpiegim"}, {}, kStart, Vec2{303.87f, 73.62f}, -12, 301.8f},
      {0, 9, 0, 2, 7, {kSabit, kAsagi, kArtan, kCukur, "0"}, {}, kStart, Vec2{164.6f, 72.09f}, 0, 157},
      {0, 10, 0, 1, 5, {kSabit, kBos, kArtan, kCukur, "0"}, {}, kStart, Vec2{234.12f, 11.09f}, 0, 224},
      {0, 11, 0, 2, 10, {kSabit, kAsagi, kBos, kArtan, kCukur, "0", kKutu}, {Box(10, 1)}, kStart, Vec2{335.1f, 25.59f}, 0, 331.8f},
      {0, 12, 0, 1, 5, {kBos, kArtan, kCukur, "sinformul2"}, {}, kStart, Vec2{238.01f, -81.6f}, 0, 234},
      {0, 13, 0, 1, 5, {kBos, kArtan, kCukur, "sinformul2"}, {}, kStart, Vec2{736.14f, -325.47f}, 0, 753.8f},
      {0, 14, 0, 3, 12, {kSabit, kAsagi, kArtan, kCukur, "0", "yuksekliksabit", "yuseklikbos"}, {}, kStart, Vec2{350.3f, 54}, 0, 347.8f},
      {0, 15, 0, 1, 7, {kSabit, kAsagi, kArtan, kCukur, "0"}, {}, kStart, Vec2{174.77f, 69.44f}, -12, 168},
      {0, 16, 0, 1, 7, {kSabit, kAsagi, kArtan, kCukur, "0"}, {}, kStart, Vec2{174.77f, 65.92f}, -12, 168},
      {0, 17, 0, 2, 16, {kSabit, kAsagi, kArtan, kCukur, "0", "4"}, {}, kStart, Vec2{598.36f, 67.74f}, -12, 613.8f},
      {0, 18, 0, 1, 7, {kSabit, kAsagi, kArtan, kCukur, "0"}, {}, kStart, Vec2{174.77f, 60.94f}, -12, 168},
      {0, 19, 0, 1, 13, {kSabit, kAsagi, kArtan, kCukur, "0"}, {}, kStart, Vec2{354.2f, 44.6f}, -12, 345.8f},
      {0, 20, 0, 1, 6, {kSabit, kAsagi, kArtan, kCukur, "0"}, {}, kStart, Vec2{335.53f, 153.6f}, -12, 331.8f},
      {0, 21, 0, 1, 12, {kAsagi, kArtan, kCukur, "0", "4"}, {}, kStart, Vec2{787.81f, 57}, 0, 803.8f},
      {0, 22, 0, 2, 10, {kSabit, kAsagi, kBos, kArtan, kCukur}, {}, kStart, Vec2{419, 41.1f}, 0, 452.8f},
      {0, 22, 1, 1, 1, {"cemberustten"}, {}, {0, 21}, std::nullopt, 112, 167.5f},
      {0, 22, 2, 1, 1, {"cemberalttan"}, {}, {0, 16}, std::nullopt, 112, 167.5f},
      {0, 23, 0, 3, 12, {kSabit, kAsagi, kBos, kArtan, "cemberustten"}, {}, kStart, Vec2{239, 73}, -12, 250},
      {0, 24, 0, 5, 21, {kSabit, kAsagi, kBos, kArtan, "cemberustten"}, {}, kStart, Vec2{410, 73}, -12, 439.8f},
      {1, 1, 0, 2, 8, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(10, 1)}, kStart, Vec2{169, 72}, 0, 180},
      {1, 2, 0, 2, 8, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(2, 1)}, kStart, Vec2{169, 72}, 0, 180},
      {1, 3, 0, 2, 8, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(1, 1)}, kStart, Vec2{169, 72}, 0, 180},
      {1, 4, 0, 2, 11, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(4, 1), Box(10, 2)}, kStart, Vec2{221, 60}, -12, 228},
      {1, 5, 0, 2, 8, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(4, 1)}, kStart, Vec2{180, 68}, 0, 187},
      {1, 6, 0, 2, 8, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(5, 1)}, kStart, Vec2{180, 61}, 0, 179},
      {1, 7, 0, 2, 9, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(10, 2)}, kStart, Vec2{190, 71}, 0, 196},
      {1, 8, 0, 3, 13, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(2, 1), Box(10, 1)}, kStart, Vec2{228, 73}, 0, 232},
      {1, 9, 0, 2, 11, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(2, 1)}, kStart, Vec2{275, 113}, -12, 275.8f},
      {1, 10, 0, 2, 11, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(2, 1)}, kStart, Vec2{230, 72}, -12, 229},
      {1, 11, 0, 2, 10, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(4, 2)}, kStart, Vec2{191, 63}, -12, 202},
      {1, 12, 0, 2, 11, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(10, 3)}, kStart, Vec2{201, 72}, -12, 212},
      {1, 13, 0, 2, 8, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(3, 1)}, kStart, Vec2{213, 72}, 0, 209},
      {1, 14, 0, 2, 11, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(2, 1), Box(10, 2)}, kStart, Vec2{221, 72}, -12, 231},
      {1, 15, 0, 2, 11, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(1, 1), Box(10, 2)}, kStart, Vec2{221, 72}, -12, 231},
      {1, 16, 0, 2, 12, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(4, 4)}, kStart, Vec2{234, 50}, -12, 242},
      {1, 17, 0, 2, 12, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(2, 2), Box(10, 2)}, kStart, Vec2{245, 70}, -12, 258.8f},
      {1, 18, 0, 2, 13, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(4, 2), Box(10, 3)}, kStart, Vec2{300, 22}, -12, 311.8f},
      {1, 19, 0, 2, 12, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(10, 4)}, kStart, Vec2{331, 98}, -12, 341.8f},
      {1, 20, 0, 2, 15, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(2, 1), Box(10, 5)}, kStart, Vec2{359, 27}, -12, 369.8f},
      {1, 21, 0, 2, 11, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(5, 3)}, kStart, Vec2{251, 37}, -12, 261.8f},
      {1, 22, 0, 2, 15, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(2, 2), Box(4, 2), Box(10, 3)}, kStart, Vec2{300, 52}, -12, 311.8f},
      {1, 23, 0, 2, 14, {kSabit, kAsagi, kBos, kArtan, kSabitKutu}, {Box(2, 4), Box(10, 2)}, kStart, Vec2{270, 68}, -12, 281.8f},
      {1, 24, 0, 2, 11, {kSabit, kAsagi, kBos, kArtan, "0", kSabitKutu}, {Box(0, 1), Box(4, 3)}, kStart, Vec2{243.3f, 36.66f}, 0, 260.8f},
      {2, 1, 0, 3, 8, {kSabit, kAsagi, kArtan, kCukur, "0", kAraba}, {Car(1, 1)}, kStart, kWorld2Finish, 0, 216},
      {2, 2, 0, 3, 9, {kSabit, kAsagi, kArtan, kCukur, "0", "8", kAraba}, {Car(1, 1)}, kStart, kWorld2Finish, 0, 216},
      {2, 3, 0, 3, 13, {kSabit, kAsagi, kArtan, kCukur, "0", kAraba, kSabitKutu}, {Box(2, 1), Box(7, 1), Box(9, 1), Box(10, 1), Box(11, 1), Car(1, 1)}, kStart, kWorld2Finish, 0, 216},
      {2, 4, 0, 3, 9, {kSabit, kAsagi, kArtan, kCukur, "0", kAraba, kSabitKutu}, {Box(4, 1), Car(2, 1)}, kStart, kWorld2Finish, 0, 216},
      {2, 5, 0, 3, 16, {kSabit, kAsagi, kArtan, kCukur, "0", "8", kAraba, kSabitKutu}, {Box(2, 2), Box(7, 4), Car(1, 1)}, kStart, kWorld2Finish, 0, 216},
      {2, 6, 0, 3, 11, {kSabit, kAsagi, kArtan, kCukur, "0", kAraba, kSabitKutu}, {Box(2, 1), Box(7, 2), Car(1, 1)}, kStart, kWorld2Finish, 0, 216},
      {2, 7, 0, 3, 10, {kSabit, kAsagi, kArtan, kCukur, "0", "8", kAraba, kSabitKutu}, {Box(7, 1), Car(1, 1)}, kStart, kWorld2Finish, 0, 216},
      {2, 8, 0, 3, 16, {kSabit, kAsagi, kArtan, kCukur, "0", kAraba, kSabitKutu}, {Box(12, 8), Car(1, 1)}, kStart, kWorld2Finish, 0, 216},
      {2, 9, 0, 3, 11, {kSabit, kAsagi, kArtan, kCukur, "0", "8", kAraba, kSabitKutu}, {Box(4, 2), Car(2, 1)}, kStart, kWorld2Finish, 0, 216},
      {2, 10, 0, 3, 9, {kSabit, kAsagi, kArtan, kCukur, "0", kAraba, kSabitKutu}, {Box(9, 1), Car(1, 1)}, kStart, kWorld2Finish, 0, 216},
      {4, 1, 0, 2, 9, {kSabit, kAsagi, kBos, kArtan}, {}, {-3000, 61.17f}, Vec2{359, 27}, -12, 150},
  };
  return rows;
}
// clang-format on

}  // namespace yokus::catalogue_summary

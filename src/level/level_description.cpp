/*
 * Turns the text of a level into blocks, segments, start points and a finish, or stops at the
 * first problem with an error that names the place. ReadLevelDescription cuts the text at its
 * markers and hands each segment to a fresh SegmentReader with the number of points still allowed.
 * The reader takes fields from left to right, because the kind in the fourth acts on those before
 * it, and checks the path limits last. The level's counts and point budget run on from block to
 * block, and blocks read before an error stay in the result.
 */
#include "level/level_description.h"

#include <cmath>

#include "level/level_number.h"
#include "level/segment_points.h"
#include "platform/core/bounded_file.h"
#include "platform/core/quoted_input.h"

namespace yokus {
namespace {

// Field 4 may hold this word instead of a fixed end height; the value then stays 0.
constexpr std::string_view kOpenEndHeight = "bitisyuksekliksabitdegil";
// Also the length of the slot table in ReadField; fields after the ninth are ignored.
constexpr std::size_t kMaxFields = 9;

// All three numbers count from 1, and 0 leaves that part out: 2, 3, 1 gives "block 2, segment 3,
// field 1: ...".
LevelError MakeError(int block, int segment, int field, const std::string& what) {
  LevelError error{block, segment, field, {}};
  if (block > 0) error.message = "block " + std::to_string(block);
  if (segment > 0) error.message += ", segment " + std::to_string(segment);
  if (field > 0) error.message += ", field " + std::to_string(field);
  error.message += ": " + what;
  return error;
}

// A start or finish triple: only x and y are read; z is written as 0 and never used.
std::optional<Vec2> ReadTriple(const std::vector<std::string_view>& parts, int block, const std::string& where,
                               std::optional<LevelError>& error) {
  // Callers must pass at least two parts, as both are read without a check. The error is built by
  // hand because `where` already names the place, and the finish belongs to no block.
  Vec2 point;
  for (int i = 0; i < 2; ++i) {
    const FloatParse parsed = ParseLevelFloat(parts[i]);
    if (parsed.problem) {
      error = LevelError{block, 0, 0,
                         where + ", part " + std::to_string(i + 1) + ": " + QuoteInput(parts[i]) + " " +
                             DescribeFloatProblem(*parsed.problem)};
      return std::nullopt;
    }
    (i == 0 ? point.x : point.y) = parsed.value;
  }
  return point;
}

struct SegmentRead {
  RoadSegment segment;
  bool kindTookEffect = false;  // a prop was placed or arc points made when field 3 was read
  std::optional<LevelError> error;
};

// The points a segment may still make, and the bound that leaves it that many.
struct PointBudget {
  int points;
  const char* owner;  // "block" or "level"
  // The full bound, used only in the message; `points` is what remains of it.
  int limit;
};

// Good for one segment only: result_ gathers fields and values as they are read and is never
// reset.
class SegmentReader {
 public:
  SegmentReader(int block, int segment, PointBudget budget)
      : block_(block),
        segmentNo_(segment),
        budget_(budget.points),
        budgetOwner_(budget.owner),
        budgetLimit_(budget.limit) {}

  SegmentRead Read(std::string_view text) {
    const std::vector<std::string_view> fields = SplitText(text, "|");
    for (std::size_t i = 0; i < fields.size() && i < kMaxFields; ++i) {
      // An empty field ends the segment, so "60||2" sets only the first value and leaves the
      // others at their defaults.
      if (fields[i].empty()) break;
      result_.segment.fields.emplace_back(fields[i]);
      if (!ReadField(i, fields[i])) return result_;
    }
    // Has to wait until all fields are in, since the divisor comes after the kind that needs it.
    CheckPathLimits();
    return result_;
  }

 private:
  RoadSegment& seg() { return result_.segment; }

  // A value as the designer wrote it, or its default when the field is missing or a word.
  std::string ValueText(std::size_t index, float value) {
    const std::vector<std::string>& fields = seg().fields;
    if (index < fields.size() && !ParseLevelFloat(fields[index]).problem) return fields[index];
    return FormatShortest(value);
  }

  // Turns the zero-based index into a field number counted from 1, and returns false so that a
  // reader can fail in one statement.
  bool Fail(std::size_t index, const std::string& what) {
    result_.error = MakeError(block_, segmentNo_, static_cast<int>(index) + 1, what);
    return false;
  }

  bool ReadField(std::size_t index, std::string_view text) {
    if (index == 2) return ReadStepOrArcSpec(text);
    if (index == 3) return ReadKind(text);
    if (index == 4 && text == kOpenEndHeight) return true;
    const FloatParse parsed = ParseLevelFloat(text);
    if (parsed.problem) return Fail(index, QuoteInput(text) + " " + DescribeFloatProblem(*parsed.problem));
    // Indexes 2 and 3 have no slot because the lines above have already sent them elsewhere;
    // without those returns the assignment would write through a null pointer.
    float* const slots[kMaxFields] = {&seg().x0, &seg().x1, nullptr,   nullptr,  &seg().p,
                                      &seg().s,  &seg().f2, &seg().a2, &seg().ph};
    *slots[index] = parsed.value;
    return true;
  }

  // A field 2 that is no number keeps the default step: it is an arc specification or, for
  // the props, a word left there by the editor.
  bool ReadStepOrArcSpec(std::string_view text) {
    // The text is kept as well as the number, because whether it is an arc specification is known
    // only once the kind in the next field is read.
    seg().arcSpecText = std::string(text);
    const FloatParse parsed = ParseLevelFloat(text);
    if (parsed.problem == NumberProblem::OutOfRange) {
      return Fail(2, QuoteInput(text) + " " + DescribeFloatProblem(*parsed.problem));
    }
    if (!parsed.problem) seg().step = parsed.value;
    return true;
  }

  // The kind takes effect as soon as it is read, with fields 0-2 only.
  bool ReadKind(std::string_view text) {
    seg().kindText = std::string(text);
    seg().kind = ClassifySegmentKind(text);
    // A bad arc specification returns before kindTookEffect is set, so the caller drops that
    // segment. An error in a later field leaves the flag set, and the segment is kept as
    // incomplete.
    if (IsArcKind(seg().kind) && !ReadArcSpec()) return false;
    result_.kindTookEffect = !IsPathKind(seg().kind);
    return true;
  }

  bool ReadArcSpec() {
    const std::string spec = QuoteInput(seg().arcSpecText);
    const std::vector<std::string_view> parts = SplitText(seg().arcSpecText, "*");
    // Written as "r*from*to" in form: one float, then two whole numbers. Parts after the third are
    // ignored.
    if (parts.size() < 3) {
      return Fail(2, "arc specification " + spec + " needs three parts separated by \"*\"");
    }
    const FloatParse r2 = ParseLevelFloat(parts[0]);
    if (r2.problem) {
      return Fail(2, "arc specification " + spec + ", part 1: " + QuoteInput(parts[0]) + " " +
                         DescribeFloatProblem(*r2.problem));
    }
    int offsets[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      const IntParse parsed = ParseLevelInt(parts[i + 1]);
      if (parsed.problem) {
        return Fail(2, "arc specification " + spec + ", part " + std::to_string(i + 2) + ": " +
                           QuoteInput(parts[i + 1]) + " " + DescribeIntProblem(*parsed.problem));
      }
      // Checked before the offsets are counted, so CountArcOffsets only sees values within the
      // bound on both sides.
      if (parsed.value < -kMaxArcOffset || parsed.value > kMaxArcOffset) {
        return Fail(2, "arc specification " + spec + ", part " + std::to_string(i + 2) + ": offsets must lie between " +
                           std::to_string(-kMaxArcOffset) + " and " + std::to_string(kMaxArcOffset));
      }
      offsets[i] = parsed.value;
    }
    seg().arc = ArcSpec{r2.value, offsets[0], offsets[1]};
    const std::int64_t tried = CountArcOffsets(offsets[0], offsets[1]);
    // Compared as a 64-bit number first; whatever passes is no larger than the int budget, so the
    // cast below loses nothing.
    if (tried > budget_) return Fail(2, "arc specification " + spec + TooManyPoints());
    seg().pointCount = static_cast<int>(tried);
    return true;
  }

  std::string TooManyPoints() const {
    return " would give the " + std::string(budgetOwner_) + " more than " + std::to_string(budgetLimit_) + " points";
  }

  // Checked before any point is made, so that the x loop always ends and every height
  // stays a number.
  void CheckPathLimits() {
    RoadSegment& s = seg();
    // A segment whose end is not beyond its start skips every check here, so a step of 0 is
    // accepted for it.
    if (!IsPathKind(s.kind) || !(s.x0 < s.x1)) return;
    // Written as a negation so that a step that is not a number would be refused too.
    if (!(s.step > 0)) {
      Fail(2, "step " + QuoteInput(ValueText(2, s.step)) + " must be greater than 0 when field 1 < field 2");
      return;
    }
    const bool divides = s.kind == SegmentKind::Yukaricukur || s.kind == SegmentKind::Yukariartanyukseklik ||
                         s.kind == SegmentKind::Asagicukur;
    // The divisor is the sixth field, 500 in
    // "100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500". The field count tells a
    // written 0 from a missing one, so the message can say which it was.
    if (divides && s.s == 0) {
      const std::string found = s.fields.size() > 5 ? "divisor " + QuoteInput(s.fields[5]) : "no divisor";
      Fail(5, QuoteInput(s.kindText) + " needs a divisor other than 0, found " + found);
      return;
    }
    s.pointCount = CountPathPoints(s.x0, s.x1, s.step, budget_);
    if (s.pointCount > budget_) {
      result_.error = MakeError(block_, segmentNo_, 0,
                                "step " + ValueText(2, s.step) + " from " + ValueText(0, s.x0) + " to " +
                                    ValueText(1, s.x1) + TooManyPoints());
      return;
    }
    // With t = 3 the term is 10 - 9 = 1, but t = 4 would give 10 - 16 = -6.
    if (s.kind == SegmentKind::Bes && s.pointCount > 4) {
      result_.error = MakeError(block_, segmentNo_, 0,
                                "a \"5\" segment may have at most 4 points (10 - t*t must not be "
                                "negative), this one has " +
                                    std::to_string(s.pointCount));
    }
  }

  int block_;
  int segmentNo_;
  int budget_;
  const char* budgetOwner_;
  int budgetLimit_;
  SegmentRead result_;
};

std::string OverLimit(int limit, const char* things, const char* holder) {
  return "more than " + std::to_string(limit) + " " + things + ", the most " + holder + " may have";
}

// What the text has asked for so far, against the bounds of a level.
struct ReadCounts {
  // Only inBlock starts again with each block, and the caller resets it; the caller also raises
  // `segments`, as Add deals with props alone.
  int segments = 0;
  int inBlock = 0;
  int boxes = 0;
  int cars = 0;

  // Counts a segment of `kind`; the message when that goes past a bound.
  std::optional<std::string> Add(SegmentKind kind) {
    if (!IsPropKind(kind)) return std::nullopt;
    // Raised before the comparison, so exactly kMaxPropsPerBlock props pass and the next one is
    // refused.
    if (++inBlock > kMaxPropsPerBlock) return OverLimit(kMaxPropsPerBlock, "props", "a road block");
    if (kind == SegmentKind::Araba && ++cars > kMaxCarsPerLevel)
      return OverLimit(kMaxCarsPerLevel, "parked cars", "a level");
    if (kind == SegmentKind::Kutu && ++boxes > kMaxBoxesPerLevel)
      return OverLimit(kMaxBoxesPerLevel, "boxes, chains and bridges", "a level");
    return std::nullopt;
  }
};

}  // namespace

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the result always has a first element. The pieces are views into `text`, which must outlive
// them. The separator must not be empty, or the search would never move on.
std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  std::size_t begin = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, begin)) {
    pieces.push_back(text.substr(begin, at - begin));
    begin = at + separator.size();
  }
  pieces.push_back(text.substr(begin));
  return pieces;
}

// Gives what lies between the first two markers, or everything after the marker if there is just
// one, and an empty string if there is none. "Baslangic30,61.17,0BaslangicYol0" cut at "Baslangic"
// gives "30,61.17,0".
std::string AralikGetir(std::string_view yol, std::string_view deger) {
  const std::vector<std::string_view> pieces = SplitText(yol, deger);
  return pieces.size() >= 2 ? std::string(pieces[1]) : std::string();
}

// The match is exact, including case. Any other word falls through to Flat, which is how the "0"
// in "0|62|0.5|0" becomes a road segment rather than an error.
SegmentKind ClassifySegmentKind(std::string_view kind) {
  struct Entry {
    std::string_view text;
    SegmentKind kind;
  };
  static constexpr Entry kKinds[] = {
      {"yukaricukur", SegmentKind::Yukaricukur},
      {"yukariartanyukseklik", SegmentKind::Yukariartanyukseklik},
      {"asagicukur", SegmentKind::Asagicukur},
      {"sabityukseklik", SegmentKind::Sabityukseklik},
      {"5", SegmentKind::Bes},
      {"sinx", SegmentKind::Sinx},
      {"sincarpiycarpiegim", SegmentKind::Sincarpiycarpiegim},
      {"sinformul2", SegmentKind::Sinformul2},
      {"cemberustten", SegmentKind::Cemberustten},
      {"cemberalttan", SegmentKind::Cemberalttan},
      {"sabityataykutu", SegmentKind::Kutu},
      {"kutuolustur", SegmentKind::Kutu},
      {"arabaolustur", SegmentKind::Araba},
  };
  for (const Entry& entry : kKinds) {
    if (entry.text == kind) return entry.kind;
  }
  return SegmentKind::Flat;
}

bool IsArcKind(SegmentKind kind) { return kind == SegmentKind::Cemberustten || kind == SegmentKind::Cemberalttan; }

bool IsPropKind(SegmentKind kind) { return kind == SegmentKind::Kutu || kind == SegmentKind::Araba; }

// Defined as whatever is left over, so Flat, and with it any unknown word, must also pass the path
// limits.
bool IsPathKind(SegmentKind kind) { return !IsArcKind(kind) && !IsPropKind(kind); }

// For a prop the third field is its type, not a step: "163|70.46|11|sabityataykutu" gives 11. The
// wrapping is done in double because casting a float outside the byte's range directly is
// undefined in C++.
std::uint8_t PropType(const RoadSegment& segment) {
  // Wraps like an integer cast to a byte: 256 -> 0, -1 -> 255.
  double wrapped = std::fmod(std::trunc(static_cast<double>(segment.step)), 256.0);
  if (wrapped < 0) wrapped += 256.0;
  return static_cast<std::uint8_t>(wrapped);
}

LevelReadResult ReadLevelDescription(std::string_view text) {
  LevelReadResult result;
  if (text.size() > kMaxDescriptionBytes) {
    result.error = LevelError{0, 0, 0,
                              "the description is " + std::to_string(text.size()) + " bytes long, more than the " +
                                  FormatByteCount(kMaxDescriptionBytes) + " a level description may hold"};
    return result;
  }
  LevelDescription& description = result.description;
  const std::vector<std::string_view> blockTexts = SplitText(text, "#");
  int levelBudget = kMaxPointsPerLevel;
  ReadCounts counts;
  // An empty block ends the reading, so a closing "#" does no harm, but in "a##b" the last block
  // is never read.
  for (std::size_t b = 0; b < blockTexts.size() && !blockTexts[b].empty(); ++b) {
    const int blockNo = static_cast<int>(b) + 1;
    if (blockNo > kMaxBlocksPerLevel) {
      result.error = MakeError(blockNo, 0, 0, OverLimit(kMaxBlocksPerLevel, "road blocks", "a level"));
      return result;
    }
    RoadBlock& block = description.blocks.emplace_back();
    counts.inBlock = 0;

    const std::string startText = AralikGetir(blockTexts[b], "Baslangic");
    const std::vector<std::string_view> startParts = SplitText(startText, ",");
    // With fewer than two parts there is no start triple, and block.start is left unset without an
    // error.
    if (startParts.size() >= 2) {
      const std::string where = "block " + std::to_string(blockNo) + ", start triple";
      block.start = ReadTriple(startParts, blockNo, where, result.error);
      if (result.error) return result;
    }

    const std::string segmentsText = AralikGetir(blockTexts[b], "Yol");
    int budget = kMaxPointsPerBlock;
    const std::vector<std::string_view> segmentTexts = SplitText(segmentsText, ",");
    // An empty segment ends the block's list in the same way, so nothing after a doubled comma is
    // read.
    for (std::size_t s = 0; s < segmentTexts.size() && !segmentTexts[s].empty(); ++s) {
      const int segmentNo = static_cast<int>(s) + 1;
      if (++counts.segments > kMaxSegmentsPerLevel) {
        result.error = MakeError(blockNo, segmentNo, 0, OverLimit(kMaxSegmentsPerLevel, "road segments", "a level"));
        return result;
      }
      // The tighter bound wins, and its name goes into the message. With 50 points left in the
      // level and 80 in the block, the segment may make 50.
      const PointBudget left = levelBudget < budget ? PointBudget{levelBudget, "level", kMaxPointsPerLevel}
                                                    : PointBudget{budget, "block", kMaxPointsPerBlock};
      SegmentRead read = SegmentReader(blockNo, segmentNo, left).Read(segmentTexts[s]);
      // Refused before the prop is placed: a bound stops the reading at the prop itself.
      if (!read.error || read.kindTookEffect) {
        if (std::optional<std::string> over = counts.Add(read.segment.kind)) {
          result.error = MakeError(blockNo, segmentNo, 0, *over);
          return result;
        }
      }
      if (read.error) {
        // The kind had already acted when the later field failed, so the segment is recorded,
        // marked incomplete, beside the error.
        if (read.kindTookEffect) {
          read.segment.complete = false;
          block.segments.push_back(std::move(read.segment));
        }
        result.error = std::move(read.error);
        return result;
      }
      // Neither budget can fall below 0, because the reader has refused any segment with more
      // points than the smaller one holds.
      budget -= read.segment.pointCount;
      levelBudget -= read.segment.pointCount;
      block.segments.push_back(std::move(read.segment));
    }
  }

  // Searched in the whole text rather than in one block, and only after every block was read
  // without error. The capital letter matters: the "bitis" in "bitisyuksekliksabitdegil" does not
  // count as a marker.
  const std::string finishText = AralikGetir(text, "Bitis");
  const std::vector<std::string_view> finishParts = SplitText(finishText, ",");
  if (finishParts.size() >= 2) description.finish = ReadTriple(finishParts, 0, "finish triple", result.error);
  return result;
}

}  // namespace yokus

/*
 * Converts a ghost track to text and back, and answers where the ghost is at a given time and how
 * far ahead it runs. ParseGhostTrack splits the text and checks the first line itself; the other
 * lines that are not blank go to a TrackReader, which fills the track and returns a message at the
 * first fault. The look-ups depend on two orders: frame times that do not go backwards, which the
 * reader enforces, and the non-decreasing list that GhostReach makes.
 */
#include "play/ghost_track.h"

#include <algorithm>

#include "platform/core/text_words.h"

namespace yokus {

namespace {

// Shared by the writer and the reader, so both agree on the first line.
constexpr std::string_view kMagic = "yokus ghost";

std::string PoseText(const GhostPose& p) {
  return ExactNumber(p.x) + " " + ExactNumber(p.y) + " " + ExactNumber(p.angle);
}

const char* MeasureWord(GhostMeasure m) { return m == GhostMeasure::Time ? "time" : "score"; }

std::string At(size_t line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// Reads the lines after the first; returns what is wrong, or nothing.
class TrackReader {
 public:
  explicit TrackReader(GhostTrack& track) : t_(track) {}

  // Needs at least one word, as w[0] is read at once; ParseGhostTrack skips blank lines before
  // calling.
  std::string Line(const std::vector<std::string_view>& w) {
    if (ended_) return "text after \"end\"";
    if (w[0] == "level") return LevelLine(w);
    if (w[0] == "best") return BestLine(w);
    if (w[0] == "frame") return FrameLine(w);
    if (w[0] == "end") return EndLine(w);
    return "unknown line \"" + std::string(w[0].substr(0, 40)) + "\"";
  }
  bool ended() const { return ended_; }

 private:
  std::string LevelLine(const std::vector<std::string_view>& w) {
    // The word count is tested first, so a short line gives nullopt instead of reading past the
    // vector's end.
    auto world = w.size() == 3 ? ReadNumber<int>(w[1]) : std::nullopt;
    auto level = w.size() == 3 ? ReadNumber<int>(w[2]) : std::nullopt;
    if (!world || !level) return "\"level\" takes a world and a level number";
    t_.world = *world;
    t_.level = *level;
    hasLevel_ = true;
    return {};
  }
  std::string BestLine(const std::vector<std::string_view>& w) {
    auto value = w.size() == 3 ? ReadNumber<float>(w[2]) : std::nullopt;
    if (!value || (w[1] != "time" && w[1] != "score")) return "\"best\" takes \"time\" or \"score\" and a number";
    t_.measure = w[1] == "time" ? GhostMeasure::Time : GhostMeasure::Score;
    t_.best = *value;
    hasBest_ = true;
    return {};
  }
  std::string FrameLine(const std::vector<std::string_view>& w) {
    // Eleven words: "frame", the time, and three poses of three numbers.
    if (w.size() != 11) return "\"frame\" takes a time and nine numbers";
    float v[10];
    for (int i = 0; i < 10; ++i) {
      auto n = ReadNumber<float>(w[i + 1]);
      if (!n) return "\"" + std::string(w[i + 1].substr(0, 40)) + "\" is not a number";
      v[i] = *n;
    }
    if (t_.frames.size() == kGhostMaxFrames) return "more than " + std::to_string(kGhostMaxFrames) + " frames";
    // Equal times pass, smaller ones do not. GhostFrameAt steps through neighbouring frames and
    // needs this order.
    if (!t_.frames.empty() && v[0] < t_.frames.back().time) return "frame times go backwards";
    t_.frames.push_back({v[0], {v[1], v[2], v[3]}, {v[4], v[5], v[6]}, {v[7], v[8], v[9]}});
    return {};
  }
  // "level" and "best" must have come before, in either order. Frames are not required: a track
  // without them parses, and the ghost car treats it as no ghost.
  std::string EndLine(const std::vector<std::string_view>& w) {
    if (w.size() != 1) return "\"end\" takes nothing";
    if (!hasLevel_) return "no \"level\" line";
    if (!hasBest_) return "no \"best\" line";
    ended_ = true;
    return {};
  }

  GhostTrack& t_;
  bool hasLevel_ = false, hasBest_ = false, ended_ = false;
};

}  // namespace

std::string FormatGhostTrack(const GhostTrack& t) {
  std::string out = std::string(kMagic) + " " + std::to_string(kGhostVersion) + "\n";
  out += "level " + std::to_string(t.world) + " " + std::to_string(t.level) + "\n";
  out += std::string("best ") + MeasureWord(t.measure) + " " + ExactNumber(t.best) + "\n";
  for (const GhostFrame& f : t.frames)
    out += "frame " + ExactNumber(f.time) + " " + PoseText(f.body) + " " + PoseText(f.rear) + " " + PoseText(f.front) +
           "\n";
  out += "end\n";
  return out;
}

// On an error the track may be partly filled, so callers look at the error before using it.
GhostParse ParseGhostTrack(std::string_view text) {
  GhostParse out;
  if (text.size() > kGhostMaxBytes) {
    out.error = "longer than " + std::to_string(kGhostMaxBytes) + " bytes";
    return out;
  }
  TrackReader reader(out.track);
  size_t lineNo = 0, at = 0;
  while (at < text.size()) {
    size_t stop = text.find('\n', at);
    std::string_view line = text.substr(at, stop == std::string_view::npos ? std::string_view::npos : stop - at);
    // A last line without a newline moves to the end of the text, which ends the loop.
    at = stop == std::string_view::npos ? text.size() : stop + 1;
    ++lineNo;
    // Lines ending in a carriage return and newline are read as well.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> w = SplitWords(line);
    if (lineNo == 1) {
      std::string expected = std::string(kMagic) + " " + std::to_string(kGhostVersion);
      // The whole line must match; the prefix only picks the message. "yokus ghost 2" is reported
      // as another version, "hello" as not a ghost track.
      if (line != expected) {
        out.error = At(1, line.rfind(kMagic, 0) == 0 ? "a ghost of another version" : "not a ghost track");
        return out;
      }
      continue;
    }
    if (w.empty()) continue;
    if (std::string why = reader.Line(w); !why.empty()) {
      out.error = At(lineNo, why);
      return out;
    }
  }
  if (lineNo == 0) out.error = At(1, "empty");
  else if (!reader.ended()) out.error = At(lineNo, "cut off: no \"end\" line");
  return out;
}

// A tie does not beat the kept run. With no kept run, or one of another measure, any value wins.
bool BeatsGhost(const GhostTrack* kept, GhostMeasure measure, float value) {
  if (!kept || kept->measure != measure) return true;
  return measure == GhostMeasure::Time ? value < kept->best : value > kept->best;
}

// With frames at 0, 0.5 and 1.0, time 0.7 and from -1, the second loop steps to 0 and then 1, and
// stops because 1.0 is later. The first loop steps back when `from` is already too late. An empty
// track gives -1.
int GhostFrameAt(const GhostTrack& track, float time, int from) {
  int n = static_cast<int>(track.frames.size());
  int i = std::clamp(from, -1, n - 1);
  while (i >= 0 && track.frames[i].time > time) --i;
  while (i + 1 < n && track.frames[i + 1].time <= time) ++i;
  return i;
}

// Body positions 3, 5, 4, 6 give 3, 5, 5, 6: driving back does not lower the reach, so the list
// can be searched by halves.
std::vector<float> GhostReach(const GhostTrack& track) {
  std::vector<float> reach;
  reach.reserve(track.frames.size());
  for (const GhostFrame& f : track.frames) reach.push_back(reach.empty() ? f.body.x : std::max(reach.back(), f.body.x));
  return reach;
}

float GhostGapSeconds(const GhostTrack& track, const std::vector<float>& reach, float time, float liveX) {
  if (reach.empty()) return 0;
  // Finds the first frame that got at least as far. With that reach at times 0, 1, 2, 3, a car at
  // x 5 after 2.5 seconds meets frame 1 and is 1.5 behind. At x 7 after 2 seconds no frame
  // matches, and the gap is 2 - 3 = -1.
  auto first = std::lower_bound(reach.begin(), reach.end(), liveX);
  // A car past the ghost's farthest point is ahead by at least the time the ghost has left.
  float ghostTime = first == reach.end() ? std::max(time, track.frames.back().time)
                                         : track.frames[static_cast<size_t>(first - reach.begin())].time;
  return time - ghostTime;
}

}  // namespace yokus

/*
 * Converts replays to and from a line-based text: a version header, then seed, scene, saved
 * values, input steps, an optional result and a closing "end". ParseReplay splits the text into
 * lines and words and hands each item to a LineReader, which checks it and fills the replay.
 * FormatReplay writes the same items in an order the reader accepts. Both sides share the action
 * table and the escape rules, so a change to one direction needs its match in the other.
 */
#include "replay/replay_format.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/quoted_input.h"
#include "platform/core/text_words.h"

namespace yokus {

namespace {

constexpr std::string_view kMagic = "yokus replay";
constexpr size_t kLongestName = 1000;

// One table serves both directions: the parser looks up the word, the formatter the action.
struct Action {
  std::string_view word;
  ReplayButtonAction action;
};
constexpr Action kActions[] = {{"press", ReplayButtonAction::Press},
                               {"release", ReplayButtonAction::Release},
                               {"release-over", ReplayButtonAction::ReleaseOver},
                               {"click", ReplayButtonAction::Click}};

// Keeps a name with blanks as one word on its line: "Go Now" becomes "Go\sNow". The backslash is
// doubled as well, or a name that really contains "\s" would come back with a space.
std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ' ': out += "\\s"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out;
}

// Reverses Escape. An unknown letter after a backslash gives nullopt instead of a guess.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps on to the letter after the backslash; a backslash at the very end has none and makes
    // the text unreadable.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 's': out += ' '; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

// Reads one line into the replay; returns what is wrong with it, or nothing.
class LineReader {
 public:
  // Keeps a reference, so the replay must outlive the reader.
  explicit LineReader(Replay& replay) : r_(replay) {}

  // Expects at least one word; ParseReplay skips blank lines before it calls. An empty result
  // means the line was accepted.
  std::string Line(const std::vector<std::string_view>& w) {
    std::string_view verb = w[0];
    if (verb == "seed") return Seed(w);
    if (verb == "scene") return Scene(w);
    if (verb == "store") return StoreLine(w);
    if (verb == "frames") return Frames(w);
    if (verb == "axis") return AxisLine(w);
    if (verb == "back") return BackLine(w);
    if (verb == "result") return Result(w);
    // The leading "in" shifts the other words by one, so the action is looked for at position 1:
    // "in click 3 Go" has four words, "click 3 Go" three.
    if (verb == "in") return Button(w, 1, true);
    for (const Action& a : kActions)
      if (verb == a.word) return Button(w, 0, false);
    return "unknown item " + QuoteInput(verb);
  }

  int64_t frames() const { return frames_; }
  bool sawSeed() const { return sawSeed_; }

 private:
  static std::string Count(const std::vector<std::string_view>& w, size_t n, std::string_view form) {
    if (w.size() == n) return "";
    return QuoteInput(w[0]) + " takes " + std::string(form);
  }

  std::string Seed(const std::vector<std::string_view>& w) {
    if (auto e = Count(w, 2, "one number"); !e.empty()) return e;
    // A flag is needed because 0 is a valid seed. Scene can test for an empty name instead, since
    // it refuses empty names.
    if (sawSeed_) return "a second seed";
    auto seed = ReadNumber<uint64_t>(w[1]);
    if (!seed) return QuoteInput(w[1]) + " is not a seed (a whole number from 0)";
    r_.seed = *seed;
    sawSeed_ = true;
    return "";
  }

  std::string Scene(const std::vector<std::string_view>& w) {
    if (auto e = Count(w, 2, "a scene name"); !e.empty()) return e;
    if (!r_.scene.empty()) return "a second scene";
    auto name = Unescape(w[1]);
    if (!name || name->empty() || name->size() > kLongestName) return "the scene name is not readable";
    r_.scene = *name;
    return "";
  }

  std::string StoreLine(const std::vector<std::string_view>& w) {
    // Text may come with three words: an empty value is written as nothing after the key, so the
    // split finds no fourth word.
    if (w.size() != 4 && !(w.size() == 3 && w[1] == "text"))
      return "\"store\" takes a kind (int, float or text), a key and a value";
    // Saved values form the starting state, so none may follow an input step.
    if (!r_.steps.empty()) return "saved values come before the first input";
    auto key = Unescape(w[2]);
    if (!key || key->empty() || key->size() > kLongestName) return "the key is not readable";
    if (!keys_.insert(*key).second) return "the key " + QuoteInput(*key) + " is given twice";
    std::string_view value = w.size() == 4 ? w[3] : std::string_view();
    // The 0 is a placeholder; the branch for the kind replaces it with a value of the right type.
    StoreRow row{*key, 0};
    if (w[1] == "int") {
      auto v = ReadNumber<int>(value);
      if (!v) return QuoteInput(value) + " is not a whole number";
      row.value = *v;
    } else if (w[1] == "float") {
      auto v = ReadNumber<float>(value);
      if (!v) return QuoteInput(value) + " is not a number";
      row.value = *v;
    } else if (w[1] == "text") {
      auto v = Unescape(value);
      if (!v) return "the text is not readable (a backslash starts \\\\ \\s \\t \\r or \\n)";
      row.value = *v;
    } else {
      return QuoteInput(w[1]) + " is not a kind (int, float or text)";
    }
    r_.store.push_back(std::move(row));
    return "";
  }

  std::string Frames(const std::vector<std::string_view>& w) {
    if (auto e = Count(w, 3, "a length in seconds and a count"); !e.empty()) return e;
    auto seconds = ReadNumber<float>(w[1]);
    if (!seconds || *seconds < 0 || *seconds > kReplayMaxFrameSeconds)
      return QuoteInput(w[1]) + " is not a frame length from 0 to 0.1 s";
    auto count = ReadNumber<int>(w[2]);
    if (!count || *count < 1) return QuoteInput(w[2]) + " is not a frame count (1 or more)";
    // The total is 64 bits wide and is checked after each line, so a long run of large int counts
    // is refused long before it could overflow.
    frames_ += *count;
    if (frames_ > kReplayMaxFrames) return "more than " + std::to_string(kReplayMaxFrames) + " frames";
    r_.steps.push_back(FramesStep(*seconds, *count));
    return "";
  }

  std::string AxisLine(const std::vector<std::string_view>& w) {
    if (auto e = Count(w, 2, "one number"); !e.empty()) return e;
    auto v = ReadNumber<float>(w[1]);
    if (!v || *v < -1 || *v > 1) return QuoteInput(w[1]) + " is not an axis value from -1 to 1";
    r_.steps.push_back(AxisStep(*v));
    return "";
  }

  std::string BackLine(const std::vector<std::string_view>& w) {
    if (auto e = Count(w, 2, "0 or 1"); !e.empty()) return e;
    if (w[1] != "0" && w[1] != "1") return QuoteInput(w[1]) + " is not 0 or 1";
    r_.steps.push_back(BackStep(w[1] == "1"));
    return "";
  }

  // "at" is the position of the action word; the number and the name follow it. Nothing is added
  // to the steps until all three have been checked.
  std::string Button(const std::vector<std::string_view>& w, size_t at, bool inFrame) {
    if (w.size() != at + 3) return "a button line is: [in] press|release|release-over|click NUMBER NAME";
    const Action* action = nullptr;
    for (const Action& a : kActions)
      if (w[at] == a.word) action = &a;
    if (!action) return QuoteInput(w[at]) + " is not press, release, release-over or click";
    auto index = ReadNumber<int>(w[at + 1]);
    if (!index || *index < 0) return QuoteInput(w[at + 1]) + " is not a button number (0 or more)";
    auto name = Unescape(w[at + 2]);
    if (!name || name->empty() || name->size() > kLongestName) return "the button name is not readable";
    r_.steps.push_back(ButtonStep(action->action, inFrame, *index, std::move(*name)));
    return "";
  }

  std::string Result(const std::vector<std::string_view>& w) {
    if (auto e = Count(w, 4, "x, y and the level's state"); !e.empty()) return e;
    // The result is optional but may appear once.
    if (r_.result) return "a second result";
    auto x = ReadNumber<float>(w[1]);
    auto y = ReadNumber<float>(w[2]);
    if (!x || !y) return "the car's position is not two numbers";
    if (w[3] != "won" && w[3] != "failed" && w[3] != "running")
      return QuoteInput(w[3]) + " is not a state (won, failed or running)";
    r_.result = ReplayResult{*x, *y, std::string(w[3])};
    return "";
  }

  Replay& r_;
  // Keys seen so far, compared after unescaping, to refuse a duplicate.
  std::set<std::string, std::less<>> keys_;
  int64_t frames_ = 0;
  bool sawSeed_ = false;
};

}  // namespace

// This and the next three builders set the kind and the fields that belong to it; the rest keep
// the defaults of ReplayStep.
ReplayStep FramesStep(float seconds, int count) {
  ReplayStep s;
  s.kind = ReplayStep::Kind::Frames;
  s.seconds = seconds;
  s.count = count;
  return s;
}

ReplayStep AxisStep(float axis) {
  ReplayStep s;
  s.kind = ReplayStep::Kind::Axis;
  s.axis = axis;
  return s;
}

ReplayStep BackStep(bool held) {
  ReplayStep s;
  s.kind = ReplayStep::Kind::Back;
  s.back = held;
  return s;
}

ReplayStep ButtonStep(ReplayButtonAction action, bool inFrame, int index, std::string name) {
  ReplayStep s;
  s.kind = ReplayStep::Kind::Button;
  s.action = action;
  s.inFrame = inFrame;
  s.index = index;
  s.name = std::move(name);
  return s;
}

// Reads line by line and stops at the first fault, naming its line. The replay in the result may
// then be partly filled, so callers have to look at the error first.
ReplayParse ParseReplay(std::string_view text) {
  ReplayParse out;
  LineReader reader(out.replay);
  int number = 0;
  bool header = false, ended = false;
  size_t at = 0;
  while (at < text.size()) {
    size_t eol = text.find('\n', at);
    std::string_view line = text.substr(at, eol == std::string_view::npos ? std::string_view::npos : eol - at);
    // A final newline starts no extra line: after "end\n" the position equals the text's size and
    // the loop stops.
    at = eol == std::string_view::npos ? text.size() : eol + 1;
    ++number;
    // Accepts files with Windows line ends; otherwise the carriage return could stick to the last
    // word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto fail = [&](const std::string& why) {
      out.error = "line " + std::to_string(number) + ": " + why;
      return out;
    };
    if (line.find('\0') != std::string_view::npos) return fail("a NUL byte: this is not a replay text");
    std::vector<std::string_view> words = SplitWords(line);
    if (!header) {
      // The magic is two words and the version the third. The prefix test also fixes the spacing,
      // so a leading blank or a double space inside the magic is refused.
      if (words.size() != 3 || line.substr(0, kMagic.size()) != kMagic)
        return fail("not a replay: the first line must be \"yokus replay " + std::to_string(kReplayVersion) + "\"");
      if (words[2] != std::to_string(kReplayVersion))
        return fail("replay version " + std::string(words[2]) + " is not known (this game reads version " +
                    std::to_string(kReplayVersion) + ")");
      header = true;
      continue;
    }
    // Blank lines and # comments are skipped anywhere below the header, even after "end". The
    // header itself must be on the first line.
    if (words.empty() || words[0].front() == '#') continue;
    if (ended) return fail("text after \"end\"");
    if (words[0] == "end") {
      if (words.size() != 1) return fail("\"end\" stands alone");
      ended = true;
      continue;
    }
    if (std::string why = reader.Line(words); !why.empty()) return fail(why);
  }
  auto fail = [&](const std::string& why) {
    out.error = "line " + std::to_string(number) + ": " + why;
    return out;
  };
  number = std::max(number, 1);
  if (!header) return fail("the file is empty: not a replay");
  // Tested before seed and scene, so a truncated file is reported as cut off and not as lacking a
  // line that may have been lost.
  if (!ended) return fail("the replay stops without its \"end\" line (the file was cut off)");
  if (!reader.sawSeed()) return fail("the replay has no \"seed\" line");
  if (out.replay.scene.empty()) return fail("the replay has no \"scene\" line");
  return out;
}

// Saved values go out before the steps because the reader refuses them afterwards.
std::string FormatReplay(const Replay& r) {
  std::string out = std::string(kMagic) + " " + std::to_string(kReplayVersion) + "\n";
  out += "seed " + std::to_string(r.seed) + "\n";
  out += "scene " + Escape(r.scene) + "\n";
  for (const StoreRow& row : r.store) {
    // The variant holds one type at a time, so no more than one of these tests adds text to the
    // row.
    if (auto* i = std::get_if<int>(&row.value)) out += "store int " + Escape(row.key) + " " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&row.value)) out += "store float " + Escape(row.key) + " " + ExactNumber(*f);
    if (auto* t = std::get_if<std::string>(&row.value)) out += "store text " + Escape(row.key) + " " + Escape(*t);
    out += "\n";
  }
  for (const ReplayStep& s : r.steps) {
    switch (s.kind) {
      case ReplayStep::Kind::Frames: out += "frames " + ExactNumber(s.seconds) + " " + std::to_string(s.count); break;
      case ReplayStep::Kind::Axis: out += "axis " + ExactNumber(s.axis); break;
      case ReplayStep::Kind::Back: out += std::string("back ") + (s.back ? "1" : "0"); break;
      case ReplayStep::Kind::Button:
        if (s.inFrame) out += "in ";
        // Looks the word up by action, the reverse of what the reader does with the same table.
        for (const Action& a : kActions)
          if (a.action == s.action) out += a.word;
        out += " " + std::to_string(s.index) + " " + Escape(s.name);
        break;
    }
    out += "\n";
  }
  if (r.result)
    out += "result " + ExactNumber(r.result->x) + " " + ExactNumber(r.result->y) + " " + r.result->state + "\n";
  // The closing line lets the reader tell a complete replay from a cut one.
  out += "end\n";
  return out;
}

// Adds up the counts, not the number of lines: "frames 0.02 50" and "frames 0.01 30" give 80.
// Other kinds of step take no frames.
int64_t ReplayFrameCount(const Replay& r) {
  int64_t frames = 0;
  for (const ReplayStep& s : r.steps)
    if (s.kind == ReplayStep::Kind::Frames) frames += s.count;
  return frames;
}

}  // namespace yokus

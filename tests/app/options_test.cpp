// The command line: options before a designer command, and what they may be.
#include "app/lib/options.h"

#include <gtest/gtest.h>

namespace yokus {
namespace {

// Reading of options stops at the first word that is neither an option nor an option's value; from
// there on everything is handed to the command untouched. So "verify --world 1 --verbose" leaves
// verbose false and keeps all four words, while "--data-dir level verify" uses up "level" as the
// folder and leaves only "verify".
TEST(OptionsTest, OptionsBeforeACommandAreRead) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> command;
    bool verbose;
    std::optional<std::string> dataDir;
  } cases[] = {
      {{"--data-dir", "X", "verify"}, {"verify"}, false, "X"},
      {{"--verbose", "level", "check", "T"}, {"level", "check", "T"}, true, std::nullopt},
      {{"--verbose", "--data-dir", "level", "verify"}, {"verify"}, true, "level"},  // a value, not a command
      {{"verify", "--world", "1", "--verbose"}, {"verify", "--world", "1", "--verbose"}, false, std::nullopt},
      {{"level", "check", "--headless"}, {"level", "check", "--headless"}, false, std::nullopt},
  };
  for (const auto& c : cases) {
    const ParseResult r = ParseOptions(c.args);
    ASSERT_EQ(r.error, "") << c.args[0];
    EXPECT_EQ(r.options.command, c.command);
    EXPECT_EQ(r.options.verbose, c.verbose);
    EXPECT_EQ(r.options.dataDir, c.dataDir);
  }
}

// The message names the first option that does not belong and only the first word of the command:
// "--world 1 --level 2 level check T" complains of --world and of "yokus level".
TEST(OptionsTest, OptionsOfTheGameBeforeACommandAreRefused) {
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--headless", "verify"},
       "--headless is an option of the game, not of \"yokus verify\" (only --verbose and --data-dir may come "
       "before a command)"},
      {{"--world", "1", "--level", "2", "level", "check", "T"},
       "--world is an option of the game, not of \"yokus level\" (only --verbose and --data-dir may come before "
       "a command)"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error);
}

TEST(OptionsTest, AValueIsQuotedByItsStartOnly) {
  // The trailing x makes the value no number and brings it to 5001 bytes. The message must show
  // the first 40 characters, an ellipsis and the full size, so that a huge argument cannot flood
  // the terminal.
  const std::string huge(5000, '9');
  EXPECT_EQ(ParseOptions({"--frames", huge + "x"}).error,
            "--frames needs a whole number of frames, got \"" + std::string(40, '9') + "…\" (5001 bytes)");
}

TEST(OptionsTest, OnlyAPlainRunOpensAWindow) {
  const struct {
    std::vector<std::string> args;
    bool window;
  } cases[] = {
      {{}, true},
      {{"--world", "0", "--level", "1"}, true},
      {{"--replay", "run.txt"}, true},
      {{"--press", "PlayButton"}, true},
      {{"--headless"}, false},
      {{"--screenshot", "a.png"}, false},
      {{"--world", "0", "--level", "1", "--drive", "gas 1"}, false},
      {{"--world", "0", "--level", "1", "--bot"}, false},
      {{"level", "catalogue"}, false},
      {{"--help"}, false},
  };
  for (const auto& c : cases) {
    const ParseResult r = ParseOptions(c.args);
    ASSERT_EQ(r.error, "");
    // The label falls back to "(none)" because the first case has no arguments, and reading
    // element 0 of an empty vector is undefined.
    EXPECT_EQ(OpensWindow(r.options), c.window) << (c.args.empty() ? "(none)" : c.args[0]);
  }
}

}  // namespace
}  // namespace yokus

#pragma once
// `--press "Dunya1, 0|1"`: UI buttons clicked by their object names, one after another, as a
// player would: each click waits until a button of that name is shown.
#include <string>
#include <vector>

namespace yokus {

class GameSession;

struct PressList {
  std::vector<std::string> names;
  std::string error;  // names the bad entry; empty when the list was understood
};

PressList ParsePressList(const std::string& text);

// Clicks each button in turn, waiting up to `timeoutSeconds` of game time for it to appear.
// Returns an empty text, or a message naming the button that never appeared.
std::string RunPresses(GameSession& session, const PressList& presses, float timeoutSeconds = 10);

}  // namespace yokus

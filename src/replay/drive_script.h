#pragma once
// `--drive "gas 12, brake 2, none 6"`: pedal steps a player would press, in order.
#include <string>
#include <vector>

namespace yokus {

enum class Pedal { Gas, Brake, Both, None };

struct DriveStep {
  Pedal pedal;
  float seconds;
};

struct DriveScript {
  std::vector<DriveStep> steps;
  std::string error;  // names the bad step; empty when the script was understood
};

DriveScript ParseDriveScript(const std::string& text);

}  // namespace yokus

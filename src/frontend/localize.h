#pragma once
// The text of a localisation key through the scene's "_CokluDil"; empty when there is none.
#include <string>

namespace yokus {

class Engine;
std::string Localize(Engine& engine, const std::string& key);

}  // namespace yokus

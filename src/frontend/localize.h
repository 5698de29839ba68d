#pragma once
// The text of a localisation key through the scene's "_CokluDil"; empty when there is none.
#include <initializer_list>
#include <string>

namespace yokus {

class Engine;
std::string Localize(Engine& engine, const std::string& key);
// A text with its places "{0}", "{1}", … filled in by the values in order.
std::string FillIn(std::string text, std::initializer_list<std::string> values);
// Localize, then FillIn.
std::string LocalizeWith(Engine& engine, const std::string& key, std::initializer_list<std::string> values);

}  // namespace yokus

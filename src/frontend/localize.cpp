/*
 * Looks a key up through the scene's DilAyarla and puts values into the numbered places of the
 * text.
 */
#include "frontend/localize.h"

#include "frontend/dil_ayarla.h"

namespace yokus {

std::string Localize(Engine& engine, const std::string& key) {
  const DilAyarla* dil = FindDilAyarla(engine);
  return dil ? dil->g(key) : std::string();
}

std::string FillIn(std::string text, std::initializer_list<std::string> values) {
  int index = 0;
  for (const std::string& value : values) {
    const std::string place = "{" + std::to_string(index++) + "}";
    // Replaces the first occurrence only: "{0}/{1}" with "3" and "10" becomes "3/{1}", then
    // "3/10". A value without a place is skipped.
    if (size_t at = text.find(place); at != std::string::npos) text.replace(at, place.size(), value);
  }
  return text;
}

std::string LocalizeWith(Engine& engine, const std::string& key, std::initializer_list<std::string> values) {
  return FillIn(Localize(engine, key), values);
}

}  // namespace yokus

#include "frontend/localize.h"

#include "frontend/dil_ayarla.h"

namespace yokus {

std::string Localize(Engine& engine, const std::string& key) {
  const DilAyarla* dil = FindDilAyarla(engine);
  return dil ? dil->g(key) : std::string();
}

}  // namespace yokus

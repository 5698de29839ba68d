// World 4 ("Kafanı KOru"): the arena under the falling wheels.
#include "level/catalogue_texts.h"

namespace yokus::catalogue {
namespace {

// 1: Arena: the car dodges on the left block; wheels that land on the right one roll back into the
// gap.
constexpr std::string_view kLevel1 =
    "Baslangic-3000,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "0|62|2|yukariartanyukseklik|bitisyuksekliksabitdegil|-3500,"
    "62|74|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
    "Yol74|75|0.1|sabityukseklik|-28,75|86|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "86|90|2|yukseklikbos,90|138|2|yukariartanyukseklik|bitisyuksekliksabitdegil|-276,"
    "138|150|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis359,27,0Bitis";

}  // namespace

const WorldTexts& World4Levels() {
  static const WorldTexts levels = {
      {kLevel1},
  };
  return levels;
}

}  // namespace yokus::catalogue

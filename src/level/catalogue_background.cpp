// The background road of the menus (level -1, world -1).
#include "level/catalogue_texts.h"

namespace yokus::catalogue {

// The adjacent literals join into one text with nothing added between them, so a comma or # that
// separates two pieces has to stay inside the quotes.
std::string_view BackgroundRoad() {
  return "Baslangic30,61.17,0BaslangicYol264|295|1|asagicukur|bitisyuksekliksabitdegil|2000,"
         "307|318|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
         "Yol322|323|0.1|sabityukseklik|-42,322|332|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
         "332|344|0.2|asagicukur|bitisyuksekliksabitdegil|9000,"
         "344|375|2|yukaricukur|bitisyuksekliksabitdegil|20YolBitis-348.8,67,0Bitis";
}

}  // namespace yokus::catalogue

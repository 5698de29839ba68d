// World 2: 10 levels in which the player shapes the ramp of the second block, jumps the gap
// and pushes the parked car off the end of the road. The ramp is the second block of every level,
// the same as the one the ramp buttons rebuild. Parked cars stand 54.59 above the road line, as in
// level 2; standing slabs (types 7 and 9) have their centre 10.6 above it.
#include "level/catalogue_texts.h"

namespace yokus::catalogue {
namespace {

// 1: Jump the gap and push the parked car off the end.
constexpr std::string_view kLevel1 =
    "Baslangic30,61.17,0BaslangicYol0|62|0.5|0Yol#"
    "Yol60|100|2|yukaricukur|bitisyuksekliksabitdegil|310,"
    "100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,170|118.54552|1|arabaolusturYol#"
    "Yol144|145|0.1|sabityukseklik|-22,145|156|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "161|201|2|0,"
    "201|216|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis-1970.3,156.95,0Bitis";

// 2: The same with a slightly higher landing.
constexpr std::string_view kLevel2 =
    "Baslangic30,61.17,0BaslangicYol0|62|0.5|0Yol#"
    "Yol60|100|2|yukaricukur|bitisyuksekliksabitdegil|300,"
    "100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,165|120.54552|1|8,"
    "175|120.54552|1|arabaolusturYol#Yol144|145|0.1|sabityukseklik|-20,"
    "145|156|0.2|asagicukur|bitisyuksekliksabitdegil|-500,161|201|2|0,"
    "201|216|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis-1970.3,156.95,0Bitis";

// 3: A landing plank, a post below and a turning slab above the gap; a crate and a standing slab to
// push along.
constexpr std::string_view kLevel3 =
    "Baslangic30,61.17,0BaslangicYol0|62|0.5|0Yol#"
    "Yol60|100|2|yukaricukur|bitisyuksekliksabitdegil|310,"
    "100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,140|65.5|10|sabityataykutu,"
    "122|55|9|sabityataykutu,122|92|2|sabityataykutu,175|120.54552|1|arabaolusturYol#"
    "Yol144|145|0.1|sabityukseklik|-20,145|156|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "161|201|2|0,201|216|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
    "163|70.46|11|sabityataykutu,192|76.56|7|sabityataykutuYolBitis-1970.3,156.95,0Bitis";

// 4: A hanging slab over the gap punishes a ramp that is too steep.
constexpr std::string_view kLevel4 =
    "Baslangic30,61.17,0BaslangicYol0|62|0.5|0Yol#"
    "Yol60|100|2|yukaricukur|bitisyuksekliksabitdegil|310,"
    "100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,125|84|4|sabityataykutu,"
    "172|121.54552|2|arabaolusturYol#Yol144|145|0.1|sabityukseklik|-19,"
    "145|156|0.2|asagicukur|bitisyuksekliksabitdegil|-500,161|201|2|0,"
    "201|216|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis-1970.3,156.95,0Bitis";

// 5: Two turning slabs high over the gap, two standing slabs at the back of the run-up and two
// behind the parked car (more than two in a row are too heavy to push off).
constexpr std::string_view kLevel5 =
    "Baslangic30,61.17,0BaslangicYol0|30|0.5|0,30|62|0.5|8,12|71.77|7|sabityataykutu,"
    "20|71.77|7|sabityataykutuYol#"
    "Yol60|100|2|yukaricukur|bitisyuksekliksabitdegil|310,"
    "100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,118|98|2|sabityataykutu,"
    "140|104|2|sabityataykutu,174|122.54552|1|arabaolusturYol#Yol144|145|0.1|sabityukseklik|-18,"
    "145|156|0.2|asagicukur|bitisyuksekliksabitdegil|-500,161|181|2|0,181|201|2|8,"
    "201|216|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,186|78.56|7|sabityataykutu,"
    "194|78.56|7|sabityataykutuYolBitis-1970.3,156.95,0Bitis";

// 6: A turning slab over the gap, two standing slabs behind the car.
constexpr std::string_view kLevel6 =
    "Baslangic30,61.17,0BaslangicYol0|62|0.5|0Yol#"
    "Yol60|100|2|yukaricukur|bitisyuksekliksabitdegil|310,"
    "100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,125|92|2|sabityataykutu,"
    "172|121.54552|1|arabaolusturYol#Yol144|145|0.1|sabityukseklik|-19,"
    "145|156|0.2|asagicukur|bitisyuksekliksabitdegil|-500,161|201|2|0,"
    "201|216|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,186|77.56|7|sabityataykutu,"
    "194|77.56|7|sabityataykutuYolBitis-1970.3,156.95,0Bitis";

// 7: One standing slab behind the car.
constexpr std::string_view kLevel7 =
    "Baslangic30,61.17,0BaslangicYol0|62|0.5|0Yol#"
    "Yol60|100|2|yukaricukur|bitisyuksekliksabitdegil|310,"
    "100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,170|120.54552|1|arabaolusturYol#"
    "Yol144|145|0.1|sabityukseklik|-20,145|156|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "161|181|2|0,181|201|2|8,201|216|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
    "188|76.56|7|sabityataykutuYolBitis-1970.3,156.95,0Bitis";

// 8: Crates wall in the run-up behind the start and stand behind the parked car (more than two
// are too heavy to push off with it).
constexpr std::string_view kLevel8 =
    "Baslangic30,61.17,0BaslangicYol0|62|0.5|0,4|66.17|12|sabityataykutu,7.2|66.17|12|sabityataykutu,"
    "10.4|66.17|12|sabityataykutu,13.6|66.17|12|sabityataykutu,5.6|69.37|12|sabityataykutu,"
    "8.8|69.37|12|sabityataykutuYol#"
    "Yol60|100|2|yukaricukur|bitisyuksekliksabitdegil|310,"
    "100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,172|120.54552|1|arabaolusturYol#"
    "Yol144|145|0.1|sabityukseklik|-20,145|156|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "161|201|2|0,201|216|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
    "183|68.96|12|sabityataykutu,186.2|68.96|12|sabityataykutuYolBitis-1970.3,156.95,0Bitis";

// 9: A hanging slab over the gap and another hanging high in front of the car, with room to
// come down under it.
constexpr std::string_view kLevel9 =
    "Baslangic30,61.17,0BaslangicYol0|62|0.5|0Yol#"
    "Yol60|100|2|yukaricukur|bitisyuksekliksabitdegil|310,"
    "100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,124|86|4|sabityataykutu,"
    "174|121.54552|2|arabaolusturYol#Yol144|145|0.1|sabityukseklik|-19,"
    "145|156|0.2|asagicukur|bitisyuksekliksabitdegil|-500,161|181|2|0,181|201|2|8,"
    "201|216|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
    "163|80.96|4|sabityataykutuYolBitis-1970.3,156.95,0Bitis";

// 10: A fixed post in the gap and a high landing.
constexpr std::string_view kLevel10 =
    "Baslangic30,61.17,0BaslangicYol0|62|0.5|0Yol#"
    "Yol60|100|2|yukaricukur|bitisyuksekliksabitdegil|310,"
    "100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,124|60.7|9|sabityataykutu,"
    "172|124.54552|1|arabaolusturYol#Yol144|145|0.1|sabityukseklik|-16,"
    "145|156|0.2|asagicukur|bitisyuksekliksabitdegil|-500,161|201|2|0,"
    "201|216|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis-1970.3,156.95,0Bitis";

}  // namespace

const WorldTexts& World2Levels() {
  static const WorldTexts levels = {
      {kLevel1}, {kLevel2}, {kLevel3}, {kLevel4}, {kLevel5}, {kLevel6}, {kLevel7}, {kLevel8}, {kLevel9}, {kLevel10},
  };
  return levels;
}

}  // namespace yokus::catalogue

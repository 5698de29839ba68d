// World 1 ("Engeller"): 24 levels of gaps crossed on planks that stand, turn, lift, hang or swing.
// A plank is a concrete slab about 18.6 wide and 2 thick. A fixed, turning or moving one is placed
// at the road height; a hanging one (type 4) 2 higher, as its chain lets it sink about that much; a
// swinging one (type 5) waits 14 left of its anchor and, once touched, swings to 14 right of it.
#include "level/catalogue_texts.h"

namespace yokus::catalogue {
namespace {

// 1: A fixed plank over the gap.
constexpr std::string_view kLevel1 =
    "Baslangic30,61.17,0BaslangicYol0|90|10|yukseklikbos,"
    "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,100|101|0.5|sabityukseklik|-50,"
    "103|61|10|sabityataykutuYol#Yol105|106|0.100000002980232|sabityukseklik|-25,"
    "106|117|0.2|asagicukur|bitisyuksekliksabitdegil|-500,118|166|0.2|yukseklikbos,"
    "168|180|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis169,72,0Bitis";

// 2: A plank that turns, slowly at first: cross before it tilts.
constexpr std::string_view kLevel2 =
    "Baslangic30,61.17,0BaslangicYol0|86|2|yukseklikbos,"
    "86|98|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,96|97|0.5|sabityukseklik|-50,"
    "99|61|2|sabityataykutuYol#Yol101|102|0.1|sabityukseklik|-25,"
    "102|113|0.2|asagicukur|bitisyuksekliksabitdegil|-500,114|166|1|yukseklikbos,"
    "178|180.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis169,72,0Bitis";

// 3: A plank that moves up and down: cross when it is level.
constexpr std::string_view kLevel3 =
    "Baslangic30,61.17,0BaslangicYol0|90|5|yukseklikbos,"
    "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,100|101|0.5|sabityukseklik|-50,"
    "103|61|1|sabityataykutuYol#Yol105|106|0.1|sabityukseklik|-25,"
    "106|117|0.2|asagicukur|bitisyuksekliksabitdegil|-500,118|166|2|yukseklikbos,"
    "178|180.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis169,72,0Bitis";

// 4: A bridge of a fixed, a hanging and a fixed plank, stepping down.
constexpr std::string_view kLevel4 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|2|yukseklikbos,"
    "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,92|61.7|10|sabityataykutu,"
    "111|60|4|sabityataykutu,130|54.5|10|sabityataykutuYol#Yol132|133|0.1|sabityukseklik|-37,"
    "133|144|0.2|asagicukur|bitisyuksekliksabitdegil|-500,145|216|2|yukseklikbos,"
    "226|228.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis221,60,0Bitis";

// 5: One hanging plank over the gap.
constexpr std::string_view kLevel5 =
    "Baslangic30,61.17,0BaslangicYol0|84|4|yukseklikbos,"
    "84|96|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,94|95|0.5|sabityukseklik|-50,"
    "97|63|4|sabityataykutuYol#Yol99|100|0.1|sabityukseklik|-29,"
    "100|111|0.2|asagicukur|bitisyuksekliksabitdegil|-500,112|175|2|yukseklikbos,"
    "185|187.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis180,68,0Bitis";

// 6: A plank that swings across the gap once the car touches it.
constexpr std::string_view kLevel6 =
    "Baslangic30,61.17,0BaslangicYol0|80|2|yukseklikbos,"
    "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,90|91|0.5|sabityukseklik|-50,"
    "104.3|61|5|sabityataykutuYol#Yol112|113|0.1|sabityukseklik|-36,"
    "113|124|0.2|asagicukur|bitisyuksekliksabitdegil|-500,124|167|2|yukseklikbos,"
    "177|179.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis180,61,0Bitis";

// 7: Two fixed planks with a gap between them.
constexpr std::string_view kLevel7 =
    "Baslangic30,61.17,0BaslangicYol0|80|2|yukseklikbos,"
    "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,90|91|0.5|sabityukseklik|-50,"
    "92|61|10|sabityataykutu,116|59.5|10|sabityataykutuYol#Yol118|119|0.1|sabityukseklik|-26.5,"
    "119|130|0.2|asagicukur|bitisyuksekliksabitdegil|-500,131|184|2|yukseklikbos,"
    "194|196.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis190,71,0Bitis";

// 8: Three blocks: a turning plank, then a fixed one.
constexpr std::string_view kLevel8 =
    "Baslangic30,61.17,0BaslangicYol0|76|2|yukseklikbos,"
    "76|88|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,86|87|0.5|sabityukseklik|-50,"
    "88|61|2|sabityataykutuYol#Yol90|91|0.1|sabityukseklik|-25,"
    "91|102|0.2|asagicukur|bitisyuksekliksabitdegil|-500,102|140|2|yukseklikbos,"
    "140|152|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,152|60.8|10|sabityataykutuYol#"
    "Yol154|155|0.1|sabityukseklik|-25.2,155|166|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "166|220|2|yukseklikbos,"
    "230|232.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis228,73,0Bitis";

// 9: A long climb to a hilltop finish under a turning plank. The car needs ten seconds up
// the hill, and by then a turning plank has tipped over: it turns high above the road, where
// its ends pass clear of the driver, and the road runs on over a short step between blocks.
constexpr std::string_view kLevel9 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|2|yukseklikbos,"
    "40|133|2|yukariartanyukseklik|bitisyuksekliksabitdegil|-1627.7,"
    "133.8|224.7|1.8|asagicukur|bitisyuksekliksabitdegil|-2136.8,"
    "226|238|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500000,238|121|2|sabityataykutuYol#"
    "Yol240|241|0.1|sabityukseklik|102.45,241|252|0.2|asagicukur|bitisyuksekliksabitdegil|-500000,"
    "253|264|2|yukseklikbos,"
    "275.55|275.82|0.015|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis275,113,0Bitis";

// 10: A jump hump, then a turning plank.
constexpr std::string_view kLevel10 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|2|yukseklikbos,"
    "70|91|2|yukariartanyukseklik|bitisyuksekliksabitdegil|-83.3,"
    "90.8|131.2|0.8|asagicukur|bitisyuksekliksabitdegil|9328.4,"
    "134|146|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,146|61.8|2|sabityataykutuYol#"
    "Yol148|149|0.1|sabityukseklik|-25,149|160|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "161|217|2|yukseklikbos,"
    "227|229.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis230,72,0Bitis";

// 11: Two hanging planks stepping down.
constexpr std::string_view kLevel11 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|2|yukseklikbos,"
    "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,92|62|4|sabityataykutu,"
    "111|58|4|sabityataykutuYol#Yol113|114|0.1|sabityukseklik|-34,"
    "114|125|0.2|asagicukur|bitisyuksekliksabitdegil|-500,126|190|2|yukseklikbos,"
    "200|202.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis191,63,0Bitis";

// 12: Three fixed planks with gaps between them.
constexpr std::string_view kLevel12 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|2|yukseklikbos,"
    "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,92|61.7|10|sabityataykutu,"
    "115.6|61.5|10|sabityataykutu,139.2|61.3|10|sabityataykutuYol#"
    "Yol141|142|0.1|sabityukseklik|-25,142|153|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "154|200|2|yukseklikbos,"
    "210|212.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis201,72,0Bitis";

// 13: A plank that ferries the car left and right over a wide gap; at either end of its run it
// reaches a few metres over the road, so the car can get on and off.
constexpr std::string_view kLevel13 =
    "Baslangic30,61.17,0BaslangicYol0|90|2|yukseklikbos,"
    "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,100|101|0.5|sabityukseklik|-50,"
    "104.8|61|3|sabityataykutuYol#Yol110|111|0.1|sabityukseklik|-25,"
    "111|122|0.2|asagicukur|bitisyuksekliksabitdegil|-500,123|197|2|yukseklikbos,"
    "207|209.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis213,72,0Bitis";

// 14: Fixed, turning and fixed planks in a row.
constexpr std::string_view kLevel14 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|2|yukseklikbos,"
    "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,92|61.7|10|sabityataykutu,"
    "111.1|61.6|2|sabityataykutu,130.2|61.4|10|sabityataykutuYol#Yol132|133|0.1|sabityukseklik|-25,"
    "133|144|0.2|asagicukur|bitisyuksekliksabitdegil|-500,145|219|2|yukseklikbos,"
    "229|231.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis221,72,0Bitis";

// 15: Fixed, lifting and fixed planks in a row.
constexpr std::string_view kLevel15 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|2|yukseklikbos,"
    "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,92|61.7|10|sabityataykutu,"
    "111.1|61.6|1|sabityataykutu,130.2|61.4|10|sabityataykutuYol#Yol132|133|0.1|sabityukseklik|-25,"
    "133|144|0.2|asagicukur|bitisyuksekliksabitdegil|-500,145|219|2|yukseklikbos,"
    "229|231.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis221,72,0Bitis";

// 16: Four hanging planks stepping down.
constexpr std::string_view kLevel16 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|2|yukseklikbos,"
    "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,82|62|4|sabityataykutu,"
    "101|57|4|sabityataykutu,120|52|4|sabityataykutu,139|47|4|sabityataykutuYol#"
    "Yol141|142|0.1|sabityukseklik|-47,142|153|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "153|230|2|yukseklikbos,"
    "240|242.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis234,50,0Bitis";

// 17: Fixed and turning planks by turns.
constexpr std::string_view kLevel17 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|90|2|yukseklikbos,"
    "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,102|61.7|10|sabityataykutu,"
    "121|61.3|2|sabityataykutu,140|60.9|10|sabityataykutu,159|60.5|2|sabityataykutuYol#"
    "Yol161|162|0.1|sabityukseklik|-27,162|173|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "174|247|2|yukseklikbos,"
    "247|259|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis245,70,0Bitis";

// 18: A staircase of fixed and hanging planks down to a low road.
constexpr std::string_view kLevel18 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|2|yukseklikbos,"
    "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,82|55|10|sabityataykutu,"
    "102|48|4|sabityataykutu,122|37|10|sabityataykutu,142|30|4|sabityataykutu,"
    "162|19|10|sabityataykutuYol#Yol164|165|0.1|sabityukseklik|-75,"
    "165|176|0.2|asagicukur|bitisyuksekliksabitdegil|-500,177|300|2|yukseklikbos,"
    "309.8|311.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis300,22,0Bitis";

// 19: A long climb ending in a kicker onto a long fixed bridge.
constexpr std::string_view kLevel19 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "0|201|2|yukariartanyukseklik|bitisyuksekliksabitdegil|-12195.1,"
    "202|214|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,214|89.2|10|sabityataykutu,"
    "233|89|10|sabityataykutu,252|88.8|10|sabityataykutu,271|88.6|10|sabityataykutuYol#"
    "Yol273|274|0.1|sabityukseklik|1.59,274|285|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "286|330|2|yukseklikbos,"
    "339.8|341.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis331,98,0Bitis";

// 20: A staircase down with a turning step in it.
constexpr std::string_view kLevel20 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|130|2|yukseklikbos,"
    "130|142|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,140|141|0.5|sabityukseklik|-50,"
    "142|55|10|sabityataykutu,162|48|10|sabityataykutu,182|41|10|sabityataykutu,"
    "202|34|2|sabityataykutu,222|28|10|sabityataykutu,242|22|10|sabityataykutuYol#"
    "Yol244|245|0.1|sabityukseklik|-70,245|256|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "257|358|2|yukseklikbos,"
    "367.8|369.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis359,27,0Bitis";

// 21: Three swinging planks, each ten lower than the one before and a short hop beyond it: a
// plank swings away once touched, so the car crosses it at speed and flies on to the next.
constexpr std::string_view kLevel21 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|2|yukseklikbos,"
    "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,94.3|61|5|sabityataykutu,"
    "117.9|51|5|sabityataykutu,141.5|41|5|sabityataykutuYol#Yol132.8|133.8|0.1|sabityukseklik|-60,"
    "133.8|144.8|0.2|asagicukur|bitisyuksekliksabitdegil|-500,145.8|250|2|yukseklikbos,"
    "259.8|261.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis251,37,0Bitis";

// 22: A long bridge of every plank kind, stepping down.
constexpr std::string_view kLevel22 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|2|yukseklikbos,"
    "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,82|60.5|10|sabityataykutu,"
    "101.1|58|2|sabityataykutu,120.2|57.5|4|sabityataykutu,139.3|52.5|10|sabityataykutu,"
    "158.4|49.5|2|sabityataykutu,177.5|48.5|4|sabityataykutu,196.6|43.5|10|sabityataykutuYol#"
    "Yol199|200|0.1|sabityukseklik|-45,200|211|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "212|300|2|yukseklikbos,"
    "309.8|311.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis300,52,0Bitis";

// 23: Turning planks in pairs.
constexpr std::string_view kLevel23 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|2|yukseklikbos,"
    "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,92|61.5|10|sabityataykutu,"
    "111|61.2|2|sabityataykutu,130|60.9|2|sabityataykutu,149|60|10|sabityataykutu,"
    "168|59.5|2|sabityataykutu,187|59|2|sabityataykutuYol#Yol189|190|0.1|sabityukseklik|-28.96,"
    "190|201|0.2|asagicukur|bitisyuksekliksabitdegil|-500,202|270|2|yukseklikbos,"
    "279.8|281.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis270,68,0Bitis";

// 24: Hanging planks stepping down to a fixed landing plank.
constexpr std::string_view kLevel24 =
    "Baslangic30,61.17,0BaslangicYol0|70|2|0,"
    "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,80|81|0.5|sabityukseklik|-50,"
    "82|59|4|sabityataykutu,102|50|4|sabityataykutu,122|41|4|sabityataykutu,"
    "142|30.5|0|sabityataykutuYol#Yol144|145|0.1|sabityukseklik|-60.3,"
    "145|156|0.2|asagicukur|bitisyuksekliksabitdegil|-500,157|249|2|yukseklikbos,"
    "249|261|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis243.3,36.66,0Bitis";

}  // namespace

const WorldTexts& World1Levels() {
  static const WorldTexts levels = {
      {kLevel1},  {kLevel2},  {kLevel3},  {kLevel4},  {kLevel5},  {kLevel6},  {kLevel7},  {kLevel8},
      {kLevel9},  {kLevel10}, {kLevel11}, {kLevel12}, {kLevel13}, {kLevel14}, {kLevel15}, {kLevel16},
      {kLevel17}, {kLevel18}, {kLevel19}, {kLevel20}, {kLevel21}, {kLevel22}, {kLevel23}, {kLevel24},
  };
  return levels;
}

}  // namespace yokus::catalogue

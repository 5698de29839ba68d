// World 0 ("Kırsal"): 24 levels of hills, jumps and drops.
#include "level/catalogue_texts.h"

namespace yokus::catalogue {
namespace {

// 1: A flat run to the end wall.
constexpr std::string_view kLevel1 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|290|0.2|yukseklikbos,"
    "290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis279,73,0Bitis";

// 2: A small kicker and a bridge over the gap.
constexpr std::string_view kLevel2 =
    "Baslangic30,61.17,0BaslangicYol0|64|2|0,64|76|2|yukaricukur|bitisyuksekliksabitdegil|20,"
    "76|87|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,79.7|62|6|kutuolusturYol#"
    "Baslangic0,0,0BaslangicYol92|93|0.2|sabityukseklik|-25,"
    "93|104|0.2|asagicukur|bitisyuksekliksabitdegil|-500,104|144|2|sabityukseklik|60.95,"
    "144|157|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis164.6,72.09,0Bitis";

// 3: Gentle uneven bumps.
constexpr std::string_view kLevel3 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|290|5|sinx|9,"
    "290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis252.8,72.3,0Bitis";

// 4: Regular waves.
constexpr std::string_view kLevel4 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|300|10|sincarpiycarpiegim|0.5|5,"
    "290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis293.4,66.38,0Bitis";

// 5: Low rolling hills; a trough under the drop point and another at the end wall.
constexpr std::string_view kLevel5 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|300|5|sincarpiycarpiegim|0.10472|1.5529,"
    "299.8|301.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis305.9,72.07,0Bitis";

// 6: The same hills, nearly twice as high.
constexpr std::string_view kLevel6 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "0|300|2.5|sincarpiycarpiegim|0.10472|1.3053,"
    "299.8|301.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis310.08,73.25,0Bitis";

// 7: Short quick bumps that make the car hop.
constexpr std::string_view kLevel7 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "0|300|2.5|sincarpiycarpiegim|0.20944|1.1647,"
    "299.8|301.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis305.9,72.07,0Bitis";

// 8: Short steep bumps: the car leaves the ground on every crest.
constexpr std::string_view kLevel8 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
    "0|300|1.5|sincarpiycarpiegim|0.20944|1.1733,"
    "299.8|301.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis303.87,73.62,0Bitis";

// 9: A kicker over the gap; the far side lies a little lower.
constexpr std::string_view kLevel9 =
    "Baslangic30,61.17,0BaslangicYol0|72|2|0,72|89|2|yukaricukur|bitisyuksekliksabitdegil|53.3,"
    "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
    "Baslangic0,0,0BaslangicYol100|101|0.1|sabityukseklik|-25,"
    "101|112|0.2|asagicukur|bitisyuksekliksabitdegil|-500,112|149|2|sabityukseklik|60.95,"
    "155|157.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis164.6,72.09,0Bitis";

// 10: A descent that keeps steepening and ends at a lip above a low flat.
constexpr std::string_view kLevel10 =
    "Baslangic30,61.17,0BaslangicYol0|70|2|0,70|160|2|yukaricukur|bitisyuksekliksabitdegil|-850,"
    "160|161|0.5|sabityukseklik|0,161|212|2|yukseklikbos,"
    "222|224.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis234.12,11.09,0Bitis";

// 11: A steepening descent, a step down, a plank across the gap and the road on beyond it at
// the plank's height (a second drop off the plank's end landed the car on the far block's
// steep edge, nose first).
constexpr std::string_view kLevel11 =
    "Baslangic30,61.17,0BaslangicYol0|70|2|0,70|150|2|yukaricukur|bitisyuksekliksabitdegil|-700,"
    "150|151|0.5|sabityukseklik|24,151|200|2|yukseklikbos,"
    "200|212|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,213|20.5|10|kutuolusturYol#"
    "Baslangic0,0,0BaslangicYol215|216|0.1|sabityukseklik|-65.9,"
    "216|227|0.2|asagicukur|bitisyuksekliksabitdegil|-500,227|320|2|yukseklikbos,"
    "329.8|331.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis335.1,25.59,0Bitis";

// 12: Hills on a long descent.
constexpr std::string_view kLevel12 =
    "Baslangic30,61.17,0BaslangicYol0|10|10|yukseklikbos,"
    "10|20|2|yukaricukur|bitisyuksekliksabitdegil|1000,10|200|1|sinformul2|0.15|2|0.009|1|10,"
    "211|223|2|yukaricukur|bitisyuksekliksabitdegil|-41,"
    "223|234|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis238.01,-81.6,0Bitis";

// 13: A long descent in steps, with a flat at the bottom for the finish.
constexpr std::string_view kLevel13 =
    "Baslangic30,61.17,0BaslangicYol0|70|10|yukseklikbos,"
    "70|80|2|yukaricukur|bitisyuksekliksabitdegil|1000,"
    "80|721|1|sinformul2|0.1188|0.55|0.0002|0.626|4.632,721|742|2|yukseklikbos,"
    "742|754|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis736.14,-325.47,0Bitis";

// 14: Three blocks stepping down, each one left over a kicker.
constexpr std::string_view kLevel14 =
    "Baslangic30,61.17,0BaslangicYol0|72|2|0,72|89|2|yukaricukur|bitisyuksekliksabitdegil|53.3,"
    "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
    "Baslangic0,0,0BaslangicYol104|105|0.1|sabityukseklik|-34,"
    "105|116|0.2|asagicukur|bitisyuksekliksabitdegil|-500,116|180|2|yuseklikbos,"
    "180|197|2|yukaricukur|bitisyuksekliksabitdegil|53.3,"
    "198|210|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
    "Baslangic0,0,0BaslangicYol214|215|0.1|sabityukseklik|-43,"
    "215|226|0.2|asagicukur|bitisyuksekliksabitdegil|-500,226|336|2|yuksekliksabit,"
    "345.8|347.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis350.3,54,0Bitis";

// 15: A small ski jump: kicker, landing slope, run-out.
constexpr std::string_view kLevel15 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|64|2|0,"
    "64|81|2|yukaricukur|bitisyuksekliksabitdegil|64,"
    "80.9|124.835|0.87|asagicukur|bitisyuksekliksabitdegil|6385.7,126|156|2|0,"
    "166|168.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis174.77,69.44,0Bitis";

// 16: A bigger ski jump.
constexpr std::string_view kLevel16 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|64|2|0,"
    "64|83|2|yukaricukur|bitisyuksekliksabitdegil|57.9,"
    "83|133.5|1|asagicukur|bitisyuksekliksabitdegil|3571.4,135|156|2|0,"
    "166|168.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis174.77,65.92,0Bitis";

// 17: Rolling hills on two long blocks, a kicker over the gap between them.
constexpr std::string_view kLevel17 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|2|0,"
    "70|121|2|yukaricukur|bitisyuksekliksabitdegil|625,"
    "121.2|181.8|1.2|asagicukur|bitisyuksekliksabitdegil|-4166.7,"
    "183.2|234.2|2|yukariartanyukseklik|bitisyuksekliksabitdegil|520.8,"
    "234.6|305.3|1.4|asagicukur|bitisyuksekliksabitdegil|2976.2,"
    "306.6|327.6|2|yukaricukur|bitisyuksekliksabitdegil|83.3,"
    "329|341|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
    "Baslangic0,0,0BaslangicYol349|350|0.1|sabityukseklik|-39,"
    "350|361|0.2|asagicukur|bitisyuksekliksabitdegil|-500,361|440|2|4,"
    "441|482|2|yukaricukur|bitisyuksekliksabitdegil|500,"
    "481.6|511.9|0.6|asagicukur|bitisyuksekliksabitdegil|-10416.7,513.6|602|2|0,"
    "602|614|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis598.36,67.74,0Bitis";

// 18: The biggest ski jump: steep kicker, steep landing slope.
constexpr std::string_view kLevel18 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|62|2|0,"
    "62|83|2|yukaricukur|bitisyuksekliksabitdegil|55.6,"
    "83.2|142.285|1.17|asagicukur|bitisyuksekliksabitdegil|2249.2,144|156|2|0,"
    "166|168.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis174.77,60.94,0Bitis";

// 19: A downhill run of jumps, then a last rise to the finish.
constexpr std::string_view kLevel19 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|64|2|0,"
    "64|81|2|yukaricukur|bitisyuksekliksabitdegil|64,"
    "80.9|126.35|0.9|asagicukur|bitisyuksekliksabitdegil|5555.6,"
    "127.9|158.9|2|yukariartanyukseklik|bitisyuksekliksabitdegil|156.2,"
    "158.8|204.25|0.9|asagicukur|bitisyuksekliksabitdegil|3858,"
    "205.8|226.8|2|yukaricukur|bitisyuksekliksabitdegil|71.4,"
    "226.8|277.3|1|asagicukur|bitisyuksekliksabitdegil|2777.8,278.8|283|2|0,"
    "284.8|301.8|2|yukaricukur|bitisyuksekliksabitdegil|80,"
    "301.2|321.4|0.4|asagicukur|bitisyuksekliksabitdegil|-15625,"
    "343.8|345.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis354.2,44.6,0Bitis";

// 20: One long climb to a high plateau.
constexpr std::string_view kLevel20 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|50|2|0,"
    "50|209|2|yukaricukur|bitisyuksekliksabitdegil|3526,"
    "210.2|321.3|2.2|asagicukur|bitisyuksekliksabitdegil|-1284,"
    "329.8|331.85|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis335.53,153.6,0Bitis";

// 21: The long ride: a jump, a big hill with a launch, a valley, a climb to the finish.
constexpr std::string_view kLevel21 =
    "Baslangic30,61.17,0BaslangicYol0|70|2|0,70|101|2|yukaricukur|bitisyuksekliksabitdegil|250,"
    "101.2|161.8|1.2|asagicukur|bitisyuksekliksabitdegil|4166.7,163.2|241|2|4,"
    "241.2|302.2|2|yukaricukur|bitisyuksekliksabitdegil|818.2,"
    "302.7|378.45|1.5|asagicukur|bitisyuksekliksabitdegil|2777.8,"
    "379.7|410.7|2|yukariartanyukseklik|bitisyuksekliksabitdegil|187.5,"
    "411.3|492.1|1.6|asagicukur|bitisyuksekliksabitdegil|2604.2,493.3|611|2|4,"
    "611.3|672.3|2|yukaricukur|bitisyuksekliksabitdegil|1216.2,"
    "672.9|753.7|1.6|asagicukur|bitisyuksekliksabitdegil|-4223,"
    "792|804|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis787.81,57,0Bitis";

// 22: A dive to a low flat under a ring, a ramp up, and a last block.
// Mended: the ring hangs 20 higher, so the dive takes the car under it, not into it; the
// flat lies 20 higher (still far enough under the ring that no wheel comes off) and the
// ramp is a little gentler at the top, so the car off the ramp reaches the last block. As
// first laid out, no speed off the ramp could.
constexpr std::string_view kLevel22 =
    "Baslangic30,61.17,0BaslangicYol0|1|0.5|yukseklikbos,"
    "1|101|2|yukaricukur|bitisyuksekliksabitdegil|-1000,101|102|0.5|sabityukseklik|-10,"
    "102|202|2|yukseklikbos,202|302|2|yukaricukur|bitisyuksekliksabitdegil|1100,"
    "302|314|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
    "Baslangic0,0,0BaslangicYol328|329|0.1|sabityukseklik|-56.5,"
    "328|340|0.2|asagicukur|bitisyuksekliksabitdegil|-500,341|441|2|sabityukseklik|30,"
    "441|453|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis419,41.1,0Bitis";

// Lower half of the ring.
constexpr std::string_view kLevel22LowerArc =
    "Baslangic0,21,0BaslangicYol136|42|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000Yol";

// Upper half of the ring, built upside down.
constexpr std::string_view kLevel22UpperArc =
    "Baslangic0,16,0BaslangicYol136|34|1000*-24*35|cemberalttan|bitisyuksekliksabitdegil|1000Yol";

// 23: A drop to a curved kicker that throws the car over the second gap.
constexpr std::string_view kLevel23 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|88|2|yukseklikbos,"
    "88|100|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
    "Baslangic0,0,0BaslangicYol96|97|0.1|sabityukseklik|-31,"
    "97|108|0.2|asagicukur|bitisyuksekliksabitdegil|-500,122|92.43|1600*-14*26|cemberustten,"
    "148|160|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
    "Baslangic0,0,0BaslangicYol164|165|0.1|sabityukseklik|-24,"
    "165|176|0.2|asagicukur|bitisyuksekliksabitdegil|-500,176|238|2|yukseklikbos,"
    "248|250.05|0.1|yukariartanyukseklik|bitisyuksekliksabitdegil|-50YolBitis239,73,0Bitis";

// 24: Four gaps; three curved kickers, each steeper than the one before.
constexpr std::string_view kLevel24 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.1|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|2|yukseklikbos,"
    "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
    "Baslangic0,0,0BaslangicYol90|91|0.1|sabityukseklik|-31,"
    "91|102|0.2|asagicukur|bitisyuksekliksabitdegil|-500,116|92.43|1600*-14*24|cemberustten,"
    "140|152|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
    "Baslangic0,0,0BaslangicYol160|161|0.1|sabityukseklik|-30,"
    "161|172|0.2|asagicukur|bitisyuksekliksabitdegil|-500,172|192|2|yukseklikbos,"
    "206|93.43|1600*-14*26|cemberustten,"
    "232|244|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
    "Baslangic0,0,0BaslangicYol252|253|0.1|sabityukseklik|-29,"
    "253|264|0.2|asagicukur|bitisyuksekliksabitdegil|-500,278|94.43|1600*-14*28|cemberustten,"
    "306|318|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
    "Baslangic0,0,0BaslangicYol326|327|0.1|sabityukseklik|-24,"
    "327|338|0.2|asagicukur|bitisyuksekliksabitdegil|-500,338|428|2|yukseklikbos,"
    "428|440|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis410,73,0Bitis";

}  // namespace

// A table laid out by hand.
// clang-format off
const WorldTexts& World0Levels() {
  static const WorldTexts levels = {
      {kLevel1},  {kLevel2},
      {kLevel3},  {kLevel4},
      {kLevel5},  {kLevel6},
      {kLevel7},  {kLevel8},
      {kLevel9},  {kLevel10},
      {kLevel11}, {kLevel12},
      {kLevel13}, {kLevel14},
      {kLevel15}, {kLevel16},
      {kLevel17}, {kLevel18},
      {kLevel19}, {kLevel20},
      {kLevel21}, {kLevel22, kLevel22LowerArc, kLevel22UpperArc},
      {kLevel23}, {kLevel24},
  };
  return levels;
}
// clang-format on

}  // namespace yokus::catalogue

#pragma once
// Level descriptions from the stored levels, used by several test files.

namespace yokus::fixtures {

// World 0, level 1.
inline constexpr const char* kWorld0Level1 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|"
    "asagicukur|bitisyuksekliksabitdegil|-500,0|290|0.2|yukseklikbos,290|302|0.2|"
    "yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis279,73,0Bitis";

// World 0, level 2: two blocks, a box, a second start triple.
inline constexpr const char* kWorld0Level2 =
    "Baslangic30,61.17,0BaslangicYol0|64|2|0,64|76|2|yukaricukur|bitisyuksekliksabitdegil|20,76|"
    "87|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,79.7|62|6|kutuolusturYol#"
    "Baslangic0,0,0BaslangicYol92|93|0.2|sabityukseklik|-25,93|104|0.2|asagicukur|"
    "bitisyuksekliksabitdegil|-500,104|144|2|sabityukseklik|60.95,144|157|0.2|"
    "yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis164.6,72.09,0Bitis";

// World 0, level 22: the lower arc strip.
inline constexpr const char* kLowerArcStrip =
    "Baslangic0,21,0BaslangicYol136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000Yol";

}  // namespace yokus::fixtures

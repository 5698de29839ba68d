#pragma once
// Every key of the persistent store, in one place. Keys formed from a number are the word
// followed by the decimal number ("hangilevel3", "hangilevel-1", "Level4Best").
#include <string>
#include <string_view>

namespace yokus::keys {

// Navigation and level choice.
inline constexpr std::string_view hangidunya = "hangidunya";  // int, current world
inline constexpr std::string_view hangilevel = "hangilevel";  // + world: int, level in that world
inline constexpr std::string_view Anasayfami = "Anasayfami";  // "evet" menus / "hayir" level chosen
inline constexpr std::string_view bitisdurum = "bitisdurum";  // "aracicerde" / "aracdisarda"

// Progress and scores.
inline constexpr std::string_view HangiLeveldeyizDunya1 = "HangiLeveldeyizDunya1";  // world 0
inline constexpr std::string_view HangiLeveldeyizDunya2 = "HangiLeveldeyizDunya2";  // world 1
inline constexpr std::string_view HangiLeveldeyizDunya4 = "HangiLeveldeyizDunya4";  // world 3
inline constexpr std::string_view Level = "Level";                                  // Level + world + Best / Skor
inline constexpr std::string_view Best = "Best";
inline constexpr std::string_view Skor = "Skor";
inline constexpr std::string_view TekerBestSkor = "TekerBestSkor";
// The ints that only grow: the furthest unlocked levels and the best scores (Level⟨w⟩Best).
inline constexpr std::string_view kOnlyGrowing[] = {HangiLeveldeyizDunya1, HangiLeveldeyizDunya2, HangiLeveldeyizDunya4,
                                                    "Level4Best",          "Level5Best",          "Level6Best",
                                                    TekerBestSkor};

// Rating prompt.
inline constexpr std::string_view OylamaIcinSay = "OylamaIcinSay";
inline constexpr std::string_view OylamaSayLimit = "OylamaSayLimit";

// Settings.
inline constexpr std::string_view uyeses = "uyeses";            // "acik" / "kapali"
inline constexpr std::string_view uyemuzik = "uyemuzik";        // "acik" / "kapali"
inline constexpr std::string_view Ayarlar_Dil = "Ayarlar_Dil";  // "Turkish" / "English"
inline constexpr std::string_view hayalet = "hayalet";          // "acik" / "kapali": the ghost car

// The car's tuning.
inline constexpr std::string_view Engine = "Engine";          // + car number
inline constexpr std::string_view Speed = "Speed";            // + car number
inline constexpr std::string_view Suspension = "Suspension";  // + car number
inline constexpr std::string_view SelectedCar = "SelectedCar";

// Finish zone flags.
inline constexpr std::string_view BitisAlani = "BitisAlani";
inline constexpr std::string_view BitisAlani1 = "BitisAlani1";

// A level the player made, played in world 0 instead of a stored one.
inline constexpr std::string_view OzelLevel = "OzelLevel";      // its name; empty for the stored levels
inline constexpr std::string_view OzelYolVeri = "OzelYolVeri";  // its description

// Level editor.
inline constexpr std::string_view YolVeri = "YolVeri";
inline constexpr std::string_view LevelAdi = "LevelAdi";          // the name the work is saved under
inline constexpr std::string_view LevelDuzenle = "LevelDuzenle";  // "evet": draw the work at start, once
inline constexpr std::string_view YolVeriGecici = "YolVeriGecici";
inline constexpr std::string_view YolVeriAktifParca = "YolVeriAktifParca";
inline constexpr std::string_view AktifParca = "AktifParca";
inline constexpr std::string_view YolBitisX = "YolBitisX";
inline constexpr std::string_view YolBitisY = "YolBitisY";
inline constexpr std::string_view KameraHareket = "KameraHareket";
inline constexpr std::string_view SonX = "SonX";
inline constexpr std::string_view SonY = "SonY";

// Values of the yes/no and on/off texts.
inline constexpr std::string_view evet = "evet";
inline constexpr std::string_view hayir = "hayir";
inline constexpr std::string_view acik = "acik";
inline constexpr std::string_view kapali = "kapali";
inline constexpr std::string_view aracicerde = "aracicerde";
inline constexpr std::string_view aracdisarda = "aracdisarda";

// The word followed by the decimal number, with "-" for negative numbers.
inline std::string Formed(std::string_view word, int number) { return std::string(word) + std::to_string(number); }
// `Level`⟨w⟩`Best`, `Level`⟨w⟩`Skor`.
inline std::string LevelKey(int world, std::string_view suffix) { return Formed(Level, world) + std::string(suffix); }

}  // namespace yokus::keys

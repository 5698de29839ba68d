#pragma once
// Objects that one part of the game makes and another finds by name.
namespace yokus {

// In every scene.
inline constexpr const char* kSesYoneticisi = "_SesYoneticisi";  // the music manager
inline constexpr const char* kCokluDil = "_CokluDil";            // the language loader
inline constexpr const char* kResimObjesi = "ResimObjesi";       // the loading scene's picture
// The player's car body (parked cars have a "Body" too, without the tag).
inline constexpr const char* kBody = "Body";
inline constexpr const char* kPlayerTag = "Player";

// In the level scene.
inline constexpr const char* kYolCiz = "_YolCiz";               // the level-run controller
inline constexpr const char* kYol = "_Yol";                     // the road's root
inline constexpr const char* kStartCollider = "StartCollider";  // where the road starts
inline constexpr const char* kFinishCollider = "FinishCollider";
inline constexpr const char* kBitis1 = "Bitis1";                   // the finish flag zone
inline constexpr const char* kBitisSay = "bitissay";               // the finish countdown's label
inline constexpr const char* kKameraOdakla = "KameraOdakla";       // where the camera looks
inline constexpr const char* kFillTrailer = "FillTrailer";         // the cargo world's loading point
inline constexpr const char* kLevel5ParcaDus = "_Level5ParcaDus";  // drops the falling goods
inline constexpr const char* kDunya3Gecici = "_Dunya3Gecici";      // holds the parked cars of world 2
inline constexpr const char* kHayalet = "_Hayalet";                // the ghost car
inline constexpr const char* kLeaderBoard = "_LeaderBoard";        // posts scores to the boards
inline constexpr const char* kGazText = "GazText";                 // the gas pedal's label
inline constexpr const char* kLevelTXT = "LevelTXT";               // the level's name on the HUD
inline constexpr const char* kTextSonXY = "TextSonXY";             // the editor's last point read-out

}  // namespace yokus

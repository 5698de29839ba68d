#pragma once
// The game's scenes, by the names the engine loads them by.
namespace yokus {

inline constexpr const char* kSceneMainMenu = "ilkmenu";
inline constexpr const char* kSceneWorldSelect = "DunyaSec";  // world and level select
inline constexpr const char* kSceneLoading = "Yukleniyor";    // on the way to a level
inline constexpr const char* kSceneLevel = "Level0";          // every level of every world
inline constexpr const char* kSceneEditor = "LevelOlusturucu";

}  // namespace yokus

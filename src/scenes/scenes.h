#pragma once
// The five scenes of the game, each assembled in code.
namespace yokus {

class Engine;

inline constexpr const char* kSceneMainMenu = "ilkmenu";
inline constexpr const char* kSceneWorldSelect = "DunyaSec";
inline constexpr const char* kSceneLoading = "Yukleniyor";
inline constexpr const char* kSceneLevel = "Level0";
inline constexpr const char* kSceneEditor = "LevelOlusturucu";

// Registers the scenes and the object templates they use.
void RegisterScenes(Engine& engine);

void BuildLevel0(Engine& engine);
void BuildMainMenu(Engine& engine);
void BuildWorldSelect(Engine& engine);
void BuildLoading(Engine& engine);
void BuildEditor(Engine& engine);

}  // namespace yokus

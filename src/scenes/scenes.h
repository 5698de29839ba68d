#pragma once
// The five scenes of the game, each assembled in code.
#include "game/scene_names.h"

namespace yokus {

class Engine;

// Registers the scenes and the object templates they use.
void RegisterScenes(Engine& engine);

void BuildLevel0(Engine& engine);
void BuildMainMenu(Engine& engine);
void BuildWorldSelect(Engine& engine);
void BuildLoading(Engine& engine);
void BuildEditor(Engine& engine);

}  // namespace yokus

#pragma once
// The protect-your-head arena in the gameplay scene: its two wheel spawners, switched on by
// the play controller in world 4 only, and the marker the fixed camera frames.
namespace yokus {

class Engine;
struct PlaySceneObjects;

void AddArenaObjects(Engine& engine, PlaySceneObjects& objects);

}  // namespace yokus

#pragma once
// The music manager object "_SesYoneticisi" that every scene holds. The first one created
// lives across scene loads; a later copy removes itself at once.
namespace yokus {

class Engine;

void AddMusicManager(Engine& engine);

}  // namespace yokus

#pragma once
// What the gameplay scene and the menus get from the world mechanics: the arena and its
// spawners, the ramp buttons of world 2, and the moving scenery (clouds, balloons, the
// banner plane and the road sign).
namespace yokus {

class Engine;
class YolCiz;
struct PlaySceneObjects;

// For "Level0"; call it before the scene's main canvas is made, so the banner flies behind
// the HUD and the panels.
void AddWorldProps(Engine& engine, YolCiz& yolCiz, PlaySceneObjects& objects);

// For the menu scenes, after their road and spawner objects exist: wheels drop from the
// objects "_TekerOlustur" and "TekerSabitDusus" every 2 to 6 s (they are made above the view
// when missing); clouds, balloons, the banner plane and a sign by the road. Call it before
// the menu's own canvas is made, so the banner flies behind the menu.
void AddMenuDecoration(Engine& engine);

}  // namespace yokus

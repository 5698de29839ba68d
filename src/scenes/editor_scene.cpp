// The editor scene "LevelOlusturucu": the road scene whose play controller previews pieces.
#include "scenes/scenes.h"
#include "scenes/world_objects.h"

namespace yokus {

void BuildEditor(Engine& e) { BuildRoadScene(e, false); }

}  // namespace yokus

#pragma once
// The editor's level panel (names, saved levels, the verdict) and its list of saved levels.
namespace yokus {

class Engine;
class LevelDosyalari;
class LevelOlusturuCu;
class SceneObject;

// The panel between the design and the tool panel; the list is built over every other panel.
LevelDosyalari* BuildLevelFilesPanel(Engine& e, SceneObject* canvas, LevelOlusturuCu* editor);
void BuildSavedLevelList(Engine& e, SceneObject* canvas, LevelDosyalari* files);

}  // namespace yokus

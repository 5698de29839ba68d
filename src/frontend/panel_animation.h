#pragma once
// The menus' panel animations: a panel opens by switching on and playing "Oyver" of the
// controller "Animasyon/OyverEkrani"; it closes by playing "OyverKapat" of
// "Animasyon/OyverEkraniKapat", after which its owner switches it off 0.3 s later.
namespace yokus {

class SceneObject;

inline constexpr float kPanelCloseSeconds = 0.3f;

// Both accept a missing panel and do nothing.
void OpenPanel(SceneObject* panel);
void PlayPanelClose(SceneObject* panel);

}  // namespace yokus

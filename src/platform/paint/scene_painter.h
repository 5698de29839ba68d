#pragma once
// Shows what the engine's objects describe: each frame it hands sprites, road meshes, texts,
// particles and the UI to the renderer.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/paint/text_fit.h"
#include "platform/render/renderer.h"

namespace yokus {

class Engine;
class ParticleEffect;
class ParticleSystem;
struct Mesh;
struct Sprite;
class UiButton;

class ScenePainter {
 public:
  ScenePainter(Renderer& renderer, Engine& engine);
  ~ScenePainter();
  void Paint();
  // Rings the button keys or a gamepad have selected (none when it returns null).
  void ShowSelection(std::function<const UiButton*()> selected) { selected_ = std::move(selected); }

 private:
  struct MeshEntry {
    std::weak_ptr<Mesh> mesh;
    MeshId id = 0;
    unsigned version = 0;
  };
  struct Effect {
    std::unique_ptr<ParticleSystem> system;
    bool seen = false;
    float lastElapsed = 0;
  };
  TextureId Texture(const Sprite* sprite);
  MeshId MeshFor(const std::shared_ptr<Mesh>& mesh);
  void PaintWorld();
  void PaintParticles(ParticleEffect& effect, float dt);
  void PaintUi();
  void PaintSelection(const UiButton& button, float k);
  // The lines a UI text is drawn in, fitted to its box once per text, size and box.
  const FittedText& Fitted(const std::string& text, int pixelSize, float width, float height);
  void ForgetStale();

  Renderer& renderer_;
  Engine& engine_;
  MeshId quad_ = 0;
  std::map<const Mesh*, MeshEntry> meshes_;
  std::map<const ParticleEffect*, Effect> effects_;
  std::vector<std::unique_ptr<ParticleSystem>> fading_;  // effects whose object is gone
  std::map<std::tuple<std::string, int, int, int>, FittedText> fitted_;
  std::function<const UiButton*()> selected_;
};

}  // namespace yokus

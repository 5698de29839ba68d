#pragma once
// What scene objects show: sprites, textured meshes, world text, particle effects and the
// camera. Plain data the renderer reads each frame; headless runs keep it all the same.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/resources.h"

namespace yokus {

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const Sprite> s) : sprite(std::move(s)) {}
  std::shared_ptr<const Sprite> sprite;
  Color color;
  int sortingOrder = 0;
  bool flipX = false;
  // World size at scale 1; the picture's own size (100 pixels a unit) when unset.
  Vec2 drawSize{0, 0};
  Vec2 DrawSize() const { return drawSize.x > 0 ? drawSize : (sprite ? sprite->size() : Vec2{}); }
};

struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  std::vector<int> triangles;
  unsigned version = 0;  // bumped on every change so the renderer re-uploads
  void Changed() { ++version; }
};

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

class MeshRenderer : public Component {
 public:
  std::shared_ptr<Material> sharedMaterial;
  int sortingOrder = 0;
};

// Text standing in the world (the start hint, the finish count-down).
class TextMesh : public Component {
 public:
  std::string text;
  int pixelSize = 48;
  float worldUnitsPerPixel = 0.05f;
  Color color;
  int sortingOrder = 20;
};

// A one-shot particle effect by preset name ("skid", "snow", "burst", "stars",
// "celebration"); it stops by itself after `duration` seconds.
class ParticleEffect : public Component {
 public:
  explicit ParticleEffect(std::string name = "burst", float seconds = 0.6f)
      : preset(std::move(name)), duration(seconds) {}
  std::string preset;
  float duration;
  float elapsed = 0;
  bool playing = true;
  bool loop = false;
  int sortingOrder = 15;
  Color tint;
  void Play() {
    elapsed = 0;
    playing = true;
  }
  void Stop() { playing = false; }
  bool isPlaying() const { return playing; }

 protected:
  void Update() override;
};

// The view: a perspective camera on its object looking along +z.
// The camera the scene is painted through.
inline constexpr const char* kMainCamera = "Main Camera";

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  Color background{0.55f, 0.78f, 0.95f, 1};
};

}  // namespace yokus

/*
 * Draws one frame of the scene: the camera's view, then the world's sprites, meshes, texts and
 * particles, then the UI on top. Uploaded meshes and running particle systems are kept between
 * frames, keyed by the address of the mesh or component they belong to. Painting marks each
 * particle effect it meets as seen, and ForgetStale relies on those marks, so it has to come after
 * the world is painted. A system whose effect wasn't met moves to the fading list, where it is
 * drawn until its last particle is gone.
 */
#include "app/lib/scene_painter.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/core/ui.h"
#include "platform/render/particle_drawing.h"
#include "platform/render/particle_presets.h"
#include "platform/render/particles.h"

namespace yokus {

namespace {

// Sprites behind everything (sky, far hills) are painted before the road.
constexpr int kBackdropQueue = 0;

// Only a fallback: a texture the preset already names is kept.
ParticleConfig WithTexture(ParticleConfig c, const char* texture) {
  if (c.texture.empty()) c.texture = texture;
  return c;
}

// Smoke reshapes the burst preset into a steady stream whose puffs grow from 0.4 to 1.6 while
// their alpha falls from 0.7 to 0. An unknown name gets the plain burst, not an error.
ParticleConfig PresetNamed(const std::string& name) {
  if (name == "skid") return WithTexture(SkidSpray(), "Prefabs/particle");
  if (name == "snow") return WithTexture(SnowSpray(), "Prefabs/ParticleKar");
  if (name == "stars") return WithTexture(DizzyStars(), "Prefabs/star_particle");
  if (name == "celebration") return WithTexture(FinishCelebration(), "Prefabs/confetti");
  if (name == "smoke") {
    ParticleConfig c = BurstEffect();
    c.looping = true;
    c.burst = 0;
    c.rate = 12;
    c.gravity = {0, 1.5f};
    c.startColor = {0.45f, 0.45f, 0.45f, 0.7f};
    c.endColor = {0.6f, 0.6f, 0.6f, 0};
    c.palette.clear();
    c.startSize = 0.4f;
    c.endSize = 1.6f;
    c.texture = "Car/smoke";
    return c;
  }
  return WithTexture(BurstEffect(), "Prefabs/particle");
}

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

}  // namespace

// The quad is one unit wide and centred on the origin, so the scale of a transform is directly the
// drawn size.
ScenePainter::ScenePainter(Renderer& renderer, Engine& engine) : renderer_(renderer), engine_(engine) {
  const Vec3 v[] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  const Vec2 uv[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const uint32_t idx[] = {0, 1, 2, 2, 3, 0};
  quad_ = renderer_.CreateMesh(v, uv, idx);
}

// Uses the renderer, which therefore has to outlive the painter.
ScenePainter::~ScenePainter() {
  for (auto& [_, m] : meshes_) renderer_.DestroyMesh(m.id);
  renderer_.DestroyMesh(quad_);
}

TextureId ScenePainter::Texture(const Sprite* sprite) {
  return sprite ? renderer_.LoadTexture(sprite->file) : 0;
}

// The address alone doesn't identify a mesh, since a new one may be allocated where a freed one
// lay; the expired check catches that even when the versions match. Changed geometry is uploaded
// again only if its version changed too. An empty mesh yields 0, which PaintWorld skips.
MeshId ScenePainter::MeshFor(const std::shared_ptr<Mesh>& mesh) {
  MeshEntry& e = meshes_[mesh.get()];
  if (e.id && e.version == mesh->version && !e.mesh.expired()) return e.id;
  if (e.id) renderer_.DestroyMesh(e.id);
  e.mesh = mesh;
  e.version = mesh->version;
  e.id = mesh->vertices.empty() ? 0 : renderer_.CreateMesh(mesh->vertices, mesh->uv, mesh->triangles);
  return e.id;
}

void ScenePainter::ForgetStale() {
  for (auto it = meshes_.begin(); it != meshes_.end();)
    if (it->second.mesh.expired()) {
      renderer_.DestroyMesh(it->second.id);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  for (auto it = effects_.begin(); it != effects_.end();)
    if (!it->second.seen) {
      // Stopped but not thrown away, so that particles already in the air can finish after their
      // effect is destroyed or switched off.
      it->second.system->Stop();
      fading_.push_back(std::move(it->second.system));
      it = effects_.erase(it);
    } else {
      // Wiped for the next frame, in which PaintParticles must set it again.
      it->second.seen = false;
      ++it;
    }
}

// Without a "Main Camera" the frame is still drawn, with the default view and a sky-blue
// background.
void ScenePainter::Paint() {
  CameraView view;
  Color clear{0.55f, 0.78f, 0.95f, 1};
  if (SceneObject* cam = engine_.Find("Main Camera")) {
    view.position = cam->position();
    if (auto* c = cam->GetComponent<Camera>()) {
      view.fovYDegrees = c->fieldOfView;
      clear = c->background;
    }
  }
  renderer_.BeginFrame(view, clear);
  PaintWorld();
  PaintUi();
  renderer_.EndFrame();
  ForgetStale();
}

void ScenePainter::PaintWorld() {
  float dt = engine_.time().deltaTime;
  for (auto& holder : engine_.objects()) {
    SceneObject& o = *holder;
    if (o.destroyed() || !o.activeInHierarchy()) continue;
    Vec3 pos = o.position();
    float rot = o.rotation();
    Vec3 s = o.lossyScale();
    for (auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get())) {
        if (!sr->sprite) continue;
        Vec2 size = sr->DrawSize();
        Vec2 scale{sr->flipX ? -s.x : s.x, s.y};
        TextureId tex = Texture(sr->sprite.get());
        if (sr->sortingOrder < 0) {
          // The unit quad takes sprite size times object scale: a sprite 3 wide at scale 2 becomes
          // 6 wide, or -6 when flipX mirrors it.
          Transform2D t{pos, rot, {scale.x * size.x, scale.y * size.y}};
          renderer_.DrawMesh(quad_, tex, sr->color, t, kBackdropQueue, sr->sortingOrder);
        } else {
          renderer_.DrawSprite(tex, pos, rot, scale, size, sr->color, sr->sortingOrder);
        }
      } else if (auto* mr = dynamic_cast<MeshRenderer*>(c.get())) {
        auto* mf = o.GetComponent<MeshFilter>();
        if (!mf || !mf->mesh || !mr->sharedMaterial) continue;
        MeshId id = MeshFor(mf->mesh);
        if (!id) continue;
        const Material& m = *mr->sharedMaterial;
        renderer_.DrawMesh(id, Texture(m.mainTexture.get()), m.color, Transform2D{pos, rot, {s.x, s.y}}, m.renderQueue,
                           mr->sortingOrder);
      } else if (auto* tm = dynamic_cast<TextMesh*>(c.get())) {
        if (!tm->text.empty())
          renderer_.DrawWorldText(tm->text, tm->pixelSize, pos, tm->worldUnitsPerPixel, tm->color, tm->sortingOrder);
      } else if (auto* fx = dynamic_cast<ParticleEffect*>(c.get())) {
        PaintParticles(*fx, dt);
      }
    }
  }
  for (auto& sys : fading_) {
    sys->Update(dt);
    DrawParticles(renderer_, *sys, 0, 15);
  }
  // Only after Stop can the list shrink for certain: a looping effect still emitting would never
  // run out of particles, which is why ForgetStale stops each one before it lands here.
  std::erase_if(fading_, [](const std::unique_ptr<ParticleSystem>& s) { return !s->IsAlive(); });
}

void ScenePainter::PaintParticles(ParticleEffect& fx, float dt) {
  Effect& e = effects_[&fx];
  SceneObject& o = fx.gameObject();
  // A new effect, or one played again from the start.
  if (!e.system || fx.elapsed < e.lastElapsed) {
    if (!fx.isPlaying() && !e.system) {
      // Marked seen even though there is no system yet; otherwise ForgetStale would call Stop
      // through a null pointer.
      e.seen = true;
      return;
    }
    ParticleConfig config = PresetNamed(fx.preset);
    config.looping = config.looping || fx.loop;
    config.duration = fx.duration;
    // Replaces the old system when `elapsed` has jumped back, say from 2.0 to 0.1. The last
    // argument mixes address and frame number, so two effects begun in the same frame get
    // different values.
    e.system = std::make_unique<ParticleSystem>(config, o.position(), o.rotation(),
                                                reinterpret_cast<uintptr_t>(&fx) ^ engine_.time().frameCount);
  }
  e.seen = true;
  e.lastElapsed = fx.elapsed;
  e.system->SetPosition(o.position());
  e.system->SetRotation(o.rotation());
  // A stopped effect is still updated and drawn below, as long as its component stays active.
  if (!fx.isPlaying()) e.system->Stop();
  e.system->Update(dt);
  TextureId tex = e.system->config().texture.empty() ? 0 : renderer_.LoadTexture(engine_.resources().root() / (e.system->config().texture + ".png"));
  DrawParticles(renderer_, *e.system, tex, fx.sortingOrder);
}

void ScenePainter::PaintUi() {
  // Scales font sizes with the window's height; the boxes from ScreenBox are used as they come.
  float k = static_cast<float>(renderer_.Height()) / kReferenceHeight;
  for (SceneObject* o : UiPaintOrder(engine_)) {
    // Used without a null check: UiPaintOrder has to yield only objects that carry a UiRect.
    auto* rect = o->GetComponent<UiRect>();
    if (!rect->isActiveAndEnabled()) continue;
    PixelBox b = rect->ScreenBox();
    float alpha = rect->AnimatedAlpha();
    PixelRect r{b.x, b.y, b.w, b.h};
    if (auto* img = o->GetComponent<UiImage>(); img && img->isActiveAndEnabled()) {
      Color c = Faded(img->color, alpha);
      if (auto* button = o->GetComponent<UiButton>()) {
        if (button->pressed()) c = {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a};
        // Adds to the pressed shade: a button both pressed and disabled shows 0.75 * 0.6 = 0.45 of
        // its brightness.
        if (!button->interactable) c = {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a * 0.8f};
      }
      const Sprite* sprite = img->ShownSprite();
      // An image without a sprite is painted as a plain coloured box, unless its own colour is
      // fully transparent.
      if (sprite || img->color.a > 0) {
        TextureId tex = Texture(sprite);
        if (img->sliceBorder > 0 && sprite) {
          float bpx = img->sliceBorder;
          renderer_.DrawScreenNineSlice(tex, r, NineSlice{bpx, bpx, bpx, bpx}, c);
        } else {
          renderer_.DrawScreenQuad(tex, r, c);
        }
      }
    }
    if (auto* text = o->GetComponent<UiText>(); text && text->isActiveAndEnabled() && !text->text.empty()) {
      // Rounded to the nearest pixel, and never below 8: size 30 at k = 0.5 and an animated scale
      // of 1.1 gives 16.5, so 17.
      int px = std::max(8, static_cast<int>(text->fontSize * k * rect->AnimatedScale() + 0.5f));
      Vec2 at, pivot;
      // `pivot` is the same spot within the text that `at` is within the box, so right-aligned
      // text ends exactly at the right edge.
      switch (text->align) {
        case TextAlign::Left: at = {b.x, b.y + b.h * 0.5f}; pivot = {0, 0.5f}; break;
        case TextAlign::Right: at = {b.x + b.w, b.y + b.h * 0.5f}; pivot = {1, 0.5f}; break;
        case TextAlign::Center: at = {b.x + b.w * 0.5f, b.y + b.h * 0.5f}; pivot = {0.5f, 0.5f}; break;
      }
      if (text->outline) {
        // The outline is one dark copy, shifted down and right and drawn first so the text covers
        // it. The shift is 6% of the text size but at least 1.5: 3 pixels at size 50, 1.5 at size
        // 20.
        float d = std::max(1.5f, px * 0.06f);
        renderer_.DrawScreenText(text->text, px, {at.x + d, at.y + d}, {0.1f, 0.1f, 0.15f, 0.75f * alpha * text->color.a}, pivot);
      }
      renderer_.DrawScreenText(text->text, px, at, Faded(text->color, alpha), pivot);
    }
  }
}

}  // namespace yokus

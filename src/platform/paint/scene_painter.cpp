/*
 * Draws one frame through the renderer: camera and background, then the world, then the interface
 * with the ring on the selected button. The world pass walks the engine's objects and picks a way
 * to draw by component type, while the interface pass follows UiPaintOrder. Between frames the
 * painter keeps uploaded meshes, running particle systems and fitted texts in its own tables. The
 * world pass marks the effects it meets, and the cleanup at the end of Paint relies on those
 * marks, so the order of the steps matters.
 */
#include "platform/paint/scene_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/render/particle_drawing.h"
#include "platform/render/particle_presets.h"
#include "platform/render/particles.h"
#include "platform/ui/ui.h"

namespace yokus {

namespace {

// Sprites behind everything (sky, far hills) are painted before the road.
constexpr int kBackdropQueue = 0;
// The ring around the selected button: a 9-slice picture whose corners are this many pixels.
constexpr const char* kSelectionPicture = "Ui/selection";
constexpr float kSelectionSlice = 48;

ParticleConfig WithTexture(ParticleConfig c, const char* texture) {
  // The given texture is only a fallback; a preset that names its own keeps it.
  if (c.texture.empty()) c.texture = texture;
  return c;
}

ParticleConfig PresetNamed(const std::string& name) {
  if (name == "skid") return WithTexture(SkidSpray(), "Prefabs/particle");
  if (name == "snow") return WithTexture(SnowSpray(), "Prefabs/ParticleKar");
  if (name == "stars") return WithTexture(DizzyStars(), "Prefabs/star_particle");
  if (name == "celebration") return WithTexture(FinishCelebration(), "Prefabs/confetti");
  if (name == "smoke") {
    // Smoke reshapes the burst preset into a looping stream: burst is 0 and rate takes over, while
    // size goes from 0.4 to 1.6 and alpha from 0.7 to 0. Its texture is set outright, replacing
    // any the preset had.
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
  // Any other name, an empty one included, gets the burst.
  return WithTexture(BurstEffect(), "Prefabs/particle");
}

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// The dark ring around light texts, in the ink of the interface pictures, so a white word
// stays readable over clouds and snow.
constexpr Color kTextInk{0.12f, 0.1f, 0.23f, 1};
// Eight steps of about unit length, the diagonals using 0.7 for the square root of one half, so
// the ring is nearly even all round.
constexpr Vec2 kRing[] = {{1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f}, {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}};

// Five percent of the text size but at least one pixel: 40 px text gets 2, and anything under 20
// px gets 1.
float RingWidth(int px) { return std::max(1.0f, px * 0.05f); }

// A 9-slice picture whose borders grow with the UI, so frames and button rims keep their
// proportions from 720 to 1080 lines. A box lower than the picture shows it evenly squeezed,
// borders and middle alike: a middle row squashed to a sliver smears its outline sideways.
void DrawSliced(Renderer& r, TextureId tex, const Sprite& sprite, const PixelRect& box, float border, float scale,
                Color c) {
  float tw = static_cast<float>(sprite.width), th = static_cast<float>(sprite.height);
  // The middle may stretch sideways, so the width is squeezed only when the two borders no longer
  // fit. The height is squeezed as soon as the box is lower than the scaled picture.
  float fitX = box.w >= 2 * border * scale ? scale : box.w / tw;
  float fitY = box.h >= th * scale ? scale : box.h / th;
  // One border size serves both directions, so corners stay square. A 100 by 100 picture with
  // border 20 at scale 1, in a 200 by 50 box, has fits 1 and 0.5 and so a border of 10. The
  // half-box limits keep opposite borders from crossing.
  float b = std::min({border * std::min(fitX, fitY), box.w / 2, box.h / 2});
  const float xs[4] = {box.x, box.x + b, box.x + box.w - b, box.x + box.w};
  const float ys[4] = {box.y, box.y + b, box.y + box.h - b, box.y + box.h};
  // Texture cuts use the border in the picture's own pixels; only the screen cuts above follow the
  // scaling.
  const float us[4] = {0, border / tw, 1 - border / tw, 1};
  // Rows run down the screen, texture v runs up the picture.
  const float vs[4] = {1, 1 - border / th, border / th, 0};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      PixelRect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // When the borders take up the whole box, the middle cells have no size and are skipped.
      if (cell.w <= 0 || cell.h <= 0) continue;
      r.DrawScreenQuad(tex, cell, c, 0, UvRect{us[col], vs[row + 1], us[col + 1], vs[row]});
    }
}

}  // namespace

ScenePainter::ScenePainter(Renderer& renderer, Engine& engine) : renderer_(renderer), engine_(engine) {
  // A unit square centred on the origin, so the scale given when drawing it is the sprite's size
  // in the world.
  const Vec3 v[] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  const Vec2 uv[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const uint32_t idx[] = {0, 1, 2, 2, 3, 0};
  quad_ = renderer_.CreateMesh(v, uv, idx);
}

ScenePainter::~ScenePainter() {
  for (auto& [_, m] : meshes_) renderer_.DestroyMesh(m.id);
  renderer_.DestroyMesh(quad_);
}

TextureId ScenePainter::Texture(const Sprite* sprite) { return sprite ? renderer_.LoadTexture(sprite->file) : 0; }

MeshId ScenePainter::MeshFor(const std::shared_ptr<Mesh>& mesh) {
  MeshEntry& e = meshes_[mesh.get()];
  // The cache is keyed by address, and a new mesh can be allocated where a freed one stood. The
  // expired weak reference reveals that case even if the version numbers happen to agree.
  if (e.id && e.version == mesh->version && !e.mesh.expired()) return e.id;
  if (e.id) renderer_.DestroyMesh(e.id);
  e.mesh = mesh;
  e.version = mesh->version;
  // A mesh without vertices keeps id 0, which PaintWorld skips; it is looked at again on each call
  // until it has some.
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
      it->second.system->Stop();
      fading_.push_back(std::move(it->second.system));
      it = effects_.erase(it);
    } else {
      // Cleared for the next frame, in which PaintParticles must set it again for the effect to
      // stay in the table.
      it->second.seen = false;
      ++it;
    }
}

void ScenePainter::Paint() {
  CameraView view;
  Color clear{0.55f, 0.78f, 0.95f, 1};
  if (SceneObject* cam = engine_.Find(kMainCamera)) {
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
  // Must follow PaintWorld, which sets the seen marks; run before it, running effects would look
  // abandoned.
  ForgetStale();
}

void ScenePainter::PaintWorld() {
  // Scaled time, so particles slow down and stand still together with the game.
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
        // A negative width mirrors the sprite about its own centre line without a second texture.
        Vec2 scale{sr->flipX ? -s.x : s.x, s.y};
        TextureId tex = Texture(sr->sprite.get());
        if (sr->sortingOrder < 0) {
          // The quad is one unit wide, so the sprite's size has to go into the scale here, whereas
          // DrawSprite takes it separately.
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
        if (tm->text.empty()) continue;
        // Hints stand in the sky: the same dark ring as the interface's words.
        float ring = RingWidth(tm->pixelSize) * tm->worldUnitsPerPixel;
        // The ink's alpha follows the text's, so a hint that fades out takes its ring along.
        Color ink{kTextInk.r, kTextInk.g, kTextInk.b, 0.85f * tm->color.a};
        for (Vec2 d : kRing)
          renderer_.DrawWorldText(tm->text, tm->pixelSize, {pos.x + d.x * ring, pos.y + d.y * ring, pos.z},
                                  tm->worldUnitsPerPixel, ink, tm->sortingOrder);
        renderer_.DrawWorldText(tm->text, tm->pixelSize, pos, tm->worldUnitsPerPixel, tm->color, tm->sortingOrder);
      } else if (auto* fx = dynamic_cast<ParticleEffect*>(c.get())) {
        PaintParticles(*fx, dt);
      }
    }
  }
  // These systems have lost their component, so nothing moves them any more; they are only updated
  // and drawn until they report that they are no longer alive.
  for (auto& sys : fading_) {
    sys->Update(dt);
    DrawParticles(renderer_, *sys, 0, 15);
  }
  std::erase_if(fading_, [](const std::unique_ptr<ParticleSystem>& s) { return !s->IsAlive(); });
}

void ScenePainter::PaintParticles(ParticleEffect& fx, float dt) {
  Effect& e = effects_[&fx];
  SceneObject& o = fx.gameObject();
  // A new effect, or one played again from the start.
  if (!e.system || fx.elapsed < e.lastElapsed) {
    if (!fx.isPlaying() && !e.system) {
      e.seen = true;
      return;
    }
    // A replayed effect gets a whole new system, and the old one goes at once with its remaining
    // particles.
    ParticleConfig config = PresetNamed(fx.preset);
    // The component can make a preset loop but cannot stop one that already does; its duration
    // always replaces the preset's.
    config.looping = config.looping || fx.loop;
    config.duration = fx.duration;
    e.system = std::make_unique<ParticleSystem>(config, o.position(), o.rotation(),
                                                reinterpret_cast<uintptr_t>(&fx) ^ engine_.time().frameCount);
  }
  e.seen = true;
  e.lastElapsed = fx.elapsed;
  e.system->SetPosition(o.position());
  e.system->SetRotation(o.rotation());
  if (!fx.isPlaying()) e.system->Stop();
  e.system->Update(dt);
  TextureId tex = e.system->config().texture.empty()
                      ? 0
                      : renderer_.LoadTexture(engine_.resources().root() / (e.system->config().texture + ".png"));
  DrawParticles(renderer_, *e.system, tex, fx.sortingOrder);
}

void ScenePainter::PaintUi() {
  // Font sizes and slice borders are given for the reference height and are multiplied by k; boxes
  // from ScreenBox are used as they come.
  float k = static_cast<float>(renderer_.Height()) / kReferenceHeight;
  for (SceneObject* o : UiPaintOrder(engine_)) {
    // Used without a null check, so UiPaintOrder must list only objects that carry a UiRect.
    auto* rect = o->GetComponent<UiRect>();
    if (!rect->isActiveAndEnabled()) continue;
    PixelBox b = rect->ScreenBox();
    float alpha = rect->AnimatedAlpha();
    PixelRect r{b.x, b.y, b.w, b.h};
    if (auto* img = o->GetComponent<UiImage>(); img && img->isActiveAndEnabled()) {
      Color c = Faded(img->color, alpha);
      if (auto* button = o->GetComponent<UiButton>()) {
        if (button->pressed()) c = {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a};
        // Both tints can apply: a button pressed and not interactable ends at 0.75 * 0.6 = 0.45 of
        // its colour.
        if (!button->interactable) c = {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a * 0.8f};
      }
      const Sprite* sprite = img->ShownSprite();
      // Without a sprite the image is a plain coloured box, left out if its own colour is fully
      // transparent.
      if (sprite || img->color.a > 0) {
        TextureId tex = Texture(sprite);
        if (img->sliceBorder > 0 && sprite) {
          DrawSliced(renderer_, tex, *sprite, r, img->sliceBorder, k * rect->AnimatedScale(), c);
        } else {
          renderer_.DrawScreenQuad(tex, r, c);
        }
      }
    }
    if (auto* text = o->GetComponent<UiText>(); text && text->isActiveAndEnabled() && !text->text.empty()) {
      // A text longer than its box (another language, a big number) wraps or shrinks to fit.
      // The fit is made at the panel's full size, so its lines hold while the panel grows in.
      float grow = rect->AnimatedScale();
      // The box is divided by grow below, so zero has to leave here.
      if (grow <= 0) continue;
      int full = std::max(kSmallestTextPixels, static_cast<int>(std::lround(text->fontSize * k)));
      // The reference points into the cache and holds only until the next Fitted call, which may
      // empty the table.
      const FittedText& fitted = Fitted(text->text, full, b.w / grow, b.h / grow);
      // A fit of 40 px at half growth is drawn at 20 px with the same line breaks.
      int px = std::max(kSmallestTextPixels, static_cast<int>(std::lround(fitted.pixelSize * grow)));
      float x = b.x + b.w * 0.5f, pivotX = 0.5f;
      if (text->align == TextAlign::Left) x = b.x, pivotX = 0;
      if (text->align == TextAlign::Right) x = b.x + b.w, pivotX = 1;
      float lineHeight = 0;
      for (const std::string& line : fitted.lines)
        if (TextureId t = renderer_.TextTexture(line, px))
          lineHeight = std::max(lineHeight, static_cast<float>(renderer_.Info(t).height));
      // Lines are centred as a block: two lines of 30 in a box 100 high start at 20, with their
      // middles at 35 and 65.
      float top = b.y + (b.h - lineHeight * static_cast<float>(fitted.lines.size())) * 0.5f;
      float d = std::max(1.5f, px * 0.06f), ring = RingWidth(px), a = alpha * text->color.a;
      for (size_t i = 0; i < fitted.lines.size(); ++i) {
        const std::string& line = fitted.lines[i];
        Vec2 at{x, top + lineHeight * (static_cast<float>(i) + 0.5f)}, pivot{pivotX, 0.5f};
        if (text->outline) {
          // Shadow first, then the ring, then the words, so each layer covers the one before.
          renderer_.DrawScreenText(line, px, {at.x + d, at.y + d}, {0.1f, 0.1f, 0.15f, 0.6f * a}, pivot);
          for (Vec2 step : kRing)
            renderer_.DrawScreenText(line, px, {at.x + step.x * ring, at.y + step.y * ring},
                                     {kTextInk.r, kTextInk.g, kTextInk.b, 0.85f * a}, pivot);
        }
        renderer_.DrawScreenText(line, px, at, Faded(text->color, alpha), pivot);
      }
    }
  }
  // The callback may be unset or return null; either way no ring is drawn.
  if (const UiButton* selected = selected_ ? selected_() : nullptr) PaintSelection(*selected, k);
}

void ScenePainter::PaintSelection(const UiButton& button, float k) {
  auto* rect = button.gameObject().GetComponent<UiRect>();
  if (!rect) return;
  PixelBox b = rect->ScreenBox();
  // A bright ring a little outside the button, gently pulsing so the eye finds it.
  float grow = 9 * k;
  // Swings between 0.6 and 1 about every 1.26 seconds, on unscaled time so it goes on while the
  // game is paused.
  float pulse = 0.8f + 0.2f * std::sin(engine_.time().unscaledTime * 5);
  PixelRect ring{b.x - grow, b.y - grow, b.w + 2 * grow, b.h + 2 * grow};
  std::shared_ptr<const Sprite> picture = engine_.resources().LoadSprite(kSelectionPicture);
  if (!picture) return;
  DrawSliced(renderer_, Texture(picture.get()), *picture, ring, kSelectionSlice, k * 0.6f, {1, 1, 1, pulse});
}

const FittedText& ScenePainter::Fitted(const std::string& text, int pixelSize, float width, float height) {
  // Sizes are cut to whole pixels, so widths of 300.2 and 300.9 share one entry and the first fit
  // made serves both.
  auto key = std::make_tuple(text, pixelSize, static_cast<int>(width), static_cast<int>(height));
  if (auto found = fitted_.find(key); found != fitted_.end()) return found->second;
  // Counters change their text every frame: keep the table small.
  if (fitted_.size() > 512) fitted_.clear();
  // Lines are measured by the very textures they are drawn with, so the fit agrees with what
  // appears on screen.
  auto measure = [this](const std::string& line, int px) {
    TextureInfo info = renderer_.Info(renderer_.TextTexture(line, px));
    return Vec2{static_cast<float>(info.width), static_cast<float>(info.height)};
  };
  return fitted_.emplace(key, FitText(text, pixelSize, width, height, measure)).first->second;
}

}  // namespace yokus

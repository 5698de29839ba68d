/*
 * Moves backdrop scenery and answers collisions with a sound and an effect. The drifting props ask
 * DriftStep for their next place and direction each frame, and return to a set depth when it
 * reports a wrap. The banner alternates between a timed wait and a flight to the left, each ending
 * by starting the other. A separate component removes its own object after a short delay.
 */
#include "worlds/backdrop_props.h"

#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collision.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "worlds/prop_rules.h"

namespace yokus {

namespace {

constexpr float kCloudDepth = 47.2f, kCloudWrapDepth = 46.52f;
constexpr float kDrifterHeight = 4.1f, kDrifterDepth = 46.55f;

float CloudHeight(Engine& e, const Bulutlar& c) { return static_cast<float>(e.random().Range(c.lowest, c.highest)); }

float StartX(Engine& e) { return static_cast<float>(e.random().Range(0, 159)) - kDriftReach; }

}  // namespace

void TabelaSes::Awake() {
  sound = "Muzik/tabelacarpma";
  source = gameObject().AddComponent<SoundSource>();
  source->clip = sound;
  source->playOnAwake = false;
  _particle = "Prefabs/TekerPatlama";
}

void TabelaSes::OnCollisionEnter(const Collision& collision) {
  // The stored setting silences only the sound; the effect is created either way.
  if (engine().store()->GetString(keys::uyeses, "") == keys::acik && source) source->PlayOneShot(sound);
  if (collision.gameObject)
    engine().Instantiate(_particle, collision.gameObject->position(), collision.gameObject->rotation());
}

void ParticleSil::Awake() { StartRoutine(Sil()); }

Routine ParticleSil::Sil() {
  co_await WaitSeconds{0.4f};
  // The routine only raises the flag; the object is destroyed in the LateUpdate that next sees it.
  due_ = true;
}

void ParticleSil::LateUpdate() {
  if (due_) engine().Destroy(&gameObject());
}

void Ucak::Awake() { StartRoutine(UcakBaslasinmi()); }

Routine Ucak::UcakBaslasinmi() {
  co_await WaitSeconds{static_cast<float>(ucusbaslamazamani)};
  if (auto* rect = gameObject().GetComponent<UiRect>())
    rect->offset = BannerStart(engine().screenSize()) - Vec2{0, lowerBy};
  // Set last, so Update leaves the banner alone until it stands at its start.
  ucakbasla = true;
}

void Ucak::Update() {
  if (!ucakbasla) return;
  auto* rect = gameObject().GetComponent<UiRect>();
  if (!rect) return;
  rect->offset.x -= kBannerSpeed * engine().time().deltaTime;
  if (rect->offset.x < kBannerGone) {
    // Cleared before the new wait begins; otherwise Update would find the banner still past the
    // limit and start another routine every frame.
    ucakbasla = false;
    ucusbaslamazamani = NextBannerWait(ucusbaslamazamani);
    StartRoutine(UcakBaslasinmi());
  }
}

void Bulutlar::Awake() {
  Engine& e = engine();
  float x = StartX(e);
  gameObject().set_localPosition({x, CloudHeight(e, *this), kCloudDepth});
}

void Bulutlar::Update() {
  Drift d = DriftStep(gameObject().localPosition().x, hareketyon, speed, engine().time().deltaTime);
  hareketyon = d.left;
  Vec3 p = gameObject().localPosition();
  // A wrapped cloud draws a new height and takes depth 46.52 instead of its first 47.2; otherwise
  // only x changes.
  if (d.wrapped) gameObject().set_localPosition({d.x, CloudHeight(engine(), *this), kCloudWrapDepth});
  else gameObject().set_localPosition({d.x, p.y, p.z});
}

void SagSol::Awake() { gameObject().set_localPosition({StartX(engine()), kDrifterHeight, kDrifterDepth}); }

void SagSol::Update() {
  Drift d = DriftStep(gameObject().localPosition().x, hareketyon, speed, engine().time().deltaTime);
  hareketyon = d.left;
  Vec3 p = gameObject().localPosition();
  gameObject().set_localPosition({d.x, d.wrapped ? kDrifterHeight : p.y, d.wrapped ? kDrifterDepth : p.z});
}

}  // namespace yokus

#include "vehicle/ground_contact.h"

#include <cmath>

#include "game/level_run.h"
#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/rendering.h"
#include "platform/physics/colliders.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_input.h"

namespace yokus {

namespace {

// The monitor places a spray 3 behind the wheel's plane; its puffs sit on the road's plane.
constexpr float kSprayDepth = 3;
constexpr float kGroundReach = 3;   // as far as the monitor looks for the road below a wheel
constexpr float kPuffLift = 0.2f;   // puffs start just above the road, not inside it
constexpr float kAheadTurn = -150;  // turns the backward throw into a forward one

}  // namespace

std::string_view NamePrefix(std::string_view name) { return name.substr(0, name.find('_')); }

bool IsDrivable(std::string_view n) {
  std::string_view p = NamePrefix(n);
  return n == "MeshPieceFizikyakup" || n == "TestKutu" || n == "bitisalani" || n == "bitisalani1" || n == "AltSabit" ||
         p == "TestKutu" || p == "AltSabit" || p == "zincir";
}

bool IsHeadHazard(std::string_view n) {
  std::string_view p = NamePrefix(n);
  return p == "MeshPieceFizikyakup" || p == "TestKutu" || p == "AltSabit" || p == "zincir";
}

std::optional<SkidSpray> SkidFor(bool gas, bool brake, float s, float w) {
  if (gas) {
    if (s > -30 && s < -3 && w > 1) return SkidSpray{0.5f, -185};
    if (s >= -3 && s < 20 && w > 1000) return SkidSpray{12, -135};
    return std::nullopt;
  }
  if (brake) {
    if (s > 3 && s < 30 && w > 1) return SkidSpray{0.5f, -15};
    if (s <= 3 && w > 1000) return SkidSpray{14, -45};
  }
  return std::nullopt;
}

static int WorldOf(Engine& e) { return e.store()->GetInt(keys::hangidunya, 0); }

// The car's whole assembly, so the wheel's rays never count the car itself.
static SceneObject& CarRoot(SceneObject& wheel) { return wheel.parent() ? *wheel.parent() : wheel; }

void AracZeminKontrol::Awake() {
  if (WorldOf(engine()) == 3) _particle = "Prefabs/ParticleKar";
}

void AracZeminKontrol::FixedUpdate() {
  if (!carController) return;
  SceneObject& wheel = gameObject();
  RaycastHit hit = PhysicsOf(engine()).RaycastIgnoring(wheel.position().xy(), {0, -1}, 3, CarRoot(wheel));
  std::string_view n = hit ? std::string_view(hit.collider->gameObject().name()) : std::string_view();
  if (hit && IsDrivable(n)) {
    if (n == "MeshPieceFizikyakup" && WorldOf(engine()) != 4) {
      bool gas = false, brake = false;
      if (SceneObject* pedals = engine().FindIncludingInactive("_GazFiren"))
        if (auto* in = pedals->GetComponent<CarInput>()) {
          gas = in->_gas;
          brake = in->_fren;
        }
      float w = 0;
      if (auto* rb = wheel.GetComponent<Rigidbody2D>()) w = std::abs(rb->angularVelocity());
      if (auto spray = SkidFor(gas, brake, carController->speed, w); spray && engine().HasTemplate(_particle)) {
        float xOffset = WorldOf(engine()) == 3 ? 0 : carController->speed / 20 - 1.5f;
        Vec3 p = wheel.position();
        if (SceneObject* fx = engine().Instantiate(_particle, {p.x + xOffset, p.y, p.z + 3}, wheel.rotation()))
          if (auto* skid = fx->GetComponent<Patinaj>()) skid->ParticleAyarla(spray->hiz, spray->aci);
      }
    }
    carController->aracyerdemihavadami(wheel.name(), true);
  } else {
    carController->aracyerdemihavadami(wheel.name(), false);
    LogDiagnostic(wheel.name(), " TEKER YERDEEEE DEĞiLLLLLLLLLLLLLLLLLLLLL");
  }
}

void AracZeminKontrol::LateUpdate() {
  SceneObject& wheel = gameObject();
  RaycastHit hit = PhysicsOf(engine()).RaycastIgnoring(wheel.position().xy(), {0, 1}, 10, CarRoot(wheel));
  if (!hit || hit.collider->gameObject().name() != "MeshPieceFizikyakup") return;
  LogDiagnostic("üüst kontrol", wheel.name(), "====", hit.collider->gameObject().name());
  SceneObject* body = PlayerBody(engine());
  if (!body) return;
  if (SceneObject* smoke = body->FindChild("Duman")) smoke->SetActive(true);
  auto joints = body->GetComponents<WheelJoint2D>();
  if (joints.size() == 2) body->DestroyComponent(wheel.name() == "Wheel_1" ? joints[1] : joints[0]);
}

void Patinaj::ParticleAyarla(float /*hiz*/, float aci) {
  // A wheel spinning forwards throws the dust back (the table's angles below -100); a locked
  // or backwards-turning one pushes it ahead. Along the car, so on a slope it follows the road.
  SceneObject* body = PlayerBody(engine());
  float along = body ? body->rotation() : 0;
  gameObject().set_rotation(along + (aci < -100 ? 0 : kAheadTurn));
  // From where the wheel touches the road, in the road's own plane.
  Vec3 p = gameObject().position();
  RaycastHit hit = PhysicsOf(engine()).Raycast({p.x, p.y}, {0, -1}, kGroundReach, [](const Collider& c) {
    return c.gameObject().name() != "MeshPieceFizikyakup";
  });
  float z = p.z - kSprayDepth;
  gameObject().set_position(hit ? Vec3{p.x, hit.point.y + kPuffLift, z} : Vec3{p.x, p.y, z});
}

void Patinaj::Update() {
  auto* fx = gameObject().GetComponent<ParticleEffect>();
  if (!fx || !fx->isPlaying()) engine().Destroy(&gameObject());
}

void KafaLevelFailed::Awake() {
  auto* src = gameObject().AddComponent<SoundSource>();
  src->clip = sound;
}

void KafaLevelFailed::OnCollisionEnter(const Collision& collision) {
  if (!sadecebirkez || !IsHeadHazard(NamePrefix(collision.gameObject->name()))) return;
  if (engine().store()->GetString(keys::uyeses, "") == keys::acik)
    if (auto* src = gameObject().GetComponent<SoundSource>()) src->Play();
  if (LevelRun* run = FindLevelRun(engine())) run->Fail(FailCause::HeadHit);
  sadecebirkez = false;
}

}  // namespace yokus

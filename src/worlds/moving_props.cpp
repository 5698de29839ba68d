#include "worlds/moving_props.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"

namespace yokus {

void YukariAsagiHareket::Awake() { ilkzkonum = gameObject().position().y; }

void YukariAsagiHareket::Update() {
  float y = gameObject().position().y;
  if (!hareketyon && y > ilkzkonum + 10) hareketyon = true;
  else if (hareketyon && y < ilkzkonum - 10) hareketyon = false;
  Vec3 p = gameObject().localPosition();
  p.y += (hareketyon ? -0.5f : 0.5f) * speed * engine().time().deltaTime;
  gameObject().set_localPosition(p);
}

void SagSolHareket::Awake() { ilkzkonum = gameObject().position().x; }

void SagSolHareket::Update() {
  float x = gameObject().position().x;
  if (!hareketyon && x > ilkzkonum + 10) hareketyon = true;
  else if (hareketyon && x < ilkzkonum - 10) hareketyon = false;
  Vec3 p = gameObject().localPosition();
  p.x += (hareketyon ? -0.5f : 0.5f) * speed * engine().time().deltaTime;
  gameObject().set_localPosition(p);
}

void Dondur::Update() {
  if (aci < 359) aci += speed * engine().time().deltaTime;
  else aci = 0;
  gameObject().set_localRotation(gameObject().localRotation() + aci);
}

void DinamikYap::OnCollisionEnter(const Collision&) {
  LogDiagnostic("carptiiiii");
  if (auto* rb = gameObject().GetComponent<Rigidbody2D>()) rb->set_bodyType(BodyType::Dynamic);
}

void SabitKutulariSil::Update() {
  SceneObject* body = engine().Find("Body");
  if (body && body->position().x - gameObject().position().x > 30) engine().Destroy(&gameObject());
}

}  // namespace yokus

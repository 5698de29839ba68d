/*
 * Moves, turns, frees or removes placed props. The two movers hand their position and start to
 * OscillationStep, keep the returned direction for the next frame and shift the object by the
 * returned step.
 */
#include "worlds/moving_props.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/car_controller.h"
#include "worlds/own_axes.h"
#include "worlds/prop_rules.h"

namespace yokus {

void YukariAsagiHareket::Awake() { ilkzkonum = gameObject().position().y; }

void YukariAsagiHareket::Update() {
  Oscillation o = OscillationStep(gameObject().position().y, ilkzkonum, hareketyon, speed, engine().time().deltaTime);
  hareketyon = o.reversed;
  TranslateOwnAxes(gameObject(), {0, o.step});
}

void SagSolHareket::Awake() { ilkzkonum = gameObject().position().x; }

void SagSolHareket::Update() {
  Oscillation o = OscillationStep(gameObject().position().x, ilkzkonum, hareketyon, speed, engine().time().deltaTime);
  hareketyon = o.reversed;
  TranslateOwnAxes(gameObject(), {o.step, 0});
}

void Dondur::Update() {
  // The angle grows first and is then added to the rotation, so the rotation is a running sum of
  // growing steps.
  aci = SpinnerAngle(aci, speed, engine().time().deltaTime);
  gameObject().set_localRotation(gameObject().localRotation() + aci);
}

void DinamikYap::OnCollisionEnter(const Collision&) {
  LogDiagnostic("carptiiiii");
  if (auto* rb = gameObject().GetComponent<Rigidbody2D>()) rb->set_bodyType(BodyType::Dynamic);
}

void SabitKutulariSil::Update() {
  // The player's car: parked cars of world 2 have a "Body" too.
  SceneObject* body = PlayerBody(engine());
  // The difference is signed: a prop at 100 goes once the car passes 130, while one still ahead
  // gives a negative value and stays.
  if (body && body->position().x - gameObject().position().x > 30) engine().Destroy(&gameObject());
}

}  // namespace yokus

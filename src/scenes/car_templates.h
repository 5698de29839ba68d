#pragma once
// The object templates of the cars: the player's car, the cargo car, and the parked cars.
namespace yokus {

class Engine;

inline constexpr const char* kCarTemplate = "Araba";
inline constexpr const char* kCargoCarTemplate = "KargoAraba";
// The player's car body and wheels share this collision group (they never touch each other
// anyway); a knocked-over start sign joins it so the car backs on past it.
inline constexpr int kPlayerCarGroup = -3;

// The car's physical make-up, in one place so it can be tuned. Lengths are world units
// (Box2D's metres), positions in the body's own axes from its middle, masses kg.
struct CarTuning {
  float bodyMass = 55;  // the body with the driver, kg
  float wheelMass = 4;  // each wheel, the trailer's too, kg
  float wheelRadius = 0.52f;
  float wheelFriction = 1.0f;  // the tyres' friction coefficient (bounciness 0)
  // The axles: rear (drive) wheel, front wheel, and their height below the body's middle.
  float rearWheelX = -1.38f, frontWheelX = 1.42f, wheelY = -0.62f;
  float suspensionFrequency = 5.0f;  // the springs' natural frequency, Hz (the trailer's too)
  float suspensionDamping = 0.8f;    // their damping ratio: 1 stops a bounce without overshoot
  // Low and a little forward: the strong motor must not flip the car over backwards.
  float centreOfMassX = 0.45f, centreOfMassY = -0.55f;
  float bodyWidth = 3.9f, bodyHeight = 0.9f;  // the hull's collision box
  float headRadius = 0.3f;                    // the driver's head collider
  // The start point stands about 11 above the road; the car hangs this far below it, so it
  // touches down before the pedals answer and lands level.
  float dropBelowStart = 7.0f;
};

void RegisterCarTemplates(Engine& engine, const CarTuning& tuning = {});

}  // namespace yokus

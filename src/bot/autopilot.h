#pragma once
// The autopilot: drives a level as a careful player would, from what the scene shows. It
// reads the road ahead, picks a speed that gets the car through it (or waits for a moving
// plank), levels the car in the air with the pedals, stops inside the parking finish and
// waits out its count-down. It only presses what a player presses: the pedals, the
// trailer-fill button, the ramp and start buttons.
#include <optional>
#include <string>

#include "bot/arena_pilot.h"
#include "bot/cargo_pace.h"
#include "bot/plan/path_check.h"
#include "bot/platform_pilot.h"
#include "bot/rain_pilot.h"
#include "bot/ramp_shaping.h"
#include "bot/road_view.h"
#include "replay/drive_script.h"

namespace yokus {

class Engine;
class GameSession;

// The car as the autopilot sees it.
struct CarView {
  bool exists = false;
  Vec2 position, velocity;
  float rotation = 0;         // degrees, -180 to 180, positive nose up
  float angularVelocity = 0;  // degrees per second
  float speed = 0;            // forward speed in the body's axes
  bool grounded = false;
  int wheels = 2;
};
CarView ReadCar(Engine& engine);

// The angle in -180 to 180.
float WrapDegrees(float degrees);
// In the air: the pedal that turns the car toward `target` (gas turns the nose up, brake
// down; a turn once started goes on until the other pedal is pressed).
Pedal AirPedal(float rotation, float angularVelocity, float target, float stepSeconds);
// On the ground: the pedal that brings `speed` to `target` (brake only while it still
// brakes, above 3: slower, it drives backwards).
Pedal SpeedPedal(float speed, float target);

// Where the car comes down if it flies on from here, and the slope there (degrees).
struct Landing {
  Vec2 point;
  float slope = 0;
  float seconds = 0;
};
std::optional<Landing> PredictLanding(const RoadView& road, Vec2 position, Vec2 velocity, float gravity);

class Autopilot {
 public:
  explicit Autopilot(GameSession& session);
  // Looks at the scene and holds the pedals for the next frame.
  Pedal Step();
  // Why the bot holds what it holds (for --verbose runs).
  const std::string& lastReason() const { return reason_; }
  const RoadView& road() const { return road_; }

 private:
  Pedal OnGround(const CarView& car);
  Pedal InAir(const CarView& car);
  // The speed to hold from here, chosen by looking down the road.
  float PlanSpeed(const CarView& car, float groundY);
  // Where to back up to for a run-up that gets through, if the road behind allows one.
  std::optional<float> RunUpFrom(const CarView& car, float groundY);
  void StartBackingUp(const CarView& car, float toX);
  Pedal BackUp(const CarView& car);
  bool PrepareWorld();                 // world buttons before driving; true once done
  std::optional<float> StopX() const;  // where the body comes to rest in the parking finish
  bool Parked(const CarView& car) const;
  Terrain Look() const;

  GameSession& session_;
  Engine& engine_;
  RoadView road_;
  int world_ = 0;
  float clock_ = 0;
  bool prepared_ = false;
  float fillPressedAt_ = -1;
  CargoThrottle cargoThrottle_;
  RampShaper rampShaper_;
  PlatformPilot platformPilot_;
  RainPilot rainPilot_;
  ArenaPilot arenaPilot_;
  std::vector<float> rainSpeeds_;  // the speeds the road allows, kept between looks
  int framesToPlan_ = 0;
  float plannedSpeed_ = 0;
  float parkedFor_ = 0;                    // seconds at rest in the parking finish
  std::optional<float> backUpTo_;          // backing up until the body is left of this x
  float backedFrom_ = 0, backingFor_ = 0;  // progress of the backing up
  bool runUpTried_ = false;
  float stuckFor_ = 0;   // seconds held in place against the gas
  float waitedFor_ = 0;  // seconds spent waiting for props to move out of the way
  std::string reason_;
};

}  // namespace yokus

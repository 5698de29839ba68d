#pragma once
// What the objects of a level (the worlds' props and pickups, the car) may ask of the run they
// take part in. The play controller answers; its state stays its own, so a rule such as "a
// lost life shows on the HUD and the last one ends the run" lives in one place.
#include "game/fail_cause.h"
#include "platform/core/math.h"

namespace yokus {

class Engine;

class LevelRun {
 public:
  virtual ~LevelRun() = default;

  // --- Lives and points (the arena and the falling-goods world).
  // One life fewer, shown at once; the last one ends the run: the arena's through its end
  // panel, the falling goods' as a failure. True while the run goes on.
  virtual bool LoseLife() = 0;
  virtual void GainLife() = 0;
  // A point of the arena; it raises the best score when it passes it.
  virtual void AddPoint() = 0;
  // Lives, points and the best shown anew.
  virtual void RefreshHud() = 0;
  // The rising plus-one marker, from `where`.
  virtual void ShowPlusOne(Vec3 where) = 0;
  // The stars around the driver's knocked head, for a few seconds.
  virtual void ShowStars() = 0;

  // --- Cargo.
  // The level's goods: how many go on the trailer and of which kind (0–8).
  virtual int GoodsToLoad() const = 0;
  virtual int GoodsType() const = 0;
  // One good dropped into the trailer.
  virtual void GoodLoaded() = 0;
  // One good fell off the trailer; fewer left than the target fails the run.
  virtual void LoseCargo() = 0;

  // --- The falling-goods world's drops counted so far, which pace the dropper.
  virtual int DropsCounted() const = 0;
  virtual void CountDrop() = 0;

  // --- The end: the level won, or failed for `cause`.
  virtual void Win() = 0;
  virtual void Fail(FailCause cause) = 0;
};

// The run of the scene, on the object named kYolCiz (found through the name index, never by
// a scan), or null outside a level.
LevelRun* FindLevelRun(Engine& engine);

}  // namespace yokus

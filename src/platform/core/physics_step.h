#pragma once
// What the frame loop asks of the physics world it steps. The physics library implements it
// and installs its world on an engine when a body, collider or joint first needs one.
namespace yokus {

class SceneObject;

class PhysicsStep {
 public:
  virtual ~PhysicsStep() = default;
  // Builds what is missing, steps, writes dynamic bodies back to their objects.
  virtual void Step(float dt) = 0;
  // Collision-begin and trigger-enter callbacks of the last step.
  virtual void DeliverContacts() = 0;
  // Moves bodies of an object tree to where their objects now stand.
  virtual void SyncObjectTree(SceneObject& root) = 0;
  virtual void ForgetDestroyed() = 0;
  // Starts over with a new world (same gravity) when nothing is left in this one.
  virtual void ResetWhenEmpty() = 0;
};

}  // namespace yokus

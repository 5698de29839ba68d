/*
 * Notes how a scored run ended, using two engine hooks that share one state. Loading a scene
 * clears the state; the end-of-frame hook fills it on the first frame where the level's play is no
 * longer running, and it then stays until the next scene load.
 */
#include "online/run_end.h"

#include "game/scored_worlds.h"
#include "game/store_keys.h"
#include "platform/store/store.h"
#include "play/yol_ciz.h"
#include "scenes/scenes.h"
#include "session/game_session.h"

namespace yokus {

struct RunEndWatch::State {
  std::optional<RunEnd> end;
};

RunEndWatch::RunEndWatch(GameSession& session) : state_(std::make_shared<State>()) {
  Engine& engine = session.engine();
  // The hooks hold their own reference to the state, so it stays valid even if they run after the
  // watch is gone.
  engine.AddSceneLoadHook([state = state_](const std::string&) { state->end.reset(); });
  engine.AddEndOfFrameHook([state = state_, &session] {
    // Keeps the first result: later frames in the same scene cannot replace its score, car
    // position or frame.
    if (state->end) return;
    Engine& e = session.engine();
    if (e.activeSceneName() != kSceneLevel) return;
    YolCiz* play = FindYolCiz(e);
    if (!play || play->outcome() == YolCiz::Outcome::Running) return;
    Store& store = *e.store();
    int world = store.GetInt(keys::hangidunya, 0);
    if (!IsScoredWorld(world)) return;
    CarState car = session.Car();
    state->end = RunEnd{world,
                        store.GetInt(keys::LevelKey(world, keys::Skor), 0),
                        {car.x, car.y, car.state},
                        static_cast<int64_t>(e.time().frameCount)};
  });
}

const std::optional<RunEnd>& RunEndWatch::end() const { return state_->end; }

}  // namespace yokus

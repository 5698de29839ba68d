/*
 * Loads the trailer: Basla hides the fill button and starts a routine that, for each good, reports
 * it to the level run, spawns its template and waits. The run found in Awake supplies both the
 * number and the type of the goods.
 */
#include "worlds/malzeme_point.h"

#include "game/level_run.h"
#include "game/object_names.h"
#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/store.h"

namespace yokus {

MalzemePoint::MalzemePoint() : malzemeler(kMalzemeSablonlari.begin(), kMalzemeSablonlari.end()) {}

void MalzemePoint::Awake() {
  _yolciz = FindLevelRun(engine());
  source_ = gameObject().AddComponent<SoundSource>();
  source_->clip = sound;
}

void MalzemePoint::Basla() {
  // The cargo finish flag fails the run as never loaded while it can still find this button, so it
  // must be hidden here.
  if (SceneObject* button = engine().Find(kFillTrailer)) button->SetActive(false);
  StartRoutine(malzemeolustur());
}

Routine MalzemePoint::malzemeolustur() {
  if (!_yolciz) co_return;
  for (int i = 0; i < _yolciz->GoodsToLoad(); ++i) {
    if (engine().store()->GetString(keys::uyeses, "") == keys::acik && source_) source_->PlayOneShot(sound);
    _yolciz->GoodLoaded();
    int type = _yolciz->GoodsType();
    if (type >= 0 && type < static_cast<int>(malzemeler.size()))
      engine().Instantiate(malzemeler[type], gameObject().position(), gameObject().rotation());
    else Log("MalzemePoint: no goods template for type " + std::to_string(type));
    co_await WaitSeconds{kBetweenGoods};
  }
}

MalzemePoint* FindMalzemePoint(Engine& engine) {
  // Objects of that name without the component are passed over.
  for (SceneObject* o : engine.FindAllNamed("MalzemePoint"))
    if (auto* p = o->GetComponent<MalzemePoint>()) return p;
  return nullptr;
}

}  // namespace yokus

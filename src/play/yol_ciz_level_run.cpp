// The play controller's answers to the level's objects: each one a few of its own methods.
#include "game/store_keys.h"
#include "platform/store/store.h"
#include "play/yol_ciz.h"

namespace yokus {

bool YolCiz::LoseLife() {
  // A hit after the end (goods still falling, a second wheel) must not end the run again.
  if (outcome_ != Outcome::Running) return false;
  --can;
  CanveSkorGuncelle();
  if (can > 0) {
    UzakYildizlariAc();
    return true;
  }
  // The arena has no failure: its last life ends the game with the score panel.
  if (store().GetInt(keys::hangidunya, 0) == 4) levelbittigetir();
  else levelfailedgetir(FailCause::LivesOut);
  return false;
}

void YolCiz::GainLife() {
  ++can;
  CanveSkorGuncelle();
}

void YolCiz::AddPoint() {
  ++skor;
  if (store().GetInt(keys::LevelKey(4, keys::Best), 0) < skor) store().SetInt(keys::TekerBestSkor, skor);
  CanveSkorGuncelle();
}

void YolCiz::RefreshHud() { CanveSkorGuncelle(); }
void YolCiz::ShowPlusOne(Vec3 where) { ArtiBirOlustur(where); }
void YolCiz::ShowStars() { UzakYildizlariAc(); }

int YolCiz::GoodsToLoad() const { return _malzemesayisi; }
int YolCiz::GoodsType() const { return _malzemetipi; }
void YolCiz::GoodLoaded() { ++_malzemesayisisabit; }

void YolCiz::LoseCargo() {
  --_gmalzemesayisi;
  if (_gmalzemesayisi < _hedef) levelfailedgetir(FailCause::GoodsLost);
}

int YolCiz::DropsCounted() const { return DusenNesneSaniye; }
void YolCiz::CountDrop() { ++DusenNesneSaniye; }

void YolCiz::Win() { levelbittigetir(); }
void YolCiz::Fail(FailCause cause) { levelfailedgetir(cause); }

}  // namespace yokus

#pragma once
// The play controller on "_YolCiz": starts a level, builds its road, runs the HUD step and
// ends the level. One class; its member functions live with the subsystem they belong to
// (start-up and HUD in play/, the road builders in level/).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/fail_cause.h"
#include "game/level_run.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/resources.h"
#include "platform/input/press_edge.h"
#include "platform/physics/collision.h"

namespace yokus {

class CarController;
class DilAyarla;
class EdgeCollider2D;
struct EndlessRoadState;
struct GroundUvSettings;
struct PlatformRowState;
class MeshFilter;
class MeshRenderer;
class SoundSource;
class Store;
struct Mesh;

// The objects and values the scene builder makes for the play controller; any object may be
// missing. The controller keeps its own copy: the world's materials replace the ground ones.
struct PlaySceneObjects {
  DilAyarla* dil = nullptr;
  SceneObject* gazfiren = nullptr;
  SceneObject* yolcizbuton = nullptr;
  SceneObject* kargodoldur = nullptr;
  SceneObject* levelbitti = nullptr;
  SceneObject* levelfailed = nullptr;
  SceneObject* LevelSonsuz = nullptr;
  SceneObject* oyver = nullptr;
  SceneObject* _MesafeIcon = nullptr;
  SceneObject* _MalzemeIcon = nullptr;
  SceneObject* _HedefIcon = nullptr;
  SceneObject* _LevelIcon = nullptr;
  SceneObject* _SkorIcon = nullptr;
  SceneObject* _SkorIcon5 = nullptr;
  SceneObject* _CanIcon = nullptr;
  SceneObject* _MalzemeBorusu = nullptr;
  SceneObject* _TekerOlustur = nullptr;
  SceneObject* _TekerOlusturSabit = nullptr;
  std::array<SceneObject*, 6> D{};  // decoration sets D0 … D5
  SceneObject* BitisParticles = nullptr;
  std::string _artibir = "Prefabs/artibir";  // template of the plus-one marker
  SoundSource* source = nullptr;
  std::string levelbitticlip, levelfailclip, artibirclip;

  // Ground materials.
  std::shared_ptr<Material> zeminmetaryeli;
  std::shared_ptr<Material> zeminmetaryeliters;
  std::shared_ptr<Material> zeminaltimetaryeli;
  PhysicsMaterial2D _ZeminFizikNesnesi{0.9f, 0};
};

class YolCiz : public Component, public LevelRun, private PlaySceneObjects {
 public:
  // The scene builder hands its objects over once, before the first frame.
  void Wire(const PlaySceneObjects& objects) { static_cast<PlaySceneObjects&>(*this) = objects; }
  const PlaySceneObjects& sceneObjects() const { return *this; }

  // --- Start-up and scene changes.
  void GeriDon();
  void TekrarOyna();
  void SonrakiLevel();

  // --- Level catalogue and road building.
  void LevelSec(int level, int dunya);
  // False when the description could not be read; what was built before the error stays.
  bool LevelOlustur(const std::string& gelen, bool tersmi, float aci, float altuzunluk, float fizikcizgifarki,
                    const std::string& yolnesneadi);
  static std::string AralikGetir(const std::string& yol, const std::string& deger);
  void ZeminCiz(const std::vector<Vec3>& gelen, bool tersmi);
  void ZeminAltiCiz(const std::vector<Vec3>& gelen, bool tersmi, float altuzunluk);
  void ZeminFizikCiz(const std::vector<Vec3>& gelen, bool tersmi, float fizikcizgifarki,
                     const std::string& yolnesneadi);
  void KutuOlustur(int kututipi, Vec3 kutukonumu, int kutuname);
  void ArabaOlustur(int kututipi, Vec3 kutukonumu);
  void ArtiBirOlustur(Vec3 konum);
  void CheckPointOlustur(const std::vector<Vec3>& gelen);
  // Endless road of the pattern worlds and the platform row of world 6.
  void SonsuzYolParcaOlustur(const std::array<std::string, 15>& desen, const std::array<int, 15>& mesafe);
  void Level6SonsuzYol();
  float SonsuzYolFormul(float x, const std::array<std::string, 15>& desen, const std::array<int, 15>& mesafe);

  // --- The ramp of world 2 (button actions).
  void YolYukselt();
  void YolAlcalt();
  void YolCizimBitir();

  // --- HUD.
  void CanveSkorGuncelle();
  void Hizartir();
  void Hizazalt();
  void Motorartir();
  void Motorazalt();

  // --- Level end (completed with the finish and end-panel flow).
  void levelbittigetir();
  // The cause is shown on the failure and score panels; the first one told is kept.
  void levelfailedgetir(FailCause cause = FailCause::Unknown);
  void LevelSonsuzGetir(int dunya);
  Routine BekleLeveliBitir();
  Routine BirazBekleZamaniDurdur();
  void OyverEkraniAc();
  void Oyver();
  void OyverEkraniKapat();
  Routine MenuKapat(std::string tip);
  void UzakYildizlariAc();
  Routine YildizlariAc();
  void SkipLevel();
  void UnlockAllLevels();

  Store& store() const;

  // --- Set-ups the game makes, which tests make as well.
  // The level's goods: how many go on the trailer, of which kind, and how many must arrive.
  void LoadCargo(int goods, int type, int target);
  // The pattern road of a level `length` long, its first piece built at once.
  void StartPatternRoad(float length, const std::array<std::string, 15>& desen, const std::array<int, 15>& mesafe);
  // The next piece of the pattern road, after the last one, with the car at `carX` (the
  // pattern in use and the blend-in follow the car).
  void NextPatternPiece(float carX);
  // The platform row of world 6 from `row`, its first stretch built at once.
  void StartPlatformRow(const PlatformRowState& row);
  // The next road drawn (LevelOlustur) starts again from block 0.
  void StartNewRoad() { saygenelparca = 0; }

  // --- What the rest of the game reads of the run.
  enum class Outcome { Running, Won, Failed };
  Outcome outcome() const { return outcome_; }
  FailCause failCause() const { return failCause_; }
  bool stopped() const { return oyundurdumu; }  // the level has ended, until a retry
  int lives() const { return can; }
  int score() const { return skor; }
  float roadLength() const { return _yoluzunlugu; }
  int goodsOnBoard() const { return _gmalzemesayisi; }
  int goodsLoaded() const { return _malzemesayisisabit; }
  int goodsTarget() const { return _hedef; }
  float slopeHeight() const { return YamacYuksekligi; }  // the ramp of world 2
  float roadHeight() const { return yolyuksekligi; }
  int roadBlocks() const { return saygenelparca; }
  // The x the car is measured against as the road streams: a new piece within 120 of it.
  float lastPieceX() const { return sonkaraparcasix; }
  EndlessRoadState endlessRoad() const;
  PlatformRowState platformRow() const;
  // The message of the last description that could not be read (empty when it could).
  const std::string& lastLevelError() const { return lastLevelError_; }

  // --- What the level's objects ask of the run (LevelRun), on top of the methods above.
  bool LoseLife() override;
  void GainLife() override;
  void AddPoint() override;
  void RefreshHud() override;
  void ShowPlusOne(Vec3 where) override;
  void ShowStars() override;
  int GoodsToLoad() const override;
  int GoodsType() const override;
  void GoodLoaded() override;
  void LoseCargo() override;
  int DropsCounted() const override;
  void CountDrop() override;
  void Win() override;
  void Fail(FailCause cause) override;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  // --- Level play state.
  CarController* cc = nullptr;
  int can = 1;
  int skor = 0;
  int fxuhangidunya = -1;
  int hangiarabahizguc = 1;
  float arabakonumx = 0;
  float _yoluzunlugu = 0;
  int _gmalzemesayisi = 0;
  int _malzemesayisisabit = 0;
  int _hedef = 0;
  bool oyundurdumu = false;
  int DusenNesneSaniye = 0;  // drops of the falling-goods world counted so far

  // --- Road builder state.
  float adim = 2;
  float yoluzunlugu = 300;
  float yolyuksekligi = 50;
  float sonkaraparcasix = 130;
  float YamacYuksekligi = 310;
  std::array<std::string, 15> _desen{};
  std::array<int, 15> _mesafe{};
  int saygenelparca = 0;
  int _malzemetipi = 0;
  int _malzemesayisi = 0;
  float sonlevel6x = 0, sonlevel6y = 0;
  // Endless road: where the next pattern piece starts, the height it carries, the blend-in,
  // and the platform row's count and previous kind.
  float yolpozisyonsonx = 0;
  float yolpozisyonsony = 0;
  bool birkezbirlestir = false;
  int level6parcasayisi = 0;
  unsigned char oncekikututipi = 0;

  // Scene values of the texture rule: the surface band uses its texture's full height, the
  // ground tile repeats about every 9 units.
  float ZeminYuksekligi = 0;
  float ZeminAltixTiling = 28;
  float ZeminAltiyTiling = 28;
  float xTiling = 1, yTiling = 1;

  // Working references of the ground builders.
  std::shared_ptr<Mesh> mesh;
  SceneObject* MeshObject = nullptr;
  MeshFilter* meshFilter = nullptr;
  MeshRenderer* meshRenderer = nullptr;
  EdgeCollider2D* edgeCollider = nullptr;
  std::string lastLevelError_;

  Outcome outcome_ = Outcome::Running;
  FailCause failCause_ = FailCause::Unknown;

  void ChangeTuning(std::string_view word, int by);
  // Streams the pattern road and the platform row ahead of the car.
  void StreamRoad(float carX);
  // Keeps the falling-goods dropper ahead of the car and asks it for a drop.
  void DropWorld5Parts(SceneObject& body);

  // The texture sizes and tiling the ground meshes are laid out with.
  GroundUvSettings UvSettings() const;
  SceneObject* NewGroundPiece(const std::string& name, Vec3 position);
  // The block object LevelOlustur just made, while its three pieces are built: found by name
  // otherwise, which is a search of every object and would make a long level quadratic.
  SceneObject* blockBeingBuilt_ = nullptr;
  // Builds the ramp block anew from the slope height, in place of the old one.
  void RampRebuild();
  void SetMaterials(const std::string& ground, const std::string& under);
  void ApplyPatternLevel(int level, int dunya);

  PressEdge backKey_;
};

// The distance run shown and stored by the HUD: whole metres past the start at x = 56.
int DistanceRun(float yoluzunlugu, float carX);

// The play controller of the scene, or null.
YolCiz* FindYolCiz(Engine& engine);

}  // namespace yokus

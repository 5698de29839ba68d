// The play controller's road building: the level description turned into block objects
// with their three ground pieces.
#include "game/object_names.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "level/level_description.h"
#include "level/level_number.h"
#include "level/road_profile.h"
#include "level/surface_mesh.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/rendering.h"
#include "platform/physics/colliders.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/yol_ciz.h"

namespace yokus {

namespace {

// Of several objects that share the name, the last in the engine's list is taken; no match gives
// null.
SceneObject* FindLastNamed(Engine& engine, const std::string& name) {
  auto all = engine.FindAllNamed(name, true);
  return all.empty() ? nullptr : all.back();
}

}  // namespace

std::string YolCiz::AralikGetir(const std::string& yol, const std::string& deger) {
  return yokus::AralikGetir(yol, deger);
}

Store& YolCiz::store() const { return *engine().store(); }

// Turns the description into blocks through GenerateRoadProfile, then gives each block an object
// of its own with a surface, an underside and a collider piece. A false result does not mean an
// untouched scene: blocks and props read before the error have been created by then, and the
// counters have moved on. The reason stays in lastLevelError_ until a later call succeeds.
bool YolCiz::LevelOlustur(const std::string& gelen, bool tersmi, float aci, float altuzunluk, float fizikcizgifarki,
                          const std::string& yolnesneadi) {
  LogDiagnostic("Gelen===" + gelen);
  // The generator starts from the controller's current height and piece number. Whatever the state
  // holds after the loop goes back into the members, so a later call carries on from there.
  RoadProfileState state{yolyuksekligi, saygenelparca};
  LevelBuild build = GenerateRoadProfile(gelen, state);
  SceneObject* road = engine().Find(kYol);

  auto placeProps = [&](const BuiltBlock& block) {
    for (const PlacedProp& p : block.props) {
      if (p.kind == PropKind::Kutu) KutuOlustur(p.kututipi, p.kutukonumu, -1);
      else ArabaOlustur(p.kututipi, p.kutukonumu);
    }
  };
  if (build.startMarker)
    if (SceneObject* start = engine().Find(kStartCollider))
      start->set_position({build.startMarker->x, build.startMarker->y, 0});
  for (const BuiltBlock& block : build.blocks) {
    placeProps(block);
    // While the pieces are drawn the member must match this block, because NewGroundPiece falls
    // back on it to find a parent.
    saygenelparca = block.number;
    SceneObject* blockObject = engine().CreateObject(BlockObjectName(block.number));
    if (road) blockObject->SetParent(road, true);
    // Names can repeat in the scene, so the pieces get their parent through this pointer instead
    // of a search. It is cleared after the three calls, or later pieces would attach to a finished
    // block.
    blockBeingBuilt_ = blockObject;
    ZeminCiz(block.kept, tersmi);
    ZeminAltiCiz(block.kept, tersmi, altuzunluk);
    ZeminFizikCiz(block.kept, tersmi, fizikcizgifarki, yolnesneadi);
    blockBeingBuilt_ = nullptr;
    // The angle is added to the block's present rotation after its three pieces are attached; 0
    // leaves it as it was.
    blockObject->set_localRotation(blockObject->localRotation() + aci);
    saygenelparca = block.number + 1;
  }
  // A block that was never completed gets its props but no object and no ground.
  if (build.unfinished) placeProps(*build.unfinished);
  // These values replace the number the loop left in saygenelparca.
  yolyuksekligi = state.yolyuksekligi;
  saygenelparca = state.saygenelparca;
  if (build.finishMarker)
    if (SceneObject* finish = engine().Find(kFinishCollider))
      finish->set_position({build.finishMarker->x, build.finishMarker->y, 0});
  if (build.error) {
    lastLevelError_ = build.error->message;
    Log("Level description could not be read: " + build.error->message);
    return false;
  }
  lastLevelError_.clear();
  return true;
}

// Leaves a new, empty mesh in the members, already handed to the piece's filter. The caller has to
// fill it and then reset the members, since the next draw call works only when mesh is null.
SceneObject* YolCiz::NewGroundPiece(const std::string& name, Vec3 position) {
  SceneObject* piece = engine().CreateObject(name);
  MeshObject = piece;
  SceneObject* block = blockBeingBuilt_ ? blockBeingBuilt_ : FindLastNamed(engine(), BlockObjectName(saygenelparca));
  if (block) piece->SetParent(block, true);
  piece->set_position(position);
  meshFilter = piece->AddComponent<MeshFilter>();
  mesh = std::make_shared<Mesh>();
  meshFilter->mesh = mesh;
  return piece;
}

// Without a material or texture the sizes keep the defaults of GroundUvSettings. The surface size
// is taken from zeminmetaryeli even when ZeminCiz goes on to use zeminmetaryeliters.
GroundUvSettings YolCiz::UvSettings() const {
  GroundUvSettings s;
  if (zeminmetaryeli && zeminmetaryeli->mainTexture) {
    s.surfaceTextureWidth = zeminmetaryeli->mainTexture->width;
    s.surfaceTextureHeight = zeminmetaryeli->mainTexture->height;
  }
  if (zeminaltimetaryeli && zeminaltimetaryeli->mainTexture) {
    s.underTextureWidth = zeminaltimetaryeli->mainTexture->width;
    s.underTextureHeight = zeminaltimetaryeli->mainTexture->height;
  }
  s.zeminAltixTiling = ZeminAltixTiling;
  s.zeminAltiyTiling = ZeminAltiyTiling;
  s.zeminYuksekligi = ZeminYuksekligi;
  return s;
}

// Changed comes last, when vertices, triangles and uv belong together again.
static void FillMesh(Mesh& mesh, const GroundPieceMesh& piece) {
  mesh.vertices = piece.vertices;
  mesh.triangles = piece.triangles;
  mesh.uv = piece.uv;
  mesh.Changed();
}

// A null mesh means that no piece is in progress. If one is, this call draws nothing and just
// clears the members, so the following call can draw again.
void YolCiz::ZeminCiz(const std::vector<Vec3>& gelen, bool tersmi) {
  if (!mesh) {
    GroundPieceMesh piece = BuildSurfaceMesh(gelen, UvSettings());
    SceneObject* o = NewGroundPiece(std::string(kSurfacePieceName), piece.position);
    meshRenderer = o->AddComponent<MeshRenderer>();
    meshRenderer->sortingOrder = 5;
    FillMesh(*mesh, piece);
    meshRenderer->sharedMaterial = tersmi ? zeminmetaryeliters : zeminmetaryeli;
    // Surface and underside share sorting order 5; the queue, 2 here and 1 below, is what tells
    // them apart. It is set on the shared material, so other users of that material get it too.
    if (meshRenderer->sharedMaterial) meshRenderer->sharedMaterial->renderQueue = 2;
  }
  mesh.reset();
  meshFilter = nullptr;
  meshRenderer = nullptr;
  edgeCollider = nullptr;
}

void YolCiz::ZeminAltiCiz(const std::vector<Vec3>& gelen, bool tersmi, float altuzunluk) {
  if (!mesh) {
    GroundPieceMesh piece = BuildUnderGroundMesh(gelen, tersmi, altuzunluk, UvSettings());
    SceneObject* o = NewGroundPiece(std::string(kUnderGroundPieceName), piece.position);
    meshRenderer = o->AddComponent<MeshRenderer>();
    meshRenderer->sortingOrder = 5;
    FillMesh(*mesh, piece);
    meshRenderer->sharedMaterial = zeminaltimetaryeli;
    if (zeminaltimetaryeli) zeminaltimetaryeli->renderQueue = 1;
    // In the editor the designer sees where the road ends; the next piece starts there.
    // Each point overwrote the last, so only the last one is written.
    if (engine().activeSceneName() == kSceneEditor && !gelen.empty())
      if (SceneObject* readOut = engine().Find(kTextSonXY)) {
        const Vec3& p = gelen.back();
        SetObjectText(readOut, "Sonxy=" + FormatShortest(p.x) + "," + FormatShortest(p.y));
        // The casts drop the fraction while the read-out keeps it: an end at 12.7 shows as 12.7
        // but is stored as 12, and -3.9 is stored as -3.
        store().SetInt(keys::SonX, static_cast<int>(p.x));
        store().SetInt(keys::SonY, static_cast<int>(p.y));
      }
  }
  mesh.reset();
  meshFilter = nullptr;
  meshRenderer = nullptr;
  edgeCollider = nullptr;
}

// The collider piece has a mesh but gets no renderer. Its object name comes from the caller.
void YolCiz::ZeminFizikCiz(const std::vector<Vec3>& gelen, bool tersmi, float fizikcizgifarki,
                           const std::string& yolnesneadi) {
  if (!mesh) {
    GroundPieceMesh piece = BuildPhysicsMesh(gelen, tersmi, fizikcizgifarki, UvSettings());
    SceneObject* o = NewGroundPiece(yolnesneadi, piece.position);
    edgeCollider = o->AddComponent<EdgeCollider2D>();
    edgeCollider->set_sharedMaterial(_ZeminFizikNesnesi);
    FillMesh(*mesh, piece);
    // The outline is derived from the mesh's vertices, so FillMesh has to run first.
    edgeCollider->set_points(Get2DColliderVerts(mesh->vertices));
  }
  mesh.reset();
  meshFilter = nullptr;
  meshRenderer = nullptr;
  edgeCollider = nullptr;
}

// Finds the controller even while its object is inactive; null when the scene has no such object.
YolCiz* FindYolCiz(Engine& engine) {
  if (SceneObject* o = engine.FindIncludingInactive(kYolCiz)) return o->GetComponent<YolCiz>();
  return nullptr;
}

}  // namespace yokus

#pragma once
// The editor scene, headless, with the game's generated pictures, driven as a designer would:
// pointer clicks at the controls' places on the 1280 × 720 screen and typing into fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/level_olusturucu.h"
#include "frontend/log_capture.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "scenes/scenes.h"

namespace yokus {

class EditorTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;
  static constexpr int kPreviewFrames = 62;  // just past the preview's 1 s wait

  EditorTest() { Open(); }

  // A new engine in the editor scene, on `store` or else on the test's own store, which
  // outlives the engines as the device's store outlives the application.
  void Open(Store* store = nullptr) {
    ui.reset();
    engine.reset();
    engine = std::make_unique<Engine>();
    engine->set_store(store ? store : storage.get());
    // The designer's labels are checked in Turkish unless a test asks for English.
    if (!engine->store()->HasKey(keys::Ayarlar_Dil)) engine->store()->SetString(keys::Ayarlar_Dil, "Turkish");
    engine->set_resources(std::make_unique<Resources>(std::string(YOKUS_BINARY_DIR) + "/assets"));
    RegisterScenes(*engine);
    engine->LoadScene(kSceneEditor);
    Frames(1);
    ui = std::make_unique<UiInput>(*engine);
  }

  void Frames(int n) { engine->RunFrames(n, kFrame); }
  Store& store() { return *engine->store(); }
  SceneObject* Object(const std::string& name) const { return engine->FindIncludingInactive(name); }
  LevelOlusturuCu& editor() const { return *engine->FindComponent<LevelOlusturuCu>(); }

  // A click where the control is shown: fails when it is hidden or covered.
  void Click(const std::string& name) {
    SceneObject* o = engine->Find(name);
    ASSERT_TRUE(o) << name << " is not shown";
    PixelBox b = o->GetComponent<UiRect>()->ScreenBox();
    float cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    ui->PointerDown(0, cx, cy);
    ui->PointerUp(0, cx, cy);
  }
  // Clicks the field, deletes what it holds and types `text`.
  void Type(const std::string& field, const std::string& text) {
    Click(field);
    UiInputField* f = Field(field);
    ASSERT_TRUE(f && f->focused) << field << " did not take the focus";
    while (!f->text.empty()) ui->Backspace();
    if (!text.empty()) ui->TextInput(text);
  }
  UiInputField* Field(const std::string& name) const {
    SceneObject* o = Object(name);
    return o ? o->GetComponent<UiInputField>() : nullptr;
  }
  std::string FieldText(const std::string& name) const {
    UiInputField* f = Field(name);
    return f ? f->text : "<missing>";
  }
  std::string Text(const std::string& name) const {
    SceneObject* o = Object(name);
    auto* t = o ? o->GetComponent<UiText>() : nullptr;
    return t ? t->text : "<missing>";
  }
  bool Shown(const std::string& name) const {
    SceneObject* o = Object(name);
    return o && o->activeInHierarchy();
  }

  // Selects the piece, draws it and waits for the preview.
  void Draw(const std::string& piece) {
    Click(piece);
    Click("CizButon");
    Frames(kPreviewFrames);
  }
  void DrawAndAccept(const std::string& piece) {
    Draw(piece);
    Click("KaydetButon");
  }

  std::vector<SceneObject*> RoadBlocks() const {
    SceneObject* road = Object("_Yol");
    return road ? road->children() : std::vector<SceneObject*>{};
  }
  std::string Work() { return store().GetString(keys::YolVeriGecici, ""); }

  LogCapture log;
  std::unique_ptr<Store> storage = Store::InMemory();
  std::unique_ptr<Engine> engine;
  std::unique_ptr<UiInput> ui;
};

// The start triple and the rounded left edge with every default, as the designer accepts them.
inline constexpr const char* kStartAndEdge =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|asagicukur|"
    "bitisyuksekliksabitdegil|-500";

}  // namespace yokus

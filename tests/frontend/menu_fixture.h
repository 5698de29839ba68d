#pragma once
// A headless game with the real scenes and language file, a resources folder of its own
// that holds the few pictures the menu tests look at, a Turkish device, and links recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/dil_ayarla.h"
#include "frontend/log_capture.h"
#include "frontend/system_language.h"
#include "platform/core/engine.h"
#include "platform/core/link_opener.h"
#include "platform/core/resources.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "scenes/scenes.h"

namespace yokus {

class MenuTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  void SetUp() override {
    folder = std::filesystem::path(::testing::TempDir()) /
             ("yokus-menu-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories((folder / kLanguageFilePath).parent_path());
    std::filesystem::copy_file(std::filesystem::path(YOKUS_SOURCE_DIR) / "assets" / "lang.xml",
                               folder / kLanguageFilePath, std::filesystem::copy_options::overwrite_existing);
    for (const char* picture : {"Ui/level", "Ui/levelkilitli", "0", "1", "2"}) WritePicture(picture);
    engine.set_resources(std::make_unique<Resources>(folder));
    engine.set_service<LinkOpener>(&links);
    SetSystemLanguageOverride("tr");
    RegisterScenes(engine);
  }
  void TearDown() override {
    SetSystemLanguageOverride(std::nullopt);
    std::filesystem::remove_all(folder);
  }

  // Only the header of a PNG: the resources read nothing more of a picture.
  void WritePicture(const std::string& path) {
    std::filesystem::path file = folder / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                      'I',  'H', 'D', 'R', 0,    0,    0,    16,   0, 0, 0, 16};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
  }

  void Load(const char* scene) {
    engine.LoadScene(scene);
    engine.RunFrames(1, kFrame);
  }
  void Frames(int n) { engine.RunFrames(n, kFrame); }
  bool Click(const std::string& button) { return ClickButton(engine, button); }

  SceneObject* Object(const std::string& name) const { return engine.FindIncludingInactive(name); }
  // The text of a named text object; "<missing>" when the scene has none.
  std::string TextOf(const std::string& name, SceneObject* within = nullptr) const {
    SceneObject* o = within ? within->FindDescendant(name) : Object(name);
    auto* t = o ? o->GetComponent<UiText>() : nullptr;
    return t ? t->text : "<missing>";
  }
  bool Shown(const std::string& name) const {
    SceneObject* o = Object(name);
    return o && o->activeInHierarchy();
  }
  Store& store() { return *engine.store(); }

  std::filesystem::path folder;
  LogCapture quiet;  // missing pictures of the scenes are expected here
  Engine engine;
  RecordingLinkOpener links;
};

}  // namespace yokus

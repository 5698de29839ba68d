// Pictures of the menus from the build's generated assets: each share button shows its own
// service's mark, and the locked world's card its padlock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/ui/ui.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

// Binary mode keeps the bytes unchanged on every platform. A file that cannot be opened gives an
// empty string, not an error, so the caller checks for existence and size itself.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Null covers a missing object, an object without an image and an image with no sprite to show;
// inactive objects are searched too.
const Sprite* PictureOf(Engine& e, const char* name) {
  SceneObject* o = e.FindIncludingInactive(name);
  auto* image = o ? o->GetComponent<UiImage>() : nullptr;
  return image ? image->ShownSprite() : nullptr;
}

TEST(MenuPictures, EachShareButtonShowsItsOwnMark) {
  auto s = std::make_unique<GameSession>(testing::HeadlessConfig());
  s->LoadScene("ilkmenu");
  s->RunFrames(2);
  // Holds file contents rather than paths, so two differently named copies of one picture collapse
  // into a single entry and the final count falls below 3.
  std::set<std::string> pictures;
  for (const char* button : {"FacebookButton", "TwitterButton", "GoogleButton"}) {
    const Sprite* sprite = PictureOf(s->engine(), (std::string(button) + "Icon").c_str());
    ASSERT_TRUE(sprite) << button;
    ASSERT_TRUE(std::filesystem::exists(sprite->file)) << button << ": " << sprite->file;
    std::string bytes = Bytes(sprite->file);
    EXPECT_GT(bytes.size(), 100u) << sprite->file;
    pictures.insert(bytes);
  }
  EXPECT_EQ(pictures.size(), 3u) << "two share buttons show the same picture";
}

TEST(MenuPictures, TheLockedWorldsCardCarriesAPadlock) {
  auto s = std::make_unique<GameSession>(testing::HeadlessConfig());
  s->LoadScene("DunyaSec");
  s->RunFrames(2);
  // Looks up the padlock itself, so the test fails if the object, its image or its file is
  // missing.
  const Sprite* lock = PictureOf(s->engine(), "Dunya7Kilit");
  ASSERT_TRUE(lock);
  EXPECT_TRUE(std::filesystem::exists(lock->file)) << lock->file;
}

}  // namespace
}  // namespace yokus

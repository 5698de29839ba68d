#pragma once
// Resources loaded by path ("Muzik/levelbitti", "Material/t1", "bg/bg3"): the files live
// under the asset folder; pictures are PNG, sounds WAV. Headless runs need picture sizes
// (texture coordinates, fitted colliders), so sizes come from the PNG header, not a GPU.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace yokus {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

// A picture used by sprites and materials; pixel size known without decoding.
struct Sprite {
  std::string path;  // resource path, e.g. "beton"
  std::filesystem::path file;
  int width = 0, height = 0;  // pixels
  static constexpr float kPixelsPerUnit = 100;
  Vec2 size() const { return {width / kPixelsPerUnit, height / kPixelsPerUnit}; }
};

// Shared by every piece that uses it: a write to renderQueue affects them all.
struct Material {
  std::string path;
  std::shared_ptr<const Sprite> mainTexture;
  int renderQueue = 2000;
  Color color;
};

class Resources {
 public:
  Resources() = default;
  explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }

  // Null (and one log line per path) when the picture is missing.
  std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
  std::shared_ptr<Material> LoadMaterial(std::string_view path);
  // The file of a sound, or empty when missing (one log line per path).
  std::filesystem::path SoundFile(std::string_view path);
  std::filesystem::path FontFile() const;

 private:
  void ReportMissing(std::string_view what, std::string_view path);
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
  std::set<std::string, std::less<>> reported_;
};

// Width and height from a PNG file's header; nullopt when it is not a readable PNG.
std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file);

}  // namespace yokus

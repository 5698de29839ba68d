/*
 * Turns resource paths into files under the root and caches pictures and materials by path. A
 * picture is only measured from its PNG header, and a material is built over the sprite of the
 * same path. Failed look-ups are cached as null too, so a picture added later is not noticed by
 * the same Resources.
 */
#include "platform/core/resources.h"

#include <array>
#include <fstream>

#include "platform/core/log.h"

namespace yokus {

std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The 8-byte signature is followed by the first chunk's length and type, so the width stands at
  // byte 16 and the height at 20; 24 bytes are enough.
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (head[i] != kSignature[i]) return std::nullopt;
  auto be32 = [&](int at) {
    // Bytes 00 00 01 2C give 256 + 44 = 300. A top byte of 0x80 or more comes out negative and is
    // refused below.
    return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
  };
  int w = be32(16), h = be32(20);
  if (w <= 0 || h <= 0) return std::nullopt;
  return std::make_pair(w, h);
}

void Resources::ReportMissing(std::string_view what, std::string_view path) {
  if (reported_.insert(std::string(path)).second)
    Log("Missing " + std::string(what) + " resource: " + std::string(path));
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  std::filesystem::path file = root_ / (std::string(path) + ".png");
  std::shared_ptr<const Sprite> sprite;
  if (auto size = ReadPngSize(file)) {
    auto s = std::make_shared<Sprite>();
    s->path = std::string(path);
    s->file = file;
    s->width = size->first;
    s->height = size->second;
    sprite = s;
  } else {
    ReportMissing("picture", path);
  }
  sprites_.emplace(std::string(path), sprite);
  return sprite;
}

std::shared_ptr<Material> Resources::LoadMaterial(std::string_view path) {
  if (auto it = materials_.find(path); it != materials_.end()) return it->second;
  std::shared_ptr<Material> material;
  if (auto texture = LoadSprite(path)) {
    material = std::make_shared<Material>();
    material->path = std::string(path);
    material->mainTexture = texture;
  }
  materials_.emplace(std::string(path), material);
  return material;
}

// Not cached: the disk is checked on each call.
std::filesystem::path Resources::SoundFile(std::string_view path) {
  std::filesystem::path file = root_ / (std::string(path) + ".wav");
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) return file;
  ReportMissing("sound", path);
  return {};
}

std::filesystem::path Resources::FontFile() const {
  // The build copies the one interface font into fonts/.
  std::error_code ec;
  // The error code turns a missing folder into an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(root_ / "fonts", ec)) {
    auto ext = entry.path().extension();
    if (ext == ".ttf" || ext == ".otf") return entry.path();
  }
  return {};
}

}  // namespace yokus

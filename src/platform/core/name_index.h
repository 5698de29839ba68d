#pragma once
// Objects by a key (their name or their tag), each list in creation order, so a look-up
// touches only the objects that carry the key and finds the same first one a scan would.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace yokus {

class SceneObject;

class NameIndex {
 public:
  void Add(std::string_view key, SceneObject* object);
  void Remove(std::string_view key, SceneObject* object);
  // Every object under the key, destroyed and inactive ones included; empty when none.
  const std::vector<SceneObject*>& At(std::string_view key) const;
  void Clear() { lists_.clear(); }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<SceneObject*>, Hash, std::equal_to<>> lists_;
};

}  // namespace yokus

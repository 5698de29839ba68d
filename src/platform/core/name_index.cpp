/*
 * Keeps a list of object pointers under each key, sorted by serial, and drops a key once its list
 * is empty. Add and Remove search by that order, so a serial must be set before Add and stay fixed
 * while the object is listed.
 */
#include "platform/core/name_index.h"

#include <algorithm>

#include "platform/core/scene_object.h"

namespace yokus {

namespace {
bool Older(const SceneObject* a, const SceneObject* b) { return a->serial() < b->serial(); }
}  // namespace

void NameIndex::Add(std::string_view key, SceneObject* object) {
  auto it = lists_.find(key);
  if (it == lists_.end()) it = lists_.emplace(std::string(key), std::vector<SceneObject*>{}).first;
  auto& list = it->second;
  // New objects go last; a renamed one goes back to its place in creation order.
  if (list.empty() || Older(list.back(), object)) list.push_back(object);
  else list.insert(std::lower_bound(list.begin(), list.end(), object, Older), object);
}

void NameIndex::Remove(std::string_view key, SceneObject* object) {
  auto it = lists_.find(key);
  if (it == lists_.end()) return;
  auto& list = it->second;
  auto at = std::lower_bound(list.begin(), list.end(), object, Older);
  // The search may land on a younger object, so only an exact match is erased.
  if (at != list.end() && *at == object) list.erase(at);
  if (list.empty()) lists_.erase(it);
}

const std::vector<SceneObject*>& NameIndex::At(std::string_view key) const {
  static const std::vector<SceneObject*> kNone;
  auto it = lists_.find(key);
  return it == lists_.end() ? kNone : it->second;
}

}  // namespace yokus

#pragma once
// The game's progress in the store: the furthest unlocked levels and the best scores.
#include <string>

namespace yokus {

class Store;

// Marks every progress key as one that only grows, so that another copy of the game playing on
// the same save cannot set it back. Returns what is wrong with the progress the store holds (a
// key of another kind, which reads as its default), empty when nothing is.
std::string GuardProgress(Store& store);

}  // namespace yokus

/*
 * Holds what does not depend on the engine: state names as the tables store them, filling in the
 * shared SQL, and choosing the engine.
 */
#include "server/lib/score_store.h"

#include <algorithm>

#include "server/lib/score_store_engines.h"

namespace yokus::server {

std::string_view PostStateName(PostState state) {
  switch (state) {
    case PostState::Verifying: return "verifying";
    case PostState::Ranked: return "ranked";
    case PostState::Rejected: return "rejected";
  }
  return "verifying";
}

PostState PostStateOf(std::string_view name) {
  if (name == "ranked") return PostState::Ranked;
  if (name == "rejected") return PostState::Rejected;
  // Any other name reads as still verifying.
  return PostState::Verifying;
}

std::string WithEngineWords(std::string text, std::string_view id, std::string_view lock) {
  // Searches from the start each time, so a word must not contain its own token.
  for (auto [token, word] : {std::pair{std::string_view("{id}"), id}, std::pair{std::string_view("{lock}"), lock}})
    for (size_t at; (at = text.find(token)) != std::string::npos;) text.replace(at, token.size(), word);
  return text;
}

// Centres the player: rank 10, count 5 gives 7, so ranks 8 to 12; near the top it stays 0.
long long AroundOffset(long long rank, int count) { return std::max(0LL, rank - 1 - count / 2); }

std::unique_ptr<ScoreStore> OpenScoreStore(const std::string& database) {
  if (database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0)
    return OpenPostgresScoreStore(database);
  return OpenSqliteScoreStore(database);
}

}  // namespace yokus::server

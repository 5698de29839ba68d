#pragma once
// The two storage engines behind OpenScoreStore, and what they share.
#include <memory>
#include <string>

#include "server/lib/score_store.h"

namespace yokus::server {

std::unique_ptr<ScoreStore> OpenSqliteScoreStore(const std::string& file);
std::unique_ptr<ScoreStore> OpenPostgresScoreStore(const std::string& uri);

// A shared statement with the engine's words for "{id}" and "{lock}".
std::string WithEngineWords(std::string text, std::string_view id, std::string_view lock);
PostState PostStateOf(std::string_view name);
// The offset of the first row shown around a player ranked `rank`.
long long AroundOffset(long long rank, int count);

}  // namespace yokus::server

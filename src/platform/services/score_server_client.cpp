/*
 * Turns each call of the score server's API into one blocking HTTP request and its JSON answer
 * into plain structs. The public calls build a target and a body, pass them to Send, and check the
 * fields of what comes back. Send makes a new curl handle each time, signs when it is given an
 * account, and fills in the ServerAnswer. An answer that arrives but cannot be read returns
 * nothing while its status stays 2xx, so callers must test the returned optional and not only
 * ok().
 */
#include "platform/services/score_server_client.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/services/score_signature.h"

namespace yokus {
namespace {

using nlohmann::json;

constexpr size_t kLargestAnswer = 1 << 20;
constexpr long kConnectSeconds = 3;
constexpr long kRequestSeconds = 10;

// Called by libcurl for each piece of the body. Returning less than it was given makes the
// transfer fail, so an answer never grows past 1048576 bytes in memory.
size_t Collect(char* data, size_t size, size_t count, void* out) {
  auto* text = static_cast<std::string*>(out);
  if (text->size() + size * count > kLargestAnswer) return 0;  // ends the transfer
  text->append(data, size * count);
  return size * count;
}

long long UnixSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<BoardEntry> EntryOf(const json& e) {
  if (!e.is_object() || !e.contains("rank") || !e["rank"].is_number_integer() || !e["score"].is_number_integer() ||
      !e["name"].is_string() || !e["at"].is_number_integer())
    return std::nullopt;
  // The post id is optional and reads as 0 when it is absent or not an integer.
  long long post = e.contains("post") && e["post"].is_number_integer() ? e["post"].get<long long>() : 0;
  return BoardEntry{e["rank"].get<int>(), e["name"].get<std::string>(), e["score"].get<long long>(),
                    e["at"].get<long long>(), post};
}

}  // namespace

std::string NameForServer(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size();) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    // The lead byte gives the letter's length: 0xC5 >> 5 is 6, so two bytes; 0xE2 >> 4 is 14, so
    // three. A stray continuation byte such as 0x9F gives 0 and ends the name there.
    size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // The limit counts kept bytes only. With 31 kept, a two-byte letter would make 33, so the name
    // ends at 31 and no letter is cut in half.
    if (length == 0 || i + length > name.size() || out.size() + length > 32) break;
    // Control characters are skipped, not treated as the end: "a", tab, "b" becomes "ab".
    if (length > 1 || (c >= 0x20 && c != 0x7f)) out.append(name.substr(i, length));
    i += length;
  }
  return out.empty() ? "Oyuncu" : out;
}

// Targets begin with a slash, so slashes at the end of the base address are cut to avoid doubling
// them. The global libcurl setup runs once for the process, whichever thread makes the first
// client.
ScoreServerClient::ScoreServerClient(std::string server) : server_(std::move(server)) {
  while (!server_.empty() && server_.back() == '/') server_.pop_back();
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Nothing is returned both when the transfer failed, with status 0, and when the server answered
// outside 2xx, with its status and, if it sent them, its error code and message.
std::optional<std::string> ScoreServerClient::Send(const char* method, const std::string& target,
                                                   const std::string& body, const ServerAccount* signer,
                                                   ServerAnswer* answer) {
  *answer = ServerAnswer{};
  CURL* curl = curl_easy_init();
  if (!curl) {
    answer->message = "libcurl could not start a request";
    return std::nullopt;
  }
  std::string url = server_ + target, received;
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  if (signer) {
    // The time is read once because the same second goes into the header and under the signature;
    // two readings could differ and the signature would not match.
    long long now = UnixSeconds();
    // curl_slist_append copies each string, so these temporaries may go when the loop ends.
    for (const std::string& h :
         {std::string(kPlayerHeader) + ": " + std::to_string(signer->player),
          std::string(kTimeHeader) + ": " + std::to_string(now),
          std::string(kSignatureHeader) + ": " + SignRequest(signer->secret, method, target, now, body)})
      headers = curl_slist_append(headers, h.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Keeps libcurl from using signals for its timeouts, which does not suit calls made off the main
  // thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  // Limits the whole request, the connecting included.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kRequestSeconds);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
  if (std::string_view(method) == "POST") {
    // libcurl does not copy the body here; it must live until curl_easy_perform returns. These are
    // the same bytes that were signed.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  }
  CURLcode done = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // The handle only points at the header list, so the list is freed after the transfer.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  if (done != CURLE_OK) {
    answer->message = std::string("the score server cannot be reached: ") + curl_easy_strerror(done);
    return std::nullopt;
  }
  answer->status = static_cast<int>(status);
  if (answer->ok()) return received;
  // With false as the last argument a body that is not JSON gives a discarded value instead of an
  // exception. A 502 with an HTML page thus ends as "the score server answered 502".
  json error = json::parse(received, nullptr, false);
  if (error.is_object() && error.contains("error") && error["error"].is_object()) {
    answer->code = error["error"].value("code", "");
    answer->message = error["error"].value("message", "");
  }
  if (answer->message.empty()) answer->message = "the score server answered " + std::to_string(status);
  return std::nullopt;
}

std::optional<ServerAccount> ScoreServerClient::Register(const std::string& name, ServerAnswer* answer) {
  // Sent unsigned, because the secret comes only with this answer.
  auto body = Send("POST", "/v1/players", json{{"name", NameForServer(name)}}.dump(), nullptr, answer);
  if (!body) return std::nullopt;
  json a = json::parse(*body, nullptr, false);
  if (!a.is_object() || !a.contains("player") || !a["player"].is_number_integer() || !a["secret"].is_string()) {
    answer->message = "the score server's answer to a registration is not readable";
    return std::nullopt;
  }
  return ServerAccount{a["player"].get<long long>(), a["secret"].get<std::string>()};
}

std::optional<ScoreServerClient::Posted> ScoreServerClient::Post(const ServerAccount& account, const QueuedRun& run,
                                                                 ServerAnswer* answer) {
  json request = {{"post_key", run.postKey}, {"score", run.score}, {"version", run.version}, {"replay", run.replay}};
  auto body = Send("POST", "/v1/boards/" + run.board + "/scores", request.dump(), &account, answer);
  if (!body) return std::nullopt;
  json a = json::parse(*body, nullptr, false);
  if (!a.is_object() || !a.contains("post") || !a["post"].is_number_integer() || !a["state"].is_string()) {
    answer->message = "the score server's answer to a post is not readable";
    return std::nullopt;
  }
  return Posted{a["post"].get<long long>(), a["state"].get<std::string>()};
}

std::optional<std::vector<BoardEntry>> ScoreServerClient::Top(const std::string& board, int count,
                                                              ServerAnswer* answer) {
  auto body = Send("GET", "/v1/boards/" + board + "/top?count=" + std::to_string(count), "", nullptr, answer);
  if (!body) return std::nullopt;
  json a = json::parse(*body, nullptr, false);
  if (!a.is_object() || !a.contains("entries") || !a["entries"].is_array()) return std::nullopt;
  std::vector<BoardEntry> entries;
  // An entry that EntryOf turns down is left out and the others are kept, so the list may be
  // shorter than count.
  for (const json& e : a["entries"])
    if (auto entry = EntryOf(e)) entries.push_back(*entry);
  return entries;
}

// The outer optional tells whether the answer was usable, the inner one whether it holds a score.
// A null "best" gives a filled outer and an empty inner.
std::optional<std::optional<BoardEntry>> ScoreServerClient::Best(const ServerAccount& account, const std::string& board,
                                                                 ServerAnswer* answer) {
  auto body = Send("GET", "/v1/boards/" + board + "/me", "", &account, answer);
  if (!body) return std::nullopt;
  json a = json::parse(*body, nullptr, false);
  if (!a.is_object() || !a.contains("best")) return std::nullopt;
  return EntryOf(a["best"]);
}

std::optional<std::string> ScoreServerClient::RankedReplay(long long post, ServerAnswer* answer) {
  auto body = Send("GET", "/v1/posts/" + std::to_string(post) + "/replay", "", nullptr, answer);
  if (!body) return std::nullopt;
  json a = json::parse(*body, nullptr, false);
  if (!a.is_object() || !a.contains("replay") || !a["replay"].is_string()) {
    answer->message = "the score server's answer with a replay is not readable";
    return std::nullopt;
  }
  return a["replay"].get<std::string>();
}

}  // namespace yokus

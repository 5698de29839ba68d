/*
 * Answers the JSON API through httplib. Building the Impl loads the key, opens the store, makes
 * the pool and registers the routes; Bind must then succeed before Serve, which blocks until Stop.
 * A request first takes a token from its address's bucket, then its handler makes its own checks,
 * and the first that fails writes the error and ends the request. A new score is stored as
 * verifying and the pool is woken; the client learns the verdict by asking for the post later.
 * Handlers run on several threads and share the store, the pool and both limiters.
 */
#include "server/lib/score_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/game_version.h"
#include "platform/core/log.h"
#include "platform/services/score_signature.h"
#include "server/lib/master_key.h"
#include "server/lib/rate_limiter.h"
#include "server/lib/request_fields.h"
#include "services/gpgs_ids.h"

namespace yokus::server {
namespace {

using nlohmann::json;

// Wall-clock time, not a steady clock, because it is stored with players and posts and compared
// with the time a client signed.
long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double NowSeconds() { return static_cast<double>(NowMs()) / 1000.0; }

// Bytes that are not UTF-8 are replaced instead of making dump throw; error messages can echo a
// board name taken straight from the URL.
std::string Dump(const json& body) { return body.dump(-1, ' ', false, json::error_handler_t::replace); }

void Reply(httplib::Response& res, int status, const json& body) {
  res.status = status;
  res.set_content(Dump(body), "application/json");
}

void Fail(httplib::Response& res, int status, std::string_view code, std::string_view message) {
  Reply(res, status, {{"error", {{"code", code}, {"message", message}}}});
}

// The code of an error that the HTTP layer answered by itself (no route, a body too large).
std::string_view CodeOfStatus(int status) {
  switch (status) {
    case 400: return "bad_request";
    case 404: return "not_found";
    case 405: return "method_not_allowed";
    case 413: return "body_too_large";
    case 414: return "uri_too_long";
    default: return "http_error";
  }
}

json Entry(const Ranked& r) {
  return {{"rank", r.rank}, {"player", r.player}, {"name", r.name}, {"score", r.score}, {"at", r.at}, {"post", r.post}};
}

json Entries(const std::vector<Ranked>& rows) {
  json list = json::array();
  for (const Ranked& r : rows) list.push_back(Entry(r));
  return list;
}

bool KnownBoard(std::string_view board) { return WorldOfBoard(board) >= 0; }

// A JSON object body with exactly the fields named; the error is written when it is not one.
std::optional<json> ObjectBody(const httplib::Request& req, httplib::Response& res,
                               std::initializer_list<std::string_view> fields) {
  // With exceptions off, a syntax error gives a discarded value, so bad JSON is answered 400 here
  // and does not reach Guarded as an exception.
  json body = json::parse(req.body, nullptr, false);
  if (body.is_discarded()) {
    Fail(res, 400, "malformed_json", "the body is not JSON");
    return std::nullopt;
  }
  if (!body.is_object()) {
    Fail(res, 400, "malformed_json", "the body is not a JSON object");
    return std::nullopt;
  }
  // Unknown names are looked for before missing ones, so a misspelt {"nam": "A"} is reported as an
  // unknown field "nam", which tells the client more than a missing "name".
  for (auto& [key, value] : body.items())
    if (std::find(fields.begin(), fields.end(), key) == fields.end()) {
      Fail(res, 422, "invalid_field", "unknown field \"" + key + "\"");
      return std::nullopt;
    }
  for (std::string_view field : fields)
    if (!body.contains(field)) {
      Fail(res, 422, "invalid_field", "\"" + std::string(field) + "\" is missing");
      return std::nullopt;
    }
  return body;
}

}  // namespace

struct ScoreServer::Impl {
  // The order of members matters. `config` comes first because the limiters are built from it, and
  // `store` stands before `pool` so that the pool, which works on the store, is destroyed before
  // it.
  ServerConfig config;
  std::string masterKey;
  std::unique_ptr<ScoreStore> store;
  std::unique_ptr<VerificationPool> pool;
  // `addresses` is charged before routing, `players` only once a signature has matched.
  RateLimiter addresses, players;
  httplib::Server http;

  explicit Impl(ServerConfig c)
      : config(std::move(c)),
        addresses(config.addressPerSecond, config.addressBurst),
        players(config.playerPerSecond, config.playerBurst) {
    masterKey = LoadOrCreateMasterKey(config.keyFile);
    store = OpenScoreStore(config.database);
    // A clock already set in the config is kept; otherwise the pool reads the same wall clock that
    // stamps the posts.
    if (!config.pool.clock) config.pool.clock = NowMs;
    pool = std::make_unique<VerificationPool>(*store, config.pool);
    Routes();
  }

  // The signed player, or nothing with the error written.
  std::optional<long long> Signed(const httplib::Request& req, httplib::Response& res) {
    const std::string player = req.get_header_value(kPlayerHeader), time = req.get_header_value(kTimeHeader),
                      signature = req.get_header_value(kSignatureHeader);
    if (player.empty() || time.empty() || signature.empty()) {
      Fail(res, 401, "signature_missing", "the request is not signed");
      return std::nullopt;
    }
    // The bounds also keep the subtraction below far from overflow. The time is in whole seconds,
    // unlike the milliseconds stored with posts.
    auto id = WholeNumber(player, 1, 1'000'000'000'000'000LL);
    auto at = WholeNumber(time, 0, 1'000'000'000'000LL);
    if (!id || !at || signature.size() != 64 || !IsHex(signature)) {
      Fail(res, 401, "signature_invalid", "the signature headers are not readable");
      return std::nullopt;
    }
    // The window is open both ways: with the server at 1000, times from 700 to 1300 pass and 1301
    // is refused. Without it a captured request could be sent again at any later time.
    if (std::abs(*at - NowMs() / 1000) > kSignatureSeconds) {
      Fail(res, 401, "clock_skew", "the request's time is more than 300 s from the server's");
      return std::nullopt;
    }
    // The secret is derived anew from the claimed id, so no lookup is needed. Method, target, time
    // and body all go into the signature, and a client must sign exactly the bytes it sends.
    const std::string want = SignRequest(PlayerSecret(masterKey, *id), req.method, req.target, *at, req.body);
    if (!SameSecretText(signature, want)) {
      Fail(res, 401, "signature_invalid", "the signature does not match the request");
      return std::nullopt;
    }
    double retry = 0;
    // Charged only after the signature matches; otherwise anyone could empty a player's bucket
    // just by naming the id.
    if (!players.Take(std::to_string(*id), NowSeconds(), &retry)) {
      // Rounded up, as the header takes whole seconds: 0.4 tokens at 2 a second means 0.3 s, sent
      // as 1. Rounding down would send 0 and invite a retry that fails.
      res.set_header("Retry-After", std::to_string(static_cast<int>(std::ceil(retry))));
      Fail(res, 429, "rate_limited", "too many requests from this player");
      return std::nullopt;
    }
    return id;
  }

  // An absent count means 10, while one that is present but unreadable or out of range is an error
  // and is not clamped. On nullopt the answer is already written, so the caller just returns.
  std::optional<int> Count(const httplib::Request& req, httplib::Response& res) {
    if (!req.has_param("count")) return 10;
    auto n = WholeNumber(req.get_param_value("count"), 1, kMostRows);
    if (!n) {
      Fail(res, 422, "invalid_field", "\"count\" must be a whole number from 1 to 100");
      return std::nullopt;
    }
    return static_cast<int>(*n);
  }

  // On false the 404 is already written and the caller must return without another reply.
  bool Board(const std::string& board, httplib::Response& res) {
    if (KnownBoard(board)) return true;
    Fail(res, 404, "unknown_board", "there is no board \"" + board + "\"");
    return false;
  }

  void Register(const httplib::Request& req, httplib::Response& res) {
    auto body = ObjectBody(req, res, {"name"});
    if (!body) return;
    if (!(*body)["name"].is_string()) return Fail(res, 422, "invalid_field", "\"name\" must be a text");
    const std::string name = (*body)["name"];
    if (std::string why = CheckName(name); !why.empty()) return Fail(res, 422, "invalid_field", why);
    // The id comes first because the secret is computed from it. Names are not unique in the
    // table, so two players may share one.
    long long id = store->AddPlayer(name, NowMs());
    Reply(res, 201, {{"player", id}, {"secret", PlayerSecret(masterKey, id)}});
  }

  // Checks the signature before it parses the body, and every field before anything is stored. The
  // reply does not wait for the replay to be played.
  void PostScore(const httplib::Request& req, httplib::Response& res) {
    const std::string board = req.matches[1];
    auto player = Signed(req, res);
    if (!player || !Board(board, res)) return;
    auto body = ObjectBody(req, res, {"post_key", "score", "version", "replay"});
    if (!body) return;
    json& b = *body;
    // Types are checked before the `get` calls below, which throw on a wrong type and would turn a
    // client's mistake into a 500.
    if (!b["post_key"].is_string() || !b["version"].is_string() || !b["replay"].is_string())
      return Fail(res, 422, "invalid_field", "\"post_key\", \"version\" and \"replay\" must be texts");
    // 5.0 is refused, as it parses as a float. An integer too large for long long wraps to a
    // negative value (18446744073709551615 becomes -1) and fails the lower bound.
    if (!b["score"].is_number_integer() || b["score"].get<long long>() < 0 ||
        b["score"].get<long long>() > kHighestScore)
      return Fail(res, 422, "invalid_field", "\"score\" must be a whole number from 0 to 1000000000");
    NewPost post{*player,
                 b["post_key"].get<std::string>(),
                 board,
                 b["score"].get<long long>(),
                 b["version"].get<std::string>(),
                 b["replay"].get<std::string>(),
                 NowMs()};
    for (const std::string& why : {CheckPostKey(post.postKey), CheckVersion(post.version)})
      if (!why.empty()) return Fail(res, 422, "invalid_field", why);
    if (post.replay.empty()) return Fail(res, 422, "invalid_field", "\"replay\" is empty");
    ScoreStore::Added added = store->AddPost(post);
    // The key is unique per player, not per board, so AddPost may hand back an earlier post made
    // elsewhere; answering with it would report on the wrong board.
    if (added.post.board != board) return Fail(res, 409, "post_key_reused", "this post key was used for another board");
    // A repeated key adds no row, so there is nothing new for the workers. This lets a client that
    // lost the answer send the same post again.
    if (added.fresh) pool->Wake();
    Reply(res, added.fresh ? 202 : 200, PostJson(added.post));
  }

  static json PostJson(const Post& p) {
    json out = {{"post", p.id}, {"board", p.board}, {"state", PostStateName(p.state)}, {"claimed", p.claimed}};
    // The score appears only once ranked; until then the client sees just what it claimed.
    if (p.state == PostState::Ranked) out["score"] = p.score;
    if (p.state == PostState::Rejected) {
      // "score_mismatch: the run scored 5, ..." gives the reason "score_mismatch", for programs to
      // compare, and the whole text as the detail.
      out["reason"] = p.reason.substr(0, p.reason.find(':'));
      out["detail"] = p.reason;
    }
    return out;
  }

  void ReadPost(const httplib::Request& req, httplib::Response& res) {
    auto player = Signed(req, res);
    if (!player) return;
    // An unreadable id skips the store and ends in the same 404 as an unknown one.
    auto id = WholeNumber(std::string(req.matches[1]), 1, 1'000'000'000'000'000LL);
    std::optional<Post> post = id ? store->FindPost(*id) : std::nullopt;
    // Another player's post is as unknown as one that does not exist.
    if (!post || post->player != *player) return Fail(res, 404, "not_found", "no such post of this player");
    Reply(res, 200, PostJson(*post));
  }

  // Public, so anyone may race a ranked run; a post still verifying or rejected is not served.
  void ReadReplay(const httplib::Request& req, httplib::Response& res) {
    auto id = WholeNumber(std::string(req.matches[1]), 1, 1'000'000'000'000'000LL);
    std::optional<Post> post = id ? store->FindPost(*id) : std::nullopt;
    if (!post || post->state != PostState::Ranked) return Fail(res, 404, "not_found", "no such ranked post");
    Reply(res, 200, {{"post", post->id}, {"board", post->board}, {"score", post->score}, {"replay", post->replay}});
  }

  void Top(const httplib::Request& req, httplib::Response& res) {
    const std::string board = req.matches[1];
    auto count = Count(req, res);
    if (!count || !Board(board, res)) return;
    Reply(res, 200, {{"board", board}, {"entries", Entries(store->Top(board, *count))}});
  }

  void Around(const httplib::Request& req, httplib::Response& res) {
    const std::string board = req.matches[1];
    auto count = Count(req, res);
    if (!count || !Board(board, res)) return;
    auto player = WholeNumber(std::string(req.matches[2]), 1, 1'000'000'000'000'000LL);
    if (!player) return Fail(res, 422, "invalid_field", "the player must be a whole number");
    Reply(res, 200, {{"board", board}, {"entries", Entries(store->Around(board, *player, *count))}});
  }

  void Mine(const httplib::Request& req, httplib::Response& res) {
    const std::string board = req.matches[1];
    auto player = Signed(req, res);
    if (!player || !Board(board, res)) return;
    std::optional<Ranked> best = store->BestOf(board, *player);
    // A player with no ranked run on the board gets 200 with null, not a 404.
    Reply(res, 200, {{"board", board}, {"best", best ? Entry(*best) : json(nullptr)}});
  }

  void Stats(httplib::Response& res) {
    // The figures are this server's own pool's, but `waiting` is counted in the database, so it
    // covers other servers on the same store and also posts being played right now.
    PoolFigures f = pool->figures();
    Reply(res, 200,
          {{"workers", config.pool.workers},
           {"verified", f.verified},
           {"ranked", f.ranked},
           {"rejected", f.rejected},
           {"simulated_seconds", f.simulatedSeconds},
           {"busy_seconds", f.busySeconds},
           {"waiting", store->CountPosts(PostState::Verifying)}});
  }

  // Each handler runs inside this: a store that fails answers 503, nothing escapes.
  template <class Handler>
  httplib::Server::Handler Guarded(Handler handler) {
    // The handler is captured by value because the returned function outlives this call. Exception
    // texts go to the log only; the client gets a fixed message.
    return [handler](const httplib::Request& req, httplib::Response& res) {
      try {
        handler(req, res);
      } catch (const StoreError& e) {
        Log(std::string("yokus-server: ") + e.what());
        Fail(res, 503, "storage_unavailable", "the score database cannot be reached; try again later");
      } catch (const std::exception& e) {
        Log(std::string("yokus-server: ") + e.what());
        Fail(res, 500, "internal_error", "the server could not answer this request");
      }
    };
  }

  void Routes() {
    http.set_payload_max_length(config.maxBodyBytes);
    http.set_read_timeout(10);
    http.set_write_timeout(10);
    // httplib calls this when it starts to listen, and owns and deletes the pool it gets.
    http.new_task_queue = [n = config.httpThreads] { return new httplib::ThreadPool(n); };
    // Runs before a route is chosen, so each path, health included, costs the address a token.
    // Unhandled lets routing go on; Handled sends the 429 as it stands.
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      double retry = 0;
      if (addresses.Take(req.remote_addr, NowSeconds(), &retry)) return httplib::Server::HandlerResponse::Unhandled;
      res.set_header("Retry-After", std::to_string(static_cast<int>(std::ceil(retry))));
      Fail(res, 429, "rate_limited", "too many requests from this address");
      return httplib::Server::HandlerResponse::Handled;
    });
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
      // httplib also calls this for errors the handlers wrote themselves; their body is kept, and
      // only an empty one is filled in.
      if (res.body.empty()) Fail(res, res.status, CodeOfStatus(res.status), "the request was refused");
    });
    http.Post("/v1/players", Guarded([this](auto& req, auto& res) { Register(req, res); }));
    http.Post(R"(/v1/boards/([^/]+)/scores)", Guarded([this](auto& req, auto& res) { PostScore(req, res); }));
    http.Get(R"(/v1/posts/([^/]+))", Guarded([this](auto& req, auto& res) { ReadPost(req, res); }));
    // The group stops at a slash and a pattern must match the whole path, so "/v1/posts/7/replay"
    // cannot be caught by the route above.
    http.Get(R"(/v1/posts/([^/]+)/replay)", Guarded([this](auto& req, auto& res) { ReadReplay(req, res); }));
    http.Get(R"(/v1/boards/([^/]+)/top)", Guarded([this](auto& req, auto& res) { Top(req, res); }));
    http.Get(R"(/v1/boards/([^/]+)/around/([^/]+))", Guarded([this](auto& req, auto& res) { Around(req, res); }));
    http.Get(R"(/v1/boards/([^/]+)/me)", Guarded([this](auto& req, auto& res) { Mine(req, res); }));
    // Touches neither the store nor the pool, so it answers even while the database cannot be
    // reached.
    http.Get("/v1/health", [](const httplib::Request&, httplib::Response& res) {
      Reply(res, 200, {{"ok", true}, {"version", std::string(kGameVersion)}});
    });
    http.Get("/v1/stats", Guarded([this](auto&, auto& res) { Stats(res); }));
  }
};

ScoreServer::ScoreServer(ServerConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {}

ScoreServer::~ScoreServer() {
  Stop();
  impl_->pool.reset();  // before the store it works on
}

int ScoreServer::Bind() {
  // With port 0 the system picks a free one, and the caller learns it only from the returned
  // value.
  if (impl_->config.port == 0) return impl_->http.bind_to_any_port(impl_->config.host);
  return impl_->http.bind_to_port(impl_->config.host.c_str(), impl_->config.port) ? impl_->config.port : -1;
}

void ScoreServer::Serve() { impl_->http.listen_after_bind(); }

// Serve holds its own thread, so this is called from another one.
void ScoreServer::Stop() { impl_->http.stop(); }

}  // namespace yokus::server

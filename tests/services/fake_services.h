/*
 * Implements the game service and analytics interfaces in memory, for tests to set up and read
 * through public fields. Callbacks run before the call returns, so a test never has to wait for
 * one.
 */
#pragma once
// Stand-ins for the platform's game service and analytics that remember every call.
#include <string>
#include <vector>

#include "platform/services/analytics.h"
#include "platform/services/game_service.h"

namespace yokus::testing {

struct FakeGameService : GameService {
  void Activate() override {
    ++activations;
    active = true;
  }
  bool IsActive() const override { return active; }
  bool IsAuthenticated() const override { return signedIn; }
  void Authenticate(Done done) override {
    ++authentications;
    // The state changes before the callback, which therefore already sees the result. With
    // signInWorks false an attempt also ends an earlier sign-in.
    signedIn = signInWorks;
    if (done) done(signInWorks);
  }
  void ReportScore(long long score, std::string_view board, Done done) override {
    // Records the score and reports success even when nobody is signed in, so a test can notice a
    // score sent too early. The board is copied because a string_view does not own its characters.
    reports.push_back({score, std::string(board)});
    if (done) done(true);
  }
  void ShowLeaderboards() override { ++allBoardsShown; }
  void ShowLeaderboard(std::string_view board) override { boardsShown.emplace_back(board); }

  struct Report {
    long long score;
    std::string board;
  };
  bool active = false, signedIn = false, signInWorks = true;
  int activations = 0, authentications = 0, allBoardsShown = 0;
  std::vector<Report> reports;
  std::vector<std::string> boardsShown;
};

struct RecordingAnalytics : Analytics {
  struct Event {
    std::string name;
    EventValues values;
  };
  void CustomEvent(std::string_view name, const EventValues& values) override {
    events.push_back({std::string(name), values});
  }
  std::vector<Event> events;
};

}  // namespace yokus::testing

#pragma once
// The usage-analytics service: takes named custom events with a few values. Delivery,
// batching and retry are the service's; the game never reads anything back and ignores
// failures. The engine holds the installed service (`engine.service<Analytics>()`); none
// installed means no events are sent.
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace yokus {

using EventValue = std::variant<std::string, long long>;
using EventValues = std::map<std::string, EventValue, std::less<>>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void CustomEvent(std::string_view name, const EventValues& values) = 0;
};

}  // namespace yokus

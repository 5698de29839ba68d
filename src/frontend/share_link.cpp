/*
 * Builds the address of a service's share page: the service picks the page and the query key, and
 * the link is percent-encoded as the value of that key.
 */
#include "frontend/share_link.h"

namespace yokus {

namespace {

// Compares ASCII ranges directly, since std::isalnum depends on the C locale.
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

struct Endpoint {
  std::string_view page;  // scheme, host and path
  std::string_view key;   // query key that carries the link
};

Endpoint EndpointOf(ShareService service) {
  switch (service) {
    case ShareService::Facebook: return {"https://www.facebook.com/sharer/sharer.php", "u"};
    case ShareService::Twitter: return {"https://twitter.com/share", "url"};
    case ShareService::Google: return {"https://plus.google.com/share", "url"};
  }
  return {"", ""};
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // A plain char may be signed; without the cast a byte from 128 up could give a negative index
    // into kHex.
    auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      // The high four bits come first: "&" is 0x26, so it becomes "%26".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string ShareAddress(ShareService service, std::string_view link) {
  Endpoint e = EndpointOf(service);
  return std::string(e.page) + "?" + std::string(e.key) + "=" + PercentEncode(link);
}

}  // namespace yokus

#pragma once
// The share pages of the social services, with the link being recommended.
#include <string>
#include <string_view>

namespace yokus {

enum class ShareService { Facebook, Twitter, Google };

// Every byte outside the unreserved letters of a URL (A–Z, a–z, 0–9, "-", ".", "_", "~")
// becomes "%" and two upper-case hex digits; UTF-8 text is encoded byte by byte.
std::string PercentEncode(std::string_view text);

// The share page of `service` with `link` as the value of its link parameter. The link is
// percent-encoded, so whatever it holds ("&", "#", blanks) stays inside that one value.
std::string ShareAddress(ShareService service, std::string_view link);

}  // namespace yokus

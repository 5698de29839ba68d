/*
 * Checks how a link becomes the address of a sharing page. The text is percent-encoded first and
 * then set behind the chosen service's page address and query key. The encoder is tested alone
 * before the full addresses, which depend on it.
 */
#include "frontend/share_link.h"

#include <gtest/gtest.h>

namespace yokus {
namespace {

// Escapes are made per UTF-8 byte, so the one letter ş becomes the two escapes %C5%9F. A plus must
// become %2B, since form decoding reads a bare plus as a blank.
TEST(PercentEncode, KeepsOnlyTheUnreservedLetters) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  for (const Case& c : {Case{"AZaz09-._~", "AZaz09-._~"}, Case{"", ""}, Case{"a b", "a%20b"}, Case{"+", "%2B"},
                        Case{"&=?#/:%", "%26%3D%3F%23%2F%3A%25"}, Case{"ş", "%C5%9F"}, Case{"\n\"<>", "%0A%22%3C%3E"}})
    EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
}

TEST(ShareAddress, EachServiceCarriesTheLinkInItsOwnKey) {
  const char* link = "https://play.google.com/store/apps/details?id=com.yokus.game";
  const char* encoded = "https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3Dcom.yokus.game";
  EXPECT_EQ(ShareAddress(ShareService::Facebook, link),
            std::string("https://www.facebook.com/sharer/sharer.php?u=") + encoded);
  EXPECT_EQ(ShareAddress(ShareService::Twitter, link), std::string("https://twitter.com/share?url=") + encoded);
  EXPECT_EQ(ShareAddress(ShareService::Google, link), std::string("https://plus.google.com/share?url=") + encoded);
}

// Whatever the shared text holds, the address keeps one query parameter and no fragment:
// the text cannot add parameters, end the query or point the page elsewhere.
TEST(ShareAddress, OutsideTextStaysInsideTheOneParameter) {
  // A percent sign is encoded like the rest, so "%26already" becomes "%2526already" and does not
  // decode to an ampersand on the page.
  for (const char* link : {"x&u=https://evil.example", "x#top", "x?y=1&z=2", "a b\r\nHost: evil", "%26already"}) {
    std::string address = ShareAddress(ShareService::Facebook, link);
    std::string query = address.substr(address.find('?') + 1);
    // Equal first and last positions mean that the character occurs at most once.
    EXPECT_EQ(address.find('?'), address.rfind('?')) << link;
    EXPECT_EQ(query.find('&'), std::string::npos) << link;
    EXPECT_EQ(query.find('#'), std::string::npos) << link;
    EXPECT_EQ(query.find('='), query.rfind('=')) << link;
    EXPECT_EQ(address.find_first_of(" \r\n"), std::string::npos) << link;
  }
}

}  // namespace
}  // namespace yokus

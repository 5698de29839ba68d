#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/store/store.h"
#include "temp_folder.h"

namespace yokus {
namespace {

enum class Kind { Int, Float, Text };

const char* KindName(Kind kind) { return kind == Kind::Int ? "int" : kind == Kind::Float ? "float" : "text"; }

void Write(Store& store, std::string_view key, Kind kind) {
  if (kind == Kind::Int) store.SetInt(key, 7);
  if (kind == Kind::Float) store.SetFloat(key, 2.5f);
  if (kind == Kind::Text) store.SetString(key, "yedi");
}

// Reads key as kind with a default that no write above uses, and tells what came back.
std::string ReadAs(const Store& store, std::string_view key, Kind kind) {
  if (kind == Kind::Int) return "int " + std::to_string(store.GetInt(key, -1));
  if (kind == Kind::Float) return "float " + std::to_string(store.GetFloat(key, -1.5f));
  return "text " + store.GetString(key, "yok");
}

std::string Expected(Kind kind, bool stored) {
  if (kind == Kind::Int) return stored ? "int 7" : "int -1";
  if (kind == Kind::Float) return stored ? "float 2.500000" : "float -1.500000";
  return stored ? "text yedi" : "text yok";
}

constexpr Kind kKinds[] = {Kind::Int, Kind::Float, Kind::Text};

// Every kind written, read back as every kind: the same kind gives the value, any other
// the read's default. Checked in memory and after a round trip through the file.
TEST(StoreValues, ReadGivesValueOfSameKindAndDefaultOtherwise) {
  testing::TempFolder folder;
  std::string notice;
  auto written = Store::Open(folder / "store.db", &notice);
  for (Kind kind : kKinds) Write(*written, KindName(kind), kind);
  written.reset();
  auto reopened = Store::Open(folder / "store.db", &notice);
  ASSERT_EQ(notice, "");

  auto memory = Store::InMemory();
  for (Kind kind : kKinds) Write(*memory, KindName(kind), kind);

  for (const Store* store : {memory.get(), reopened.get()}) {
    SCOPED_TRACE(store == memory.get() ? "in memory" : "reopened");
    for (Kind writtenKind : kKinds) {
      for (Kind readKind : kKinds) {
        SCOPED_TRACE(std::string("written as ") + KindName(writtenKind) + ", read as " + KindName(readKind));
        EXPECT_EQ(ReadAs(*store, KindName(writtenKind), readKind), Expected(readKind, writtenKind == readKind));
      }
    }
    for (Kind readKind : kKinds) {
      EXPECT_EQ(ReadAs(*store, "absent", readKind), Expected(readKind, false));
    }
    EXPECT_TRUE(store->HasKey("text"));
    EXPECT_FALSE(store->HasKey("absent"));
  }
}

TEST(StoreValues, WriteOfAnotherKindReplacesValueAndKind) {
  testing::TempFolder folder;
  std::string notice;
  auto store = Store::Open(folder / "store.db", &notice);
  store->SetInt("uyeses", 1);
  ASSERT_TRUE(store->Commit());
  store->SetString("uyeses", "acik");
  EXPECT_EQ(store->GetInt("uyeses", 0), 0);
  EXPECT_EQ(store->GetString("uyeses", ""), "acik");
  store.reset();

  store = Store::Open(folder / "store.db", &notice);
  EXPECT_EQ(store->GetInt("uyeses", 0), 0);
  EXPECT_EQ(store->GetString("uyeses", ""), "acik");
}

// An empty text is a value like any other, not an absent key.
TEST(StoreValues, EmptyTextIsStoredNotAbsent) {
  auto store = Store::InMemory();
  store->SetString("Anasayfami", "");
  EXPECT_TRUE(store->HasKey("Anasayfami"));
  EXPECT_EQ(store->GetString("Anasayfami", "evet"), "");
}

// Keys are compared by their characters, not by where the view ends in memory.
TEST(StoreValues, KeysAreTheViewedCharactersOnly) {
  auto store = Store::InMemory();
  const std::string text = "hangilevel3hangilevel-1";
  store->SetInt(std::string_view(text).substr(0, 11), 5);
  store->SetInt(std::string_view(text).substr(11), 9);
  EXPECT_EQ(store->GetInt("hangilevel3", 0), 5);
  EXPECT_EQ(store->GetInt("hangilevel-1", 0), 9);
  EXPECT_FALSE(store->HasKey("hangilevel"));
}

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Values that are easy to lose on the way through SQLite: the sign of zero, NaN (which
// SQLite would store as NULL), a NaN payload, denormals, the int extremes, text with a
// NUL byte or non-ASCII letters, a long text.
TEST(StoreValues, ExtremeValuesSurviveTheFileExactly) {
  const int ints[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  const float floats[] = {0.1f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::infinity(),
                          std::bit_cast<float>(std::uint32_t{0x7fc01234})};
  const std::string texts[] = {"", "Kafanı KOru", std::string("a\0b", 3), std::string(100000, 'y')};
  testing::TempFolder folder;
  std::string notice;
  auto store = Store::Open(folder / "store.db", &notice);
  for (int i = 0; i < 4; ++i) store->SetInt("int" + std::to_string(i), ints[i]);
  for (int i = 0; i < 6; ++i) store->SetFloat("float" + std::to_string(i), floats[i]);
  for (int i = 0; i < 4; ++i) store->SetString("text" + std::to_string(i), texts[i]);
  store->SetInt(std::string("Dünya\0"
                            "2",
                            8),
                42);
  store.reset();

  store = Store::Open(folder / "store.db", &notice);
  ASSERT_EQ(notice, "");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(store->GetInt("int" + std::to_string(i), 1), ints[i]);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Bits(store->GetFloat("float" + std::to_string(i), 1.0f)), Bits(floats[i])) << i;
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(store->GetString("text" + std::to_string(i), "default"), texts[i]) << i;
  }
  EXPECT_EQ(store->GetInt(std::string("Dünya\0"
                                      "2",
                                      8),
                          0),
            42);
  EXPECT_FALSE(store->HasKey("Dünya"));
}

}  // namespace
}  // namespace yokus

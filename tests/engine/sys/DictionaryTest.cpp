/*
 * Checks a string-to-int Dictionary for its enumeration order, which follows storage places rather
 * than time of insertion once entries have been removed, and for what lookups and edits give on
 * absent or repeated keys. Both tests work on a local Dict, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/sys/Dictionary.h"

namespace {

using Dict = eng::sys::Dictionary<std::string, int>;

std::vector<std::pair<std::string, int>> Entries(const Dict& d) {
  std::vector<std::pair<std::string, int>> out;
  for (const auto& [k, v] : d) out.emplace_back(k, v);
  return out;
}

TEST(DictionaryTest, EnumeratesInInsertionOrderReusingFreedPlaces) {
  Dict d;
  // The count is read before Add runs, so each key's value is its own position, 0 to 3.
  for (const char* k : {"c", "a", "d", "b"}) d.Add(k, static_cast<int>(d.Count()));
  EXPECT_EQ(Entries(d), (std::vector<std::pair<std::string, int>>{{"c", 0}, {"a", 1}, {"d", 2}, {"b", 3}}));
  EXPECT_TRUE(d.Remove("a"));
  EXPECT_TRUE(d.Remove("d"));
  d.Add("x", 10);  // takes the place "d" left (the last freed)
  d.Add("y", 11);  // then the place of "a"
  d.Add("z", 12);  // then the end
  EXPECT_EQ(Entries(d),
            (std::vector<std::pair<std::string, int>>{{"c", 0}, {"y", 11}, {"x", 10}, {"b", 3}, {"z", 12}}));
  d.Set("c", 5);  // replaced in place
  EXPECT_EQ(Entries(d).front(), (std::pair<std::string, int>{"c", 5}));
  d.Clear();
  d.Add("q", 1);
  EXPECT_EQ(Entries(d), (std::vector<std::pair<std::string, int>>{{"q", 1}}));
}

TEST(DictionaryTest, LookupsAndDuplicates) {
  Dict d;
  EXPECT_TRUE(d.Add("k", 1));
  EXPECT_FALSE(d.Add("k", 2));
  EXPECT_EQ(*d.Find("k"), 1);
  EXPECT_EQ(d.Find("none"), nullptr);
  int v = 0;
  EXPECT_TRUE(d.TryGetValue("k", v));
  EXPECT_EQ(v, 1);
  EXPECT_FALSE(d.TryGetValue("none", v));
  EXPECT_FALSE(d.Remove("none"));
  // Indexing an absent key inserts it with 0, so the addition leaves 3 and the count rises to 2.
  d["n"] += 3;
  EXPECT_EQ(d.Count(), 2u);
  EXPECT_EQ(*d.Find("n"), 3);
}

}  // namespace

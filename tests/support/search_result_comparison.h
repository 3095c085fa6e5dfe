/*
 * Checks that a fast keyword search matches a plain one. The fast search must have completed, and
 * both must agree on hit count, text and every field of each hit; the trace names the index of any
 * hit that differs.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/search/keyword_search.h"

namespace vl::test {

// Two searches that must agree in every entry and every hit's place.
inline void ExpectSameSearchResult(const KeywordSearchResult& fast, const KeywordSearchResult& plain) {
  ASSERT_EQ(fast.outcome, KeywordSearchResult::Outcome::Completed);
  ASSERT_EQ(fast.hitCount, plain.hitCount);
  ASSERT_EQ(fast.text, plain.text);
  // Because ASSERT returns when the sizes differ, the loop can index plain.hits by fast's count
  // without running past its end.
  ASSERT_EQ(fast.hits.size(), plain.hits.size());
  for (std::size_t i = 0; i < fast.hits.size(); ++i) {
    SCOPED_TRACE("hit " + std::to_string(i));
    EXPECT_EQ(fast.hits[i].entryOffset, plain.hits[i].entryOffset);
    EXPECT_EQ(fast.hits[i].testament, plain.hits[i].testament);
    EXPECT_EQ(fast.hits[i].book, plain.hits[i].book);
    EXPECT_EQ(fast.hits[i].chapter, plain.hits[i].chapter);
    EXPECT_EQ(fast.hits[i].lineInChapter, plain.hits[i].lineInChapter);
    EXPECT_EQ(fast.hits[i].verse, plain.hits[i].verse);
  }
}

}  // namespace vl::test

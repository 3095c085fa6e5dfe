#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/wordstudy/concordance.h"
#include "core/wordstudy/word_tags.h"

// Every verse with a number, each with its text: what the concordance list
// shows. Built away from the window, so it holds no reference to the pane.
namespace vl {

struct ConcordanceListing {
  Concordance concordance;
  // Each verse's text without its number, and where its tagged words stand
  // in that text (a title's words are left out).
  std::vector<std::string> texts;
  std::vector<std::vector<WordSpan>> marks;
  std::string error;  // why the verses could not be read; empty when they were
};

ConcordanceListing ListConcordance(const WordTags& tags, const std::array<std::string, 2>& prefixes,
                                   const StrongsNumber& number);

}  // namespace vl

#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/session/catalogue.h"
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
  TextEncoding encoding = TextEncoding::kWindows1252;  // of texts
};

ConcordanceListing ListConcordance(const WordTags& tags, const Catalogue& bible, const StrongsNumber& number);

}  // namespace vl

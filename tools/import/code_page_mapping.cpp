/*
 * Reports, from a mapper's counts, why Windows-1252 cannot hold a text.
 */
#include "import/code_page_mapping.h"

namespace vl::import {

std::string CodePageLoss(const CodePageMapper& mapper, const std::string& what) {
  // A loss of at most one character in a thousand passes: 2 lost of 2000 gives 2000 <= 2000, so
  // empty.
  if (mapper.Lost() * 1000 <= mapper.Characters()) return {};
  std::string samples = mapper.LostSamples();
  if (!samples.empty()) samples.pop_back();
  return what + " cannot be written in Windows-1252, the reader's code page: " + std::to_string(mapper.Lost()) +
         " of its " + std::to_string(mapper.Characters()) + " characters are not in it (" + samples + ")";
}

}  // namespace vl::import

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vl {

// Cuts one line into numbered fields (from 1) at a one-character separator.
// Set Separator first, then Phrase; reading past the last field is error 9.
class clsSeparation {
 public:
  const std::string& Separator() const { return separator_; }
  void Separator(std::string separator) { separator_ = std::move(separator); }

  const std::string& Phrase() const { return phrase_; }
  void Phrase(std::string phrase);

  std::int16_t MaxItems() const { return fieldCount_; }

  // Field number index; the empty text for an empty phrase or an index below 1.
  std::string Item(int index) const;
  // Every field in order, Item(1) to Item(MaxItems()), in one pass: asking
  // for each in turn reads the phrase again from its start every time.
  std::vector<std::string> Items() const;

 private:
  std::string separator_;
  std::string phrase_;
  std::int16_t fieldCount_ = 0;
};

}  // namespace vl

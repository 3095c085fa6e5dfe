#include "core/text/separation.h"

#include "core/text/app_error.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"

namespace vl {

void clsSeparation::Phrase(std::string phrase) {
  // Counted first, so that an overflow leaves the instance as it was.
  const std::int16_t count = ToInteger16(CountOccurrences(phrase, separator_) + 1);
  phrase_ = std::move(phrase);
  fieldCount_ = count;
}

std::string clsSeparation::Item(int index) const {
  if (phrase_.empty() || index < 1) return {};
  if (index > fieldCount_) throw AppError(err::SubscriptOutOfRange);
  if (separator_.empty()) return phrase_;  // one field: the whole phrase
  // Field index lies between the index-th and (index+1)-th separator of the
  // phrase framed by one separator at each end.
  const std::string framed = separator_ + phrase_ + separator_;
  std::size_t start = 0;
  for (int i = 1; i < index; ++i) start = framed.find(separator_, start) + separator_.size();
  const std::size_t from = framed.find(separator_, start) + separator_.size();
  const std::size_t to = framed.find(separator_, from);
  return framed.substr(from, to - from);
}

std::vector<std::string> clsSeparation::Items() const {
  std::vector<std::string> items;
  if (phrase_.empty() || separator_.empty()) {
    items.assign(static_cast<std::size_t>(fieldCount_), phrase_);
    return items;
  }
  items.reserve(static_cast<std::size_t>(fieldCount_));
  std::size_t start = 0;
  for (std::size_t end = phrase_.find(separator_); end != std::string::npos; end = phrase_.find(separator_, start)) {
    items.push_back(phrase_.substr(start, end - start));
    start = end + separator_.size();
  }
  items.push_back(phrase_.substr(start));
  return items;
}

}  // namespace vl

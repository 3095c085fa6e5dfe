#pragma once

#include <string>
#include <utility>

#include "core/library/bible_library.h"

namespace vl::test {

// A library entry whose catalogue gives only an edition title.
inline BibleEntry Entry(std::string folder, std::string title) {
  BibleEntry entry;
  entry.folder = std::move(folder);
  entry.catalogue.title = std::move(title);
  return entry;
}

}  // namespace vl::test

#pragma once

#include <string>

#include "core/text/code_page_mapping.h"

namespace vl::import {

using cp1252::CodePageMapper;
using cp1252::Nearest;
using cp1252::NearestCharacter;

// Why Windows-1252 cannot hold a text (more than one character in a
// thousand lost), naming it by what; empty when the code page holds it.
std::string CodePageLoss(const CodePageMapper& mapper, const std::string& what);

}  // namespace vl::import

#pragma once

#include <string>

#include "core/text/code_page_mapping.h"

namespace vl::import {

using cp1252::CodePageMapper;
using cp1252::Nearest;
using cp1252::NearestCharacter;

// Refuses (ImportError) a text that Windows-1252 cannot hold: more than one
// character in a thousand lost. what names the text in the message.
void RequireCodePage(const CodePageMapper& mapper, const std::string& what);

}  // namespace vl::import

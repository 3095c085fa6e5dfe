#pragma once

#include <span>
#include <string>
#include <string_view>

// The units table: biblical weights, lengths, volumes and coins with their
// approximate modern values and a reference each, written as RTF.
namespace vl::import {

struct Unit {
  std::string_view kind;       // 'Weight', 'Length', 'Volume', 'Coin'
  std::string_view name;       // 'Shekel'
  std::string_view value;      // 'about 11.5 g (0.4 oz)'
  std::string_view reference;  // 'Genesis 23:15', in the reader's form
};

std::span<const Unit> BiblicalUnits();

// The whole table as an RTF document (Windows-1252, CR LF).
std::string UnitsTableRtf();

}  // namespace vl::import

/*
 * Holds a fixed list of biblical weights, lengths, volumes and coins and hands it out either as a
 * span or as one RTF document. UnitsTableRtf opens the document with a font table and two
 * paragraphs of heading and note. AppendRow then writes a bold header row and one row per unit in
 * list order, and AppendRtfText escapes each cell's text on the way. Every row uses the same
 * column edges, and every line ends in CR LF.
 */
#include "import/units_table.h"

#include <array>

namespace vl::import {
namespace {

// Approximate values; the ancient measures varied by time and place.
constexpr std::array<Unit, 26> kUnits = {{
    {"Weight", "Gerah", "1/20 shekel, about 0.6 g", "Exodus 30:13"},
    {"Weight", "Beka (half shekel)", "about 5.7 g", "Exodus 38:26"},
    {"Weight", "Pim", "2/3 shekel, about 7.6 g", "1Samuel 13:21"},
    {"Weight", "Shekel", "about 11.4 g (0.4 oz)", "Genesis 23:15"},
    {"Weight", "Mina (maneh)", "50 shekels, about 0.57 kg (1.25 lb)", "Ezekiel 45:12"},
    {"Weight", "Talent", "3000 shekels, about 34 kg (75 lb)", "Exodus 38:27"},
    {"Weight", "Pound (litra)", "about 327 g (12 oz)", "John 12:3"},
    {"Length", "Finger (digit)", "about 1.85 cm (0.73 in)", "Jeremiah 52:21"},
    {"Length", "Handbreadth", "4 fingers, about 7.4 cm (3 in)", "Exodus 25:25"},
    {"Length", "Span", "3 handbreadths, about 22 cm (9 in)", "Exodus 28:16"},
    {"Length", "Cubit", "2 spans, about 45 cm (18 in)", "Genesis 6:15"},
    {"Length", "Long cubit", "a cubit and a handbreadth, about 52 cm (20.5 in)", "Ezekiel 40:5"},
    {"Length", "Reed", "6 long cubits, about 3.1 m (10.3 ft)", "Ezekiel 40:5"},
    {"Length", "Fathom", "about 1.8 m (6 ft)", "Acts 27:28"},
    {"Length", "Furlong (stadion)", "about 185 m (607 ft)", "Luke 24:13"},
    {"Length", "Sabbath day's journey", "about 1.1 km (2/3 mile)", "Acts 1:12"},
    {"Volume", "Log", "about 0.3 l (0.6 pt)", "Leviticus 14:10"},
    {"Volume", "Cab", "about 1.2 l (2 pt)", "2Kings 6:25"},
    {"Volume", "Omer", "1/10 ephah, about 2.2 l (2 qt)", "Exodus 16:36"},
    {"Volume", "Hin", "about 3.7 l (1 gal)", "Exodus 29:40"},
    {"Volume", "Bath (liquid) or ephah (dry)", "about 22 l (5.8 gal)", "Ezekiel 45:11"},
    {"Volume", "Homer or cor", "10 ephahs, about 220 l (6 bushels)", "Ezekiel 45:14"},
    {"Coin", "Mite (lepton)", "1/2 farthing, the smallest copper coin", "Mark 12:42"},
    {"Coin", "Farthing (quadrans)", "1/64 denarius", "Matthew 5:26"},
    {"Coin", "Penny (denarius)", "silver, a labourer's daily wage", "Matthew 20:2"},
    {"Coin", "Piece of silver (drachma)", "silver, about a day's wage", "Luke 15:8"},
}};

// Escapes the three characters RTF reads as syntax by putting a backslash before each, so 'a{b}'
// becomes 'a\{b\}'; every other byte is copied unchanged.
void AppendRtfText(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '\\' || c == '{' || c == '}') out += '\\';
    out += c;
  }
}

void AppendRow(std::string& out, const std::array<std::string_view, 4>& cells, bool bold) {
  out += "\\trowd\\trgaph108\\trleft0";
  // Right edges of the four cells in twips, which gives widths of 1300, 2800, 4600 and 2000 for
  // kind, unit, value and reference.
  static constexpr std::array<int, 4> kRight = {1300, 4100, 8700, 10700};
  for (int right : kRight) out += "\\cellx" + std::to_string(right);
  out += "\r\n";
  for (std::string_view cell : cells) {
    out += "\\pard\\intbl";
    // The blank, after the bold control word or on its own, ends the preceding control word, so
    // cell text that starts with a letter is not read as part of it.
    out += bold ? "\\b " : " ";
    AppendRtfText(out, cell);
    out += bold ? "\\b0\\cell\r\n" : "\\cell\r\n";
  }
  out += "\\row\r\n";
}

}  // namespace

std::span<const Unit> BiblicalUnits() { return kUnits; }

std::string UnitsTableRtf() {
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\fs20\r\n";
  out += "\\pard\\b Biblical weights, measures and coins\\b0\\par\r\n";
  out += "\\pard Modern values are approximate; the ancient measures varied by time and place.\\par\r\n";
  AppendRow(out, {"Kind", "Unit", "Approximate value", "Reference"}, true);
  // Data rows reuse the header's column edges, so the columns line up.
  for (const Unit& u : kUnits) AppendRow(out, {u.kind, u.name, u.value, u.reference}, false);
  out += "\\pard\\par\r\n}\r\n";
  return out;
}

}  // namespace vl::import

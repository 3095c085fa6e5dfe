#pragma once

#include <string>
#include <string_view>

// The data files are Windows-1252: one byte, one character. Text stays in
// those bytes inside the core, so every position in a text is a plain index.
namespace vl::cp1252 {

// Upper case of one character by the code page (é to É, š to Š, ÿ to Ÿ).
char ToUpper(char c);
// A letter of the code page: A-Z, a-z, the accented letters, Š, Œ, Ž, š,
// œ, ž and Ÿ (not × or ÷).
bool IsLetter(char c);
std::string Upper(std::string_view text);
void UpperInPlace(std::string& text);
// Writes the upper case of text to out (text.size() bytes; it may be text
// itself). Runs of ASCII go sixteen at a time, so whole books are cheap.
void UpperInto(std::string_view text, char* out);

// Upper case without accents: 'é' and 'É' give 'E'; letters without a base
// letter in the code page ('Æ', 'ß') stay.
char UpperBaseLetter(char c);
// Every character so: 'Éxodo' gives 'EXODO'.
std::string UpperWithoutAccents(std::string_view text);

// The Unicode character a byte stands for. The five bytes the code page
// leaves undefined map to the control character of the same number.
char32_t ToUnicode(unsigned char byte);

// The byte for a Unicode character, or '?' when the code page lacks it.
char FromUnicode(char32_t ch);
bool Represents(char32_t ch);

// Conversions to and from UTF-8, for file names and for tools.
std::string ToUtf8(std::string_view text);
std::string FromUtf8(std::string_view utf8);

}  // namespace vl::cp1252

#pragma once

#include <string_view>

// The translators' insertions (<transChange>) of some modules touch the words
// around them with no blank ('vengo á ser' + 'como' + 'metal'). Whether a
// blank belongs at such a boundary is read from the letters on both sides:
// a Spanish object pronoun joined to the verb before it is one word with it
// ('presentáron' + 'le' is 'presentáronle'), anything else is a word apart.
// All text UTF-8.
namespace vl::import {

// Whether the text ends in a letter or digit and the next begins with one.
bool LettersMeet(std::string_view textBefore, std::string_view textAfter);

// Whether the insertion is an enclitic of the last word of textBefore (the
// verse so far): a pronoun or two ('lo', 'le', 'nos', 'selo') after a word
// written as a verb ('sáca', 'pagar', 'Dad', 'oyéndo', 'plantó'), not after
// a name or a word such as 'no', 'que', 'cuánto'.
bool IsEncliticOf(std::string_view textBefore, std::string_view insertion);

// Whether a word is an object pronoun that joins the verb before it.
bool IsCliticPronoun(std::string_view word);

}  // namespace vl::import

// The text rules of the screen and the files: reading a number from text,
// the floating number text, the picture "###,###", and texts alike but for
// case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lotto {

// The leading number of a text: leading blanks skipped, an optional sign,
// digits, decimals and an exponent (E, e, D or d); "$" reads hex, "%" binary,
// "&H", "&X", "&O" hex, binary, octal. nullopt when the text holds no digits.
std::optional<double> parseNumber(std::string_view text);

// The leading number truncated toward zero and clamped to 32 bits; 0 when
// the text holds no number.
std::int32_t leadingInteger(std::string_view text);

// A floating value: at most 15 significant digits, half up, plain for integer
// parts of 1 to 12 digits and down to 0.000001, otherwise d.dddE+ddd.
std::string floatText(double value);

// A floating value in a field of `width` characters, at least 9: the
// floating number text where it is plain and fits; otherwise d.ddd...E+ddd
// with as many significant digits as fill the field, zeros kept: every such
// text is as long as the field.
std::string floatTextWithin(double value, std::size_t width);

// A count in at most `width` characters: its digits where they fit, else
// truncated to millions, milliards, billions or billiards ("NNNNMio" ...
// "NNNNBrd"); from 7 characters on every count a 64-bit counter can reach fits.
std::string countTextWithin(std::int64_t value, std::size_t width);

// The picture "###,###": seven characters, right-aligned; from 10 000 000 on
// in millions, milliards, billions or billiards ("NNNNMio" ... "NNNNBrd").
std::string pictureText(std::int64_t value);

// Whether two texts are the same but for the case of the letters A to Z;
// every other byte must match exactly.
bool sameButForCase(std::string_view a, std::string_view b);

}  // namespace lotto

#include "platform/codepage.h"

#include <iconv.h>
#include <locale.h>

#include <array>
#include <cerrno>
#include <stdexcept>

#include "platform/cp1252_literal.h"

namespace lotto {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))  // NOLINT(performance-no-int-to-ptr): iconv's own mark of failure
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts one unit of input; nullopt when the target has no form for it.
  std::optional<std::string> convert(std::string_view in) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) return std::nullopt;
    out.resize(out.size() - dstLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

// glibc transliterates by the tables of the thread's LC_CTYPE, and the C
// locale that the program often runs in knows few of them (an S with caron
// prints as "?"). C.UTF-8, which Debian's libc-bin always installs, knows the
// closest letters; where it is missing the current locale serves.
class TransliterationLocale {
 public:
  TransliterationLocale() : own_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) {
    if (own_ != nullptr) previous_ = uselocale(own_);
  }
  ~TransliterationLocale() {
    if (own_ == nullptr) return;
    uselocale(previous_);
    freelocale(own_);
  }
  TransliterationLocale(const TransliterationLocale&) = delete;
  TransliterationLocale& operator=(const TransliterationLocale&) = delete;

 private:
  locale_t own_;
  locale_t previous_ = nullptr;
};

// Per-byte tables built once: conversions then cost a lookup per character.
struct Tables {
  std::array<char32_t, 256> codePoint{};
  std::array<std::string, 256> utf8{};
  std::array<std::string, 256> cp437{};

  Tables() {
    const TransliterationLocale closestLetters;
    Converter toUtf32("UTF-32LE", "CP1252");
    Converter toUtf8("UTF-8", "CP1252");
    Converter toCp437("CP437//TRANSLIT", "CP1252");
    for (int c = 0; c < 256; ++c) {
      const std::string byte(1, static_cast<char>(c));
      if (auto u = toUtf32.convert(byte); u && u->size() == 4) {
        const auto* b = reinterpret_cast<const unsigned char*>(u->data());
        codePoint[c] = b[0] | (b[1] << 8) | (b[2] << 16) | (char32_t{b[3]} << 24);
      }
      utf8[c] = toUtf8.convert(byte).value_or("?");
      cp437[c] = toCp437.convert(byte).value_or("?");
    }
  }
};

const Tables& tables() {
  static const Tables instance;
  return instance;
}

}  // namespace

char32_t cp1252ToCodePoint(unsigned char c) { return tables().codePoint[c]; }

std::optional<unsigned char> codePointToCp1252(char32_t code) {
  static const std::array<std::pair<char32_t, unsigned char>, 256> inverse = [] {
    std::array<std::pair<char32_t, unsigned char>, 256> pairs{};
    for (int c = 0; c < 256; ++c) pairs[c] = {tables().codePoint[c], static_cast<unsigned char>(c)};
    return pairs;
  }();
  if (code == 0) return static_cast<unsigned char>(0);  // the undefined bytes also hold 0 in the table
  for (const auto& [point, byte] : inverse)
    if (point == code) return byte;
  return std::nullopt;
}

std::string cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) out += tables().utf8[static_cast<unsigned char>(c)];
  return out;
}

std::string utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();)
    out += static_cast<char>(codePointToCp1252(decodeUtf8(text, pos)).value_or('?'));
  return out;
}

std::string cp1252ToCp437(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) out += tables().cp437[static_cast<unsigned char>(c)];
  return out;
}

}  // namespace lotto

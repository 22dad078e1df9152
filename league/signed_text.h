#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/keys.h"

namespace zandrel::league {

// Packets and league files are lines of text with a signature over all of them at the end:
//
//   file      := line* signature
//   line      := key " " value LF          key: lowercase letters and "-"; no CR anywhere
//   signature := "signature " base64(64) LF    Ed25519 over every byte before "signature"
//
// Text keeps them readable in a sysop's editor and in a mail; the signature is checked before
// a single line is believed, so a reader parses only what a known key signed.

// The body with its signature line after it.
std::string SignText(std::string_view body, const SecretKey& key);

// The body of a file whose last line is a signature that `key` made over it; nullopt when
// the file has no signature line at its end or the signature does not verify.
std::optional<std::string_view> VerifiedBody(std::string_view file, const PublicKey& key);

// True when the file ends in a whole signature line: a file without one may still be arriving.
bool EndsInSignature(std::string_view file);

// The lines of a body in order, each split at its first space. A reader walks them with
// Expect, which fails on any line but the one named. Every signed file begins with its
// version line and then head lines in a fixed order: AfterVersion and ExpectEach read them.
class FieldLines {
 public:
  // nullopt when the body does not end in LF or holds a CR or NUL.
  static std::optional<FieldLines> Split(std::string_view body);

  // The lines after the body's first, which must be `version_line` whole; nullopt otherwise,
  // or when Split refuses the rest.
  static std::optional<FieldLines> AfterVersion(std::string_view body,
                                                std::string_view version_line);

  // The value of the next line when its key is `key`; nullopt otherwise (and at the end).
  std::optional<std::string_view> Expect(std::string_view key);

  // The values of the next lines when their keys are `keys`, in that order; nullopt when one
  // is not.
  template <size_t N>
  std::optional<std::array<std::string_view, N>> ExpectEach(const std::string_view (&keys)[N]) {
    std::array<std::string_view, N> values;
    for (size_t i = 0; i < N; ++i) {
      const std::optional<std::string_view> value = Expect(keys[i]);
      if (!value) return std::nullopt;
      values[i] = *value;
    }
    return values;
  }
  bool AtEnd() const { return next_ == lines_.size(); }

 private:
  std::vector<std::string_view> lines_;
  size_t next_ = 0;
};

// Cuts the next space-separated word off the front of `rest`.
std::string_view CutWord(std::string_view& rest);

// A decimal number of at most 18 digits between the bounds, without sign, spaces or leading
// zeros; nullopt otherwise.
std::optional<long long> ParseNumber(std::string_view text, long long least, long long most);

}  // namespace zandrel::league

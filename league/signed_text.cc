/*
 * Appends and checks the signature line that closes a signed text, and splits a checked body into
 * key-and-value lines for the grammars that read it. SignText signs the body and adds "signature "
 * with the Base64 signature. VerifiedBody finds that last line, decodes it, and returns the body
 * only when the signature verifies. FieldLines then walks the body one line at a time through
 * Expect, and CutWord and ParseNumber read the values.
 */
#include "league/signed_text.h"

namespace zandrel::league {

namespace {

constexpr std::string_view kSignatureKey = "signature ";

// Where the signature line begins, or npos when the file does not end in one.
size_t SignatureStart(std::string_view file) {
  if (!file.ends_with('\n')) return std::string_view::npos;
  // Searching from size - 2 skips the final LF, so before is the LF that ends the line before the
  // last one; in a one-line file it is npos and the line starts at 0.
  const size_t before = file.rfind('\n', file.size() - 2);
  const size_t start = before == std::string_view::npos ? 0 : before + 1;
  return file.substr(start).starts_with(kSignatureKey) ? start : std::string_view::npos;
}

}  // namespace

std::string SignText(std::string_view body, const SecretKey& key) {
  const Signature signature = key.Sign(body);
  return std::string(body) + std::string(kSignatureKey) +
         Base64({reinterpret_cast<const char*>(signature.data()), signature.size()}) + "\n";
}

bool EndsInSignature(std::string_view file) {
  return SignatureStart(file) != std::string_view::npos;
}

std::optional<std::string_view> VerifiedBody(std::string_view file, const PublicKey& key) {
  const size_t start = SignatureStart(file);
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view text = file.substr(start + kSignatureKey.size());
  // This drops the final LF, which SignatureStart has already required.
  text.remove_suffix(1);
  const std::optional<std::string> bytes = FromBase64(text);
  // A decoded signature of any other length fails before verification.
  if (!bytes || bytes->size() != sizeof(Signature)) return std::nullopt;
  Signature signature;
  std::copy(bytes->begin(), bytes->end(), signature.begin());
  // The signature covers every byte before the signature line, including the body's last LF.
  const std::string_view body = file.substr(0, start);
  if (!VerifySignature(key, body, signature)) return std::nullopt;
  return body;
}

std::optional<FieldLines> FieldLines::Split(std::string_view body) {
  // An empty body is allowed and gives no lines. Otherwise the body must end in LF, and no CR or
  // NUL may appear anywhere in it.
  if (!body.empty() && !body.ends_with('\n')) return std::nullopt;
  if (body.find_first_of(std::string_view("\r\0", 2)) != std::string_view::npos) {
    return std::nullopt;
  }
  FieldLines lines;
  while (!body.empty()) {
    const size_t end = body.find('\n');
    lines.lines_.push_back(body.substr(0, end));
    // end is never npos here, because the body ends in LF.
    body.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<FieldLines> FieldLines::AfterVersion(std::string_view body,
                                                   std::string_view version_line) {
  if (!body.starts_with(version_line) || !body.substr(version_line.size()).starts_with('\n')) {
    return std::nullopt;
  }
  return Split(body.substr(version_line.size() + 1));
}

std::optional<std::string_view> FieldLines::Expect(std::string_view key) {
  if (AtEnd()) return std::nullopt;
  const std::string_view line = lines_[next_];
  // The key must be followed by a space, and the value may be empty: "players 3" gives "3", while
  // "players" and "playersX 3" fail.
  if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != ' ') {
    return std::nullopt;
  }
  ++next_;
  return line.substr(key.size() + 1);
}

std::string_view CutWord(std::string_view& rest) {
  const size_t space = rest.find(' ');
  const std::string_view word = rest.substr(0, space);
  // With no space, the whole of rest is the word and rest becomes empty.
  rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
  return word;
}

std::optional<long long> ParseNumber(std::string_view text, long long least, long long most) {
  // Eighteen digits always fit a long long, so value * 10 cannot overflow.
  constexpr size_t kMostDigits = 18;
  if (text.empty() || text.size() > kMostDigits) return std::nullopt;
  // Numbers are refused with a leading zero; "0" by itself passes.
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < least || value > most) return std::nullopt;
  return value;
}

}  // namespace zandrel::league

/*
 * Fills eight 32-bit words from getrandom, spreads them through a seed_seq into a Mersenne Twister
 * seeded once, and draws each inclusive range with a fresh uniform distribution over that engine.
 */
#include "platform/random_source.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace zandrel {

namespace {
std::array<uint32_t, 8> EntropyWords() {
  std::array<uint32_t, 8> words{};
  auto* bytes = reinterpret_cast<char*>(words.data());
  size_t done = 0;
  // getrandom may return fewer bytes than asked, so the loop carries on from where it stopped;
  // EINTR is retried and any other failure throws.
  while (done < sizeof words) {
    const ssize_t n = getrandom(bytes + done, sizeof words - done, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::system_error(errno, std::generic_category(), "getrandom");
    done += static_cast<size_t>(n);
  }
  return words;
}
}  // namespace

EntropyRandom::EntropyRandom() {
  const std::array<uint32_t, 8> words = EntropyWords();
  std::seed_seq seed(words.begin(), words.end());
  engine_.seed(seed);
}

int EntropyRandom::Draw(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(engine_);
}

}  // namespace zandrel

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/ftn/ftn_address.h"
#include "league/keys.h"
#include "league/utc_time.h"

namespace zandrel::league {

// The coordinator's close of a league month: the final table of that month and its champion,
// made once on the hub when the month's grace period is over and sent to every member. No
// snapshot of a closed month is taken afterwards. Its text (lines and signature as in
// signed_text.h):
//
//   close    := "zandrel-league close 1" LF
//               "league " number LF             the league number
//               "epoch " number LF              the game epoch it closes a month of
//               "month " YYYY "-" MM LF         the league month (the calendar month in UTC)
//               "made " YYYY-MM-DDTHH:MM:SSZ LF
//               "standings " count LF           0..kMostStandings
//               standing{count}                 ranked as the league table ranks them
//               signature                       the coordinator's key, over all above
//   standing := "standing " total " " address " " name LF
//
// The first standing is the month's champion; a month nobody bowled in closes with none.
// A table longer than kMostStandings keeps its first kMostStandings places.
inline constexpr std::string_view kCloseVersionLine = "zandrel-league close 1";
inline constexpr size_t kMostStandings = 1000;
inline constexpr size_t kLargestCloseRecord = 96 * 1024;

struct Standing {
  long total = 0;
  FtnAddress board;
  std::string name;
  bool operator==(const Standing&) const = default;
};

struct CloseRecord {
  long long league = 0;
  long long epoch = 0;
  LeagueMonth month;
  int64_t made = 0;
  std::vector<Standing> standings;
  bool operator==(const CloseRecord&) const = default;
};

std::string SignedCloseRecord(const CloseRecord& record, const SecretKey& coordinator);

// True when the file begins as a close record does.
bool LooksLikeCloseRecord(std::string_view file);

struct CloseReading {
  std::optional<CloseRecord> record;
  std::string failed_check;
};
// The record once the coordinator's key verifies its signature, read by the grammar above.
CloseReading VerifiedCloseRecord(std::string_view file, const PublicKey& coordinator);

// "<league>_close_<epoch>_<YYYY>-<MM>.zlc".
std::string CloseRecordFileName(const CloseRecord& record);
inline constexpr std::string_view kCloseRecordExtension = ".zlc";

}  // namespace zandrel::league

/*
 * Applies a batch of inbox files to a board's league state while holding the LeagueLock. TossOne
 * bounds each read and tells still-arriving files from truncated ones by whether a signature
 * closes them. It passes the rest to Admit, and the outcomes collect in a TossReport. Afterwards
 * TossFiles writes the newest taken league file, and the state and bulletins only if the state
 * changed. It then removes taken and already-held files and moves refused ones to bad/ with a log
 * line; files left for later stay in the inbox.
 */
#include "league/toss.h"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>

#include "league/close_record.h"
#include "league/league_bulletins.h"
#include "league/league_file.h"
#include "league/league_lock.h"
#include "league/league_log.h"
#include "league/packet.h"
#include "league/settings.h"
#include "league/signed_text.h"
#include "league/state_file.h"
#include "platform/files.h"
#include "platform/guarded_files.h"
#include "platform/program_exit.h"

namespace zandrel::league {

namespace fs = std::filesystem;

namespace {

using Outcome = TossedFile::Outcome;

// Seconds since 1970 of the file's last change; 0 when it cannot be read.
int64_t ChangedAt(const fs::path& file) {
  struct stat status {};
  // lstat reads a symlink's own time, not its target's. A result of 0 makes now - 0 large, so a
  // file whose time cannot be read counts as long settled.
  return lstat(file.c_str(), &status) == 0 ? static_cast<int64_t>(status.st_mtime) : 0;
}

// Moves the file into bad/ under its own name, or the name with "-2", "-3", ... when bad/
// holds one already.
void MoveToBad(const LeaguePaths& paths, const fs::path& file) {
  fs::create_directories(paths.bad);
  const std::string name = file.filename().string();
  fs::path target = paths.bad / name;
  // symlink_status makes even a dangling link in bad/ count as a taken name. With x.zlp already
  // there the target becomes x.zlp-2, then x.zlp-3.
  for (int copy = 2; fs::exists(fs::symlink_status(target)); ++copy) {
    target = paths.bad / (name + "-" + std::to_string(copy));
  }
  std::error_code error;
  // The error_code forms never throw; if the copy fails as well, the file stays where it was.
  fs::rename(file, target, error);
  if (!error) return;
  // Another file system: copy, then remove.
  fs::copy_file(file, target, error);
  if (!error) fs::remove(file, error);
}

TossedFile TossOne(LeagueState& state, const fs::path& file, int64_t now) {
  TossedFile tossed{file, Outcome::kRefused, {}, {}};
  // The kind is unknown until the bytes are read, so the bound is the largest of the three;
  // packets get their own tighter bound below.
  const BoundedRead read =
      ReadFileAtMost(file, std::max({kLargestPacket, kLargestLeagueFile, kLargestCloseRecord}));
  switch (read.outcome) {
    case BoundedRead::Outcome::kRead:
      break;
    case BoundedRead::Outcome::kTooLarge:
      tossed.admission.failed_check = "size";
      return tossed;
    case BoundedRead::Outcome::kMissing:
      tossed.outcome = Outcome::kLeftForLater;
      return tossed;
    default:
      tossed.admission.failed_check = "not a readable regular file";
      return tossed;
  }
  // Anything that looks like neither a league file nor a close record is held to the packet limit.
  const bool packet = !LooksLikeLeagueFile(read.bytes) && !LooksLikeCloseRecord(read.bytes);
  if (packet && read.bytes.size() > kLargestPacket) {
    tossed.admission.failed_check = "size";
    return tossed;
  }
  if (!EndsInSignature(read.bytes)) {
    // With kSettleSeconds 120, a file changed 30 seconds ago is left for later; one changed 10
    // minutes ago is refused.
    if (now - ChangedAt(file) < kSettleSeconds) {
      tossed.outcome = Outcome::kLeftForLater;
    } else {
      tossed.admission.failed_check = "truncated: no signature at its end";
    }
    return tossed;
  }
  // Admit is the only step that can change the state; everything before it refuses or defers
  // without touching it.
  tossed.admission = Admit(state, read.bytes, now);
  if (tossed.admission.already_held) {
    tossed.outcome = Outcome::kAlreadyHeld;
  } else if (tossed.admission.taken != Admission::Taken::kNothing) {
    tossed.outcome = Outcome::kTaken;
    // Bytes are kept only for taken files, so TossFiles can write a taken league file out.
    tossed.bytes = read.bytes;
  }
  return tossed;
}

}  // namespace

bool IsLeagueFileName(std::string_view name) {
  // The length check keeps a name that is nothing but the packet extension from matching.
  return name.size() > kPacketExtension.size() &&
         (name.ends_with(kPacketExtension) || name.ends_with(kLeagueFileExtension) ||
          name.ends_with(kCloseRecordExtension));
}

std::vector<fs::path> LeagueFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (IsLeagueFileName(entry.path().filename().string())) files.push_back(entry.path());
  }
  // Sorting fixes the toss order, so the same inbox is always applied in the same sequence.
  std::sort(files.begin(), files.end());
  return files;
}

size_t TossReport::Count(TossedFile::Outcome outcome) const {
  return static_cast<size_t>(std::count_if(
      files.begin(), files.end(), [&](const TossedFile& f) { return f.outcome == outcome; }));
}

std::string TossReport::Summary() const {
  std::string text = "tossed " + std::to_string(files.size()) +
                     " files: " + std::to_string(Count(Outcome::kTaken)) + " taken, " +
                     std::to_string(Count(Outcome::kRefused)) + " refused, " +
                     std::to_string(Count(Outcome::kLeftForLater)) + " left for the next run";
  if (const size_t held = Count(Outcome::kAlreadyHeld); held > 0) {
    text += ", " + std::to_string(held) + " already held";
  }
  return text + "\n";
}

TossReport TossFiles(const LeaguePaths& paths, const std::vector<fs::path>& files, int64_t now,
                     std::ostream& err) {
  LeagueLock lock(paths);
  std::optional<LeagueState> state = ReadStateFile(paths.state);
  if (!state) throw FileError(paths.state.string(), "is missing: this board has joined no league");
  const Settings settings = Settings::Read(paths.settings);
  // The copy lets an unchanged state skip all writes, so tossing only held or refused files leaves
  // state and bulletins untouched.
  const LeagueState before = *state;
  TossReport report;
  std::optional<size_t> newest_league_file;
  for (const fs::path& file : files) {
    report.files.push_back(TossOne(*state, file, now));
    if (report.files.back().admission.taken == Admission::Taken::kLeagueFile) {
      // A later taken league file in the list replaces an earlier one as the one written out.
      newest_league_file = report.files.size() - 1;
    }
  }
  if (newest_league_file) ReplaceFile(paths.league_file, report.files[*newest_league_file].bytes);
  if (*state != before) {
    WriteStateFile(paths.state, *state);
    WriteLeagueBulletins(paths, settings, *state);
  }
  // Inbox files are removed or moved only after the league file, state and bulletins have been
  // written.
  for (const TossedFile& tossed : report.files) {
    const std::string name = tossed.file.filename().string();
    if (tossed.outcome == Outcome::kTaken || tossed.outcome == Outcome::kAlreadyHeld) {
      std::error_code ignored;
      // A failed removal is ignored; the file would be tossed again next run and come back as
      // already held.
      fs::remove(tossed.file, ignored);
    } else if (tossed.outcome == Outcome::kRefused) {
      MoveToBad(paths, tossed.file);
      LogLine(paths, err, now, "refused " + name + ": " + tossed.admission.failed_check);
    }
  }
  return report;
}

}  // namespace zandrel::league

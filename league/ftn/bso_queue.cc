/*
 * Queues files for one node by appending lines to its flow file, skipping any path that any of its
 * flow files already names. QueueForNode makes the folder, takes the busy flag, and gathers the
 * queued paths of every flow letter through PathsQueued. It then appends lines for the new files
 * only.
 */
#include "league/ftn/bso_queue.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/flag_file.h"
#include "platform/program_exit.h"

namespace zandrel {
namespace fs = std::filesystem;
namespace {

// The file a flow file's line names: the line without its leading action character
// (^ delete, # truncate, @ send only) and its line end. Lines already sent (~) or commented
// out (!) name nothing that is still queued.
std::optional<std::string> QueuedPath(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.empty() || line[0] == '~' || line[0] == '!') return std::nullopt;
  if (line[0] == '^' || line[0] == '#' || line[0] == '@') line.remove_prefix(1);
  return std::string(line);
}

std::set<std::string> PathsQueued(const BsoNodeFiles& node) {
  std::set<std::string> queued;
  // Every flavour's flow file is read, so a file already queued as crash is not queued again as
  // normal.
  for (char letter : kEveryFlowLetter) {
    const std::optional<std::string> flow = ReadWholeFile(node.FlowFileWithLetter(letter));
    // A flow file that ReadWholeFile cannot give adds nothing.
    if (!flow) continue;
    size_t start = 0;
    while (start < flow->size()) {
      size_t end = flow->find('\n', start);
      if (end == std::string::npos) end = flow->size();
      if (auto path = QueuedPath(std::string_view(*flow).substr(start, end - start))) {
        queued.insert(*path);
      }
      // After the last line, end is the file's size, so start goes past it and the loop ends.
      start = end + 1;
    }
  }
  return queued;
}

}  // namespace

QueueResult QueueForNode(const BsoNodeFiles& node, Flavour flavour,
                         const std::vector<fs::path>& files) {
  std::error_code error;
  fs::create_directories(node.folder, error);
  if (error) throw FileError(node.folder.string(), error.value());
  const FlagFile busy(node.BusyFlag(), kStaleBusyFlag);
  // The flag is held by another program, so the result is taken false with zero queued, and no
  // flow file is touched.
  if (!busy.taken()) return {};
  std::set<std::string> queued = PathsQueued(node);
  std::string lines;
  int added = 0;
  for (const fs::path& file : files) {
    // The set also catches repeats within files itself, so a path listed twice gets only one line.
    if (!queued.insert(file.string()).second) continue;
    lines += "^" + file.string() + "\r\n";
    ++added;
  }
  // With nothing new there is no write, so no empty flow file is created.
  if (!lines.empty()) AppendWhole(node.FlowFile(flavour), lines);
  return {true, added};
}

}  // namespace zandrel

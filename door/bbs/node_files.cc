/*
 * Loads a node's configuration and, through it, the caller's drop file, finding each in the given
 * directory without regard to the case of its name. ReadNodeFiles fills NodeFiles one step at a
 * time and returns at the first file that cannot be read, so each later field stays empty whenever
 * an earlier step stopped. DropFileToRead decides which drop file and type apply.
 */
#include "door/bbs/node_files.h"

#include "door/bbs/drop_file.h"
#include "platform/files.h"

namespace zandrel {

DropFileSource DropFileToRead(std::string_view drop_file_argument, std::string_view configured_path,
                              std::string_view configured_type) {
  // An empty argument means none was given, so the configuration decides both the path and the
  // type.
  if (drop_file_argument.empty()) {
    return {std::string(configured_path), std::string(configured_type)};
  }
  return {std::string(drop_file_argument),
          std::string(DropFileType(drop_file_argument, configured_type))};
}

NodeFiles ReadNodeFiles(const std::filesystem::path& directory, std::string_view node_text,
                        std::string_view drop_file_argument, bool local) {
  NodeFiles files;
  const auto config = ReadWholeFile(ResolveNoCase(directory, NodeConfigFileName(node_text)));
  if (!config) return files;
  files.node = ParseNodeConfig(*config);
  files.drop_file =
      DropFileToRead(drop_file_argument, files.node->drop_file_path, files.node->userfile_type);
  // A type with no drop file name returns here with caller empty; LoadNodeSetup accepts this case
  // without an error.
  if (DropFileName(files.drop_file.type).empty()) return files;
  const auto content = ReadWholeFile(ResolveNoCase(directory, files.drop_file.path));
  if (!content) return files;
  files.caller = ParseDropFile(files.drop_file.type, *content);
  // Played on the console alone, as when the BBS itself says the call is local.
  if (local) files.caller->baud_text = kLocalBaudText;
  return files;
}

}  // namespace zandrel

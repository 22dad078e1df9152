/*
 * Checks the line choice case by case over combinations of options and DOOR32.SYS comm-type and
 * handle texts. It then checks which drop file is read when one is named on the command line.
 * Finally it runs the whole path from files on disk through ReadNodeFiles. As these tests show,
 * drop-file type "8" is DOOR32.SYS, the only type whose comm fields count.
 */
#include "door/bbs/caller_line_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace zandrel {
namespace {

// Fills only the first two DOOR32.SYS fields, the comm type and the handle, which are all the
// choice reads.
CallerInfo Door32(std::string comm, std::string handle) {
  CallerInfo caller;
  caller.comm_type_text = std::move(comm);
  caller.comm_handle_text = std::move(handle);
  return caller;
}

TEST(CallerLineChoiceTest, ByCommandLineAndDoor32CommType) {
  struct Case {
    const char* name;
    LineOptions options;
    const char* type;
    CallerInfo caller;
    LineKind kind;
    int fd;
    bool refused;
  };
  // Each option set turns on one flag. telnet_socket copies socket and adds --telnet, to check
  // that the socket still wins.
  const LineOptions none;
  LineOptions stdio;
  stdio.stdio = true;
  LineOptions socket;
  socket.socket_fd = 6;
  LineOptions telnet;
  telnet.telnet_server = true;
  LineOptions telnet_socket = socket;
  telnet_socket.telnet_server = true;
  // Refusals include a handle -1, text that is not a number or has trailing junk, an empty handle,
  // a handle below -1, and a handle too big for an int. An empty comm type, as from a short file,
  // is refused as not 0, 1 or 2. With type "6", the same comm fields are ignored.
  const Case cases[] = {
      {"--telnet alone", telnet, "1", {}, LineKind::kStandardIo, -1, false},
      {"--telnet over a handle", telnet, "8", Door32("2", "5"), LineKind::kStandardIo, -1, false},
      {"--telnet --socket", telnet_socket, "8", Door32("2", "5"), LineKind::kSocket, 6, false},
      {"--stdio over comm type 2 handle -1", stdio, "8", Door32("2", "-1"), LineKind::kStandardIo,
       -1, false},
      {"--stdio over comm type 0", stdio, "8", Door32("0", "0"), LineKind::kStandardIo, -1, false},
      {"--stdio over another drop file", stdio, "1", {}, LineKind::kStandardIo, -1, false},
      {"--socket", socket, "1", {}, LineKind::kSocket, 6, false},
      {"--socket over the handle", socket, "8", Door32("2", "9"), LineKind::kSocket, 6, false},
      {"comm type 0 local", none, "8", Door32("0", "0"), LineKind::kFromConfiguration, -1, false},
      {"comm type 1 serial", none, "8", Door32("1", "1"), LineKind::kFromConfiguration, -1, false},
      {"comm type 2 socket", none, "8", Door32("2", "5"), LineKind::kSocket, 5, false},
      {"comm type 2 socket 0", none, "8", Door32("2", "0"), LineKind::kSocket, 0, false},
      {"comm type 2 handle -1", none, "8", Door32("2", "-1"), LineKind::kFromConfiguration, -1,
       true},
      {"handle not a number", none, "8", Door32("2", "abc"), LineKind::kFromConfiguration, -1,
       true},
      {"handle with junk", none, "8", Door32("2", "5x"), LineKind::kFromConfiguration, -1, true},
      {"handle empty", none, "8", Door32("2", ""), LineKind::kFromConfiguration, -1, true},
      {"handle below -1", none, "8", Door32("2", "-7"), LineKind::kFromConfiguration, -1, true},
      {"handle too big", none, "8", Door32("2", "99999999999"), LineKind::kFromConfiguration, -1,
       true},
      {"short file: no comm type", none, "8", Door32("", ""), LineKind::kFromConfiguration, -1,
       true},
      {"comm type 3", none, "8", Door32("3", "5"), LineKind::kFromConfiguration, -1, true},
      {"other drop files", none, "6", Door32("2", "5"), LineKind::kFromConfiguration, -1, false},
  };
  for (const Case& c : cases) {
    const LineChoice choice = ChooseCallerLine(c.options, c.type, c.caller);
    EXPECT_EQ(choice.kind, c.kind) << c.name;
    EXPECT_EQ(choice.socket_fd, c.fd) << c.name;
    // A refusal is any non-empty problem text. In every refused case the kind stays
    // kFromConfiguration and the descriptor stays -1.
    EXPECT_EQ(!choice.problem.empty(), c.refused) << c.name;
  }
  // The handle -1 message must name --stdio so the sysop knows how to start the door.
  EXPECT_NE(ChooseCallerLine(none, "8", Door32("2", "-1")).problem.find("--stdio"),
            std::string::npos);
}

TEST(CallerLineChoiceTest, DropFileNamedOnTheCommandLine) {
  // An empty command-line path keeps the configured path and type. A named DOOR32.SYS brings type
  // "8" even though "1" is configured, and a named file of any other name keeps the configured
  // type "6".
  const DropFileSource configured = DropFileToRead("", "/bbs/DORINFO1.DEF", "1");
  EXPECT_EQ(configured.path, "/bbs/DORINFO1.DEF");
  EXPECT_EQ(configured.type, "1");
  const DropFileSource door32 = DropFileToRead("/n/DOOR32.SYS", "x", "1");
  EXPECT_EQ(door32.path, "/n/DOOR32.SYS");
  EXPECT_EQ(door32.type, "8");
  const DropFileSource other = DropFileToRead("/n/door.sys", "x", "6");
  EXPECT_EQ(other.type, "6");
}

TEST(CallerLineChoiceTest, ReadsTheNodesFiles) {
  // The process id in the name keeps test runs in separate processes from sharing the directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zandrel-choice-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto write = [&](const char* name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
  };
  // The fourth line pairs drop-file type 8 with the file name. That line is all the line choice
  // needs from the node's configuration.
  write("zandrel1.cfg", "COM1\r\nNO\r\n3\r\n8 door32.sys\r\nx\r\nx\r\nY\r\n");
  const auto choose = [&](const LineOptions& options, const char* node) {
    return ChooseCallerLine(options,
                            ReadNodeFiles(dir, node, options.drop_file_path, options.local));
  };
  // Comm type 2 with handle 4, so node 1's caller is on socket 4.
  write("DOOR32.SYS", "2\r\n4\r\n115200\r\n");
  EXPECT_EQ(choose({}, "1").socket_fd, 4);
  write("other.sys", "2\r\n-1\r\n");
  // The named file is read as the configured type 8, and its handle -1 is refused.
  EXPECT_FALSE(choose({.drop_file_path = (dir / "other.sys").string()}, "1")
                   .problem.empty());                             // read as the configured type 8
  // There is no zandrel2.cfg, so the files cannot be read and the choice is left to the
  // configuration.
  EXPECT_EQ(choose({}, "2").kind, LineKind::kFromConfiguration);  // no config
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zandrel

/*
 * Checks ParseDoorCommandLine with tables of command lines: those that parse, with the node,
 * socket, drop file and local flag they set, and those that fail, with their exact error text.
 */
#include "door/bbs/door_command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace zandrel {
namespace {

// Lets a test pass a braced list, which the vector then offers as the span the parser takes.
DoorCommandLine Parsed(std::vector<std::string_view> arguments) {
  return ParseDoorCommandLine(arguments);
}

// One line per command line: what it sets, or the start of its error.
struct Case {
  std::vector<std::string_view> arguments;
  // The defaults are what an argument list leaves when it does not mention the field, so a case
  // lists only up to the last field it sets.
  std::string node = "";
  int socket_fd = -1;
  std::string drop_file = "";
  bool local = false;
  std::string error = "";
};

TEST(DoorCommandLineTest, LongOptionsAndDoorKitSwitchesInAnyCase) {
  const Case cases[] = {
      {{}, ""},
      {{"3"}, "3"},
      {{"03", "extra", "words"}, "03"},
      {{"-N", "4"}, "4"},
      {{"-n", "4"}, "4"},
      {{"-NODE", "5"}, "5"},
      {{"-Node=6"}, "6"},
      {{"--node", "7"}, "7"},
      {{"-N", "2", "3"}, "2"},
      {{"1", "-SOCKET", "5"}, "1", 5},
      {{"1", "-socket=5"}, "1", 5},
      {{"1", "-H", "6"}, "1", 6},
      {{"1", "-h", "6"}, "1", 6},
      {{"1", "-HANDLE", "7"}, "1", 7},
      {{"1", "--socket", "8"}, "1", 8},
      {{"1", "-D", "/bbs/node1/DOOR32.SYS"}, "1", -1, "/bbs/node1/DOOR32.SYS"},
      {{"1", "-dropfile", "a b.def"}, "1", -1, "a b.def"},
      {{"1", "--dropfile=x.sys"}, "1", -1, "x.sys"},
      {{"1", "-L"}, "1", -1, "", true},
      {{"-local", "2"}, "2", -1, "", true},
      {{"--local"}, "", -1, "", true},
      // A node number that starts with a minus sign is a bad node, not an option.
      {{"-1"}, "-1"},
  };
  for (const Case& c : cases) {
    const DoorCommandLine command = ParseDoorCommandLine(c.arguments);
    // Failures are labelled by the first argument, or by "(none)" for the empty list.
    const std::string name = c.arguments.empty() ? "(none)" : std::string(c.arguments[0]);
    EXPECT_EQ(command.error, "") << name;
    EXPECT_EQ(command.node_text, c.node) << name;
    EXPECT_EQ(command.line.socket_fd, c.socket_fd) << name;
    EXPECT_EQ(command.line.drop_file_path, c.drop_file) << name;
    EXPECT_EQ(command.line.local, c.local) << name;
  }
}

TEST(DoorCommandLineTest, EachMistakeIsOneLineThatNamesItAndPointsToHelp) {
  // In "-Q -x" both options are unknown, yet only -Q is named, since the first error is kept. In
  // "--socket -3" the -3 is taken as the value and then refused as negative.
  const std::pair<std::vector<std::string_view>, std::string> cases[] = {
      {{"1", "-x"}, "unknown option -x"},
      {{"1", "--frobnicate=3"}, "unknown option --frobnicate=3"},
      {{"-Q", "-x"}, "unknown option -Q"},
      {{"1", "-N"}, "-N needs a value"},
      {{"1", "-h"}, "-h needs a value"},
      {{"1", "--stdio=yes"}, "--stdio takes no value"},
      {{"1", "-H", "five"}, "-H needs a descriptor number, not \"five\""},
      {{"1", "--socket", "-3"}, "--socket needs a descriptor number, not \"-3\""},
      {{"1", "--stdio", "-H", "5"}, "--stdio, --socket and --local exclude each other"},
      {{"1", "-L", "--stdio"}, "--stdio, --socket and --local exclude each other"},
  };
  for (const auto& [arguments, error] : cases) {
    const std::string shown = ParseDoorCommandLine(arguments).error;
    // Labelled by the second argument, which every case has.
    EXPECT_EQ(shown, error + "; see Zandrel --help") << arguments[1];
  }
}

TEST(DoorCommandLineTest, SwitchesWithoutValues) {
  // "--STDIO" in capitals matches --stdio, and --device takes the next argument as its value.
  const DoorCommandLine command = Parsed({"--STDIO", "--utf8", "--device", "/dev/ttyUSB0"});
  EXPECT_TRUE(command.line.stdio);
  EXPECT_TRUE(command.utf8);
  EXPECT_EQ(command.device, "/dev/ttyUSB0");
  EXPECT_FALSE(command.help);
  EXPECT_TRUE(Parsed({"--help"}).help);
  EXPECT_TRUE(Parsed({"--version"}).version);
}

}  // namespace
}  // namespace zandrel

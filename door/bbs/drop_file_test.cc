/*
 * Tests ParseDropFile and DropFileType against drop files built in memory. Lines joins lines with
 * an ending, WithLines sets numbered lines and fills the gaps with "x", and the two PCBoard
 * helpers place fields at fixed columns of one line. The tests cover control bytes and UTF-8 in
 * names for every type, and each type's own layout with local and odd values. They also cover
 * short, empty and binary content, unknown types, DOOR32.SYS, and how its file name is recognised.
 */
#include "door/bbs/drop_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zandrel {
namespace {

std::string Lines(const std::vector<std::string>& lines, const char* ending = "\r\n") {
  std::string text;
  // Every line gets the ending, the last one too.
  for (const std::string& line : lines) text += line + ending;
  return text;
}

// Line n (from 1) set, the lines before it filled with "x".
std::vector<std::string> WithLines(std::initializer_list<std::pair<int, std::string>> set) {
  std::vector<std::string> lines;
  for (const auto& [n, text] : set) {
    // The vector only grows, so a pair may set a line before an earlier one. The "x" filler is why
    // many expected fields below read "x".
    if (lines.size() < static_cast<size_t>(n)) lines.resize(static_cast<size_t>(n), "x");
    lines[static_cast<size_t>(n - 1)] = text;
  }
  return lines;
}

// The fields every drop-file type fills.
struct Fields {
  std::string first_name;
  std::string last_name;
  std::string baud_text;
  std::string graphics_text;
  std::string drop_minutes_text;
};

struct Case {
  const char* name;
  const char* type;
  std::string content;
  Fields expected;
};

std::string PcBoard12Line(const std::string& baud, const std::string& name,
                          const std::string& graphics) {
  // Counting columns from 1, the baud lands in 11 to 14, the name in 15 to 39 cut to 25
  // characters, and the graphics text from 57, which are the places type "2" reads.
  std::string line(60, ' ');
  line.replace(10, baud.size(), baud);
  line.replace(14, std::min<size_t>(name.size(), 25), name.substr(0, 25));
  line.replace(56, graphics.size(), graphics);
  return line;
}

std::string PcBoard14Line(char graphics, const std::string& baud, const std::string& name) {
  // Index 11 is column 12 for graphics. The baud starts at column 19, and the name fills at most
  // columns 85 to 108, the fields type "3" reads.
  std::string line(120, ' ');
  line[11] = graphics;
  line.replace(18, baud.size(), baud);
  line.replace(84, std::min<size_t>(name.size(), 24), name.substr(0, 24));
  return line;
}

// Whatever the layout, no byte below 0x20 nor DEL in a name survives the reading.
TEST(DropFileTest, ControlBytesInANameBecomeAVisibleStandIn) {
  // ESC, DEL, BEL and 0x01 each become '?'. In the door.sys case the line is not valid UTF-8, so
  // it is read as code page 437, and 0x9B stays in the last name because it is neither below 0x20
  // nor DEL.
  const Case cases[] = {
      {"dorinfo1.def",
       "1",
       Lines(WithLines({{5, "2400 BAUD,N,8,1"}, {7, "EVIL\x1b[2J"}, {8, "\x1b]0;OWNED\x07X"}})),
       {"EVIL?[2J", "?]0;OWNED?X", "", "", ""}},
      {"Callinfo.bbs",
       "4",
       Lines(WithLines({{1, "A\x7f\001B C\x1b[31mD"}})),
       {"A??B", "C?[31mD", "", "", ""}},
      {"door.sys",
       "6",
       Lines(WithLines({{10, "JO\x1bHN S\x9bMITH"}})),
       {"JO?HN", "S\x9bMITH", "", "", ""}},
  };
  for (const Case& c : cases) {
    const CallerInfo got = ParseDropFile(c.type, c.content);
    EXPECT_EQ(got.first_name, c.expected.first_name) << c.name;
    EXPECT_EQ(got.last_name, c.expected.last_name) << c.name;
  }
}

// Every type writes the caller's name in its own place; the name is read by one rule.
struct NamePlace {
  const char* type;
  std::string (*file)(const std::string& first, const std::string& last);
};
// Kept in type order, "1" to "8", because the cut test below picks entries by index.
const NamePlace kNamePlaces[] = {
    {"1",
     [](const std::string& f, const std::string& l) {
       // Type "1" alone writes the first and last names on lines of their own; the other types
       // write one name that the reading splits.
       return Lines(WithLines({{7, f}, {8, l}}));
     }},
    {"2", [](const std::string& f,
             const std::string& l) { return Lines({PcBoard12Line("9600", f + " " + l, "-1")}); }},
    {"3", [](const std::string& f,
             const std::string& l) { return Lines({PcBoard14Line('1', "9600", f + " " + l)}); }},
    {"4",
     [](const std::string& f, const std::string& l) {
       return Lines(WithLines({{1, f + " " + l}}));
     }},
    {"5",
     [](const std::string& f, const std::string& l) {
       return Lines(WithLines({{2, f + " " + l}}));
     }},
    {"6",
     [](const std::string& f, const std::string& l) {
       return Lines(WithLines({{10, f + " " + l}}));
     }},
    {"7",
     [](const std::string& f, const std::string& l) {
       return Lines(WithLines({{2, f + " " + l}}));
     }},
    {"8",
     [](const std::string& f, const std::string& l) {
       return Lines(WithLines({{6, f + " " + l}}));
     }},
};

TEST(DropFileTest, AUtf8NameIsReadAsTheSameLettersInCodePage437) {
  // Bytes that are not valid UTF-8 come through unchanged. A UTF-8 letter becomes one code page
  // 437 byte, or '?' when the code page lacks it.
  const struct {
    const char* what;
    std::string first, last;            // as the host writes them
    std::string first_read, last_read;  // as the door keeps them
  } cases[] = {
      {"UTF-8 with accents", "Jos\xC3\xA9", "M\xC3\xBCller", "Jos\x82", "M\x81ller"},
      {"UTF-8 with letters code page 437 lacks", "\xC5\x81ukasz", "W\xC4\x85s\xC3\xB3w", "?ukasz",
       "W?s\xA2w"},
      {"code page 437 with accents, not UTF-8", "Jos\x82", "M\x81ller", "Jos\x82", "M\x81ller"},
      {"plain ASCII", "John", "Smith", "John", "Smith"},
  };
  for (const NamePlace& place : kNamePlaces) {
    for (const auto& c : cases) {
      const CallerInfo got = ParseDropFile(place.type, place.file(c.first, c.last));
      EXPECT_EQ(got.first_name, c.first_read) << "type " << place.type << ", " << c.what;
      EXPECT_EQ(got.last_name, c.last_read) << "type " << place.type << ", " << c.what;
    }
  }
}

// A UTF-8 name is cut at the type's limit of letters, never inside a letter.
TEST(DropFileTest, AUtf8NameIsCutAfterItsFifteenthLetter) {
  const std::string last = "\xC3\x85ngstr\xC3\xB6msson-W\xC3\xB6lk";  // 17 letters, 20 bytes
  // The 20 bytes become 17 code page 437 bytes before type "8"'s limit of 15 applies, so the cut
  // falls after "W\x94" and drops the "lk".
  EXPECT_EQ(ParseDropFile("8", kNamePlaces[7].file("Ann", last)).last_name,
            "\x8Fngstr\x94msson-W\x94");
  // Type "1" reads the first name from columns 1 to 15 of its seventh line, the same limit counted
  // in letters.
  EXPECT_EQ(ParseDropFile("1", kNamePlaces[0].file(last, "X")).first_name,
            "\x8Fngstr\x94msson-W\x94");
}

TEST(DropFileTest, EveryTypeByItsOwnLayout) {
  // PCBoard's name field is read up to its first pair of spaces: "JOHN SMITH" padded to 25 gives
  // "SMITH", while a name filling all 25 columns has no pair, so the last name is empty. The
  // graphics text "0 " stays as taken, since only "-1" is rewritten, and the speed code "4" gives
  // "1920".
  const Case cases[] = {
      {"dorinfo1.def",
       "1",
       Lines(WithLines({{5, "2400 BAUD,N,8,1"}, {7, "JOHN"}, {8, "SMITH"}, {10, "1"}, {12, "45"}})),
       {"JOHN", "SMITH", "2400", "1", "45"}},
      {"dorinfo1.def local",
       "1",
       Lines(WithLines({{5, "0 BAUD,N,8,1"}, {7, "SYSOP"}, {8, "X"}, {10, "0"}, {12, "999"}})),
       {"SYSOP", "X", "0 BA", "0", "999"}},
      {"dorinfo1.def long names cut at 15",
       "1",
       Lines(WithLines({{7, "ABCDEFGHIJKLMNOPQ"}, {8, "abcdefghijklmnopq"}})),
       {"ABCDEFGHIJKLMNO", "abcdefghijklmno", "x", "", ""}},
      {"PCBoard.sys",
       "2",
       Lines({PcBoard12Line("9600", "JOHN SMITH", "-1")}),
       {"JOHN", "SMITH", "9600", "1", "30"}},
      {"PCBoard.sys local, name filling the field",
       "2",
       Lines({PcBoard12Line("Loca", "JOHN SMITHSONIANXXXXXXXXX", "0 ")}),
       {"JOHN", "", "0 BA", "0 ", "30"}},
      {"pcboard.sys",
       "3",
       Lines({PcBoard14Line('1', "1440", "MARY JONES")}),
       {"MARY", "JONES", "1440", "1", "30"}},
      {"Callinfo.bbs 19200",
       "4",
       Lines(WithLines({{1, "JOHN SMITH"}, {2, "4"}, {5, "30"}, {6, "1"}, {28, "REMOTE"}})),
       {"JOHN", "SMITH", "1920", "1", "30"}},
      {"Callinfo.bbs 300",
       "4",
       Lines(WithLines({{1, "JOHN SMITH"}, {2, "1"}})),
       {"JOHN", "SMITH", " 300", "", ""}},
      {"Callinfo.bbs unknown speed code",
       "4",
       Lines(WithLines({{1, "JOHN SMITH"}, {2, "7"}})),
       {"JOHN", "SMITH", "", "", ""}},
      {"Callinfo.bbs local",
       "4",
       Lines(WithLines({{1, "SYSOP"}, {2, "0"}, {28, "LOCAL"}})),
       {"", "SYSOP", "0 BA", "x", "x"}},
      {"sfdoors.dat",
       "5",
       Lines(WithLines({{2, "JOHN Q SMITH"}, {5, "2400"}, {7, "60"}, {10, "TRUE"}})),
       {"JOHN", "Q SMITH", "2400", "1", "60"}},
      {"sfdoors.dat local, no graphics",
       "5",
       Lines(WithLines({{2, "JOHN SMITH"}, {5, "0"}, {7, "60"}, {10, "FALSE"}})),
       {"JOHN", "SMITH", "0 BA", "0", "60"}},
      {"sfdoors.dat odd graphics",
       "5",
       Lines(WithLines({{2, "JOHN SMITH"}, {10, "true"}})),
       {"JOHN", "SMITH", "x", "", "x"}},
      {"door.sys",
       "6",
       Lines(WithLines({{1, "COM2:"}, {2, "9600"}, {10, "JOHN SMITH"}, {19, "55"}, {20, "GR"}})),
       {"JOHN", "SMITH", "9600", "1", "55"}},
      {"door.sys COM0 is local whatever the speed",
       "6",
       Lines(WithLines({{1, "COM0:"}, {2, "9600"}, {10, "SYSOP"}, {20, "NG"}})),
       {"", "SYSOP", "0 BA", "0", "x"}},
      {"door.sys Local speed",
       "6",
       Lines(WithLines({{1, "COM1:"}, {2, "LOCAL"}, {20, "RIP"}})),
       {"", "x", "0 BA", "RI", "x"}},
      {"chain.txt",
       "7",
       Lines(WithLines({{2, "JOHN SMITH"}, {14, "1"}, {15, "1"}, {16, "1800.00"}, {20, "2400"}})),
       {"JOHN", "SMITH", "2400", "1", "30"}},
      {"chain.txt long time, leading space",
       "7",
       Lines(WithLines({{2, "JOHN SMITH"}, {15, "1"}, {16, " 45000.00"}, {20, "14400"}})),
       {"JOHN", "SMITH", "1440", "x", "750"}},
      {"chain.txt local",
       "7",
       Lines(WithLines({{2, "SYSOP"}, {15, "0"}, {16, "600"}, {20, "2400"}})),
       {"", "SYSOP", "0 BA", "x", "10"}},
      {"chain.txt last name up to 25",
       "7",
       Lines(WithLines({{2, "A " + std::string(30, 'b')}, {16, "x"}})),
       {"A", std::string(25, 'b'), "", "x", "0"}},
  };
  // chain.txt's seconds lose the dot, the two characters after it and every space before dividing:
  // "1800.00" gives 1800/60 = 30, " 45000.00" gives 750, and "x" reads as 0. Its baud "14400"
  // keeps four columns, "1440".
  for (const Case& c : cases) {
    const CallerInfo got = ParseDropFile(c.type, c.content);
    EXPECT_EQ(got.first_name, c.expected.first_name) << c.name;
    // A one-word name such as "SYSOP" has no space to split at, so it becomes the last name and
    // the first name is empty.
    EXPECT_EQ(got.last_name, c.expected.last_name) << c.name;
    // A local session shows as the text "0 BA". dorinfo's "0 BAUD" cut to four columns equals it,
    // and door.sys's "COM0" rule runs after the speed rule, so it overrides "9600".
    EXPECT_EQ(got.baud_text, c.expected.baud_text) << c.name;
    // Graphics words are matched exactly: "true" in lower case gives empty text for type "5", and
    // "RIP" is cut to "RI" by type "6"'s two columns.
    EXPECT_EQ(got.graphics_text, c.expected.graphics_text) << c.name;
    EXPECT_EQ(got.drop_minutes_text, c.expected.drop_minutes_text) << c.name;
  }
}

TEST(DropFileTest, LfOnlyShortEmptyAndBinaryFilesReadByTheSameRules) {
  // With LF endings the sixteenth line still reads "120", which gives 120/60 = 2 minutes.
  const std::string lf = Lines(WithLines({{2, "JOHN SMITH"}, {16, "120"}, {20, "2400"}}), "\n");
  EXPECT_EQ(ParseDropFile("7", lf).drop_minutes_text, "2");
  for (const char* type : {"1", "2", "3", "4", "5", "6", "7"}) {
    const CallerInfo empty = ParseDropFile(type, "");
    EXPECT_EQ(empty.first_name, "") << type;
    EXPECT_FALSE(empty.local()) << type;
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 7919) & 0xFF));
    // Nothing is checked for the binary bytes; the call only has to return.
    ParseDropFile(type, binary);
  }
}

TEST(DropFileTest, UnknownTypesReadNothing) {
  // Types must match exactly, so " 1" with a leading space is as unknown as "9". The empty
  // caller's FullName is then a lone space.
  for (const char* type : {"", "0", "9", "C", " 1"}) {
    const CallerInfo c = ParseDropFile(type, "JOHN SMITH\r\n2400\r\n");
    EXPECT_EQ(c.FullName(), " ") << type;
    EXPECT_EQ(c.baud_text, "") << type;
    EXPECT_EQ(DropFileName(type), "") << type;
  }
}

// DOOR32.SYS as ENiGMAÂ½ wrote it for a telnet caller, and the variants other hosts write.
std::vector<std::string> Door32(std::string comm, std::string handle, std::string baud = "115200",
                                std::string name = "Trial Caller", std::string emulation = "1") {
  // The comm type comes first, then the handle and the baud. The name is sixth, the minutes ninth
  // and the emulation tenth, as type "8" reads them.
  return {comm,          handle, baud,  "EnigmaTrial", "1", name,
          "trialcaller", "100",  "546", emulation,     "1"};
}

TEST(DropFileTest, Door32) {
  struct Door32Case {
    const char* name;
    std::string content;
    Fields expected;
    std::string comm_type;
    std::string handle;
  };
  // Bauds keep four columns, so "115200" reads "1152", and comm type "0" marks the session local
  // whatever the baud. A missing emulation reads as empty text, which is not "0", so the short and
  // empty files still get graphics "1". The handle "-1" is kept as text.
  const Door32Case cases[] = {
      {"telnet socket", Lines(Door32("2", "5")), {"Trial", "Caller", "1152", "1", "546"}, "2", "5"},
      {"standard I/O as ENiGMA writes it",
       Lines(Door32("2", "-1")),
       {"Trial", "Caller", "1152", "1", "546"},
       "2",
       "-1"},
      {"local",
       Lines(Door32("0", "0", "38400")),
       {"Trial", "Caller", "0 BA", "1", "546"},
       "0",
       "0"},
      {"serial at 57600",
       Lines(Door32("1", "1", "57600")),
       {"Trial", "Caller", "5760", "1", "546"},
       "1",
       "1"},
      {"emulation 0 is no graphics",
       Lines(Door32("2", "5", "115200", "A B", "0")),
       {"A", "B", "1152", "0", "546"},
       "2",
       "5"},
      {"AVATAR and RIP have ANSI",
       Lines(Door32("2", "5", "115200", "A B", "3")),
       {"A", "B", "1152", "1", "546"},
       "2",
       "5"},
      {"one-word name",
       Lines(Door32("2", "5", "115200", "sysop")),
       {"", "sysop", "1152", "1", "546"},
       "2",
       "5"},
      {"LF endings",
       Lines(Door32("2", "7"), "\n"),
       {"Trial", "Caller", "1152", "1", "546"},
       "2",
       "7"},
      {"short: two lines", Lines({"2", "9"}), {"", "", "", "1", ""}, "2", "9"},
      {"empty", "", {"", "", "", "1", ""}, "", ""},
  };
  for (const Door32Case& c : cases) {
    const CallerInfo got = ParseDropFile("8", c.content);
    EXPECT_EQ(got.first_name, c.expected.first_name) << c.name;
    EXPECT_EQ(got.last_name, c.expected.last_name) << c.name;
    EXPECT_EQ(got.baud_text, c.expected.baud_text) << c.name;
    EXPECT_EQ(got.graphics_text, c.expected.graphics_text) << c.name;
    EXPECT_EQ(got.drop_minutes_text, c.expected.drop_minutes_text) << c.name;
    EXPECT_EQ(got.comm_type_text, c.comm_type) << c.name;
    EXPECT_EQ(got.comm_handle_text, c.handle) << c.name;
  }
}

TEST(DropFileTest, ADoor32FileIsKnownByItsNameInAnyCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"/bbs/node1/door32.sys", "8"}, {"DOOR32.SYS", "8"},     {"/x/Door32.Sys", "8"},
      {"/bbs/node1/door.sys", "6"},   {"door32.sys.bak", "6"}, {"/door32.sys/x", "6"},
  };
  // Only the last path component is compared, so "door32.sys.bak" and a directory named door32.sys
  // fall back to the configured "6".
  for (const auto& [path, type] : cases) EXPECT_EQ(DropFileType(path, "6"), type) << path;
}

}  // namespace
}  // namespace zandrel

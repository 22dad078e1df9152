/*
 * Tests file-name building and whole runs of RunLogoView against recording fakes. Each run goes
 * through a PictureOpener that logs the name asked for and serves the fixture's bytes, or nullptr
 * when none are set. The fakes keep every text-screen call and every shown screen, so the order of
 * clears, lines and display can be compared.
 */
#include "logo/logo_view.h"

#include <gtest/gtest.h>

#include "logo/testing/memory_picture.h"
#include "logo/testing/pcx_builder.h"

namespace zandrel::logo {
namespace {

// What the viewer did to its text screen, one entry per call ("<clear>" or the line).
class RecordedTextScreen : public TextScreen {
 public:
  void Clear() override { calls.push_back("<clear>"); }
  void WriteLine(std::string_view text) override { calls.emplace_back(text); }
  std::vector<std::string> calls;
};

class RecordedDisplay : public Display {
 public:
  void Show(const ScreenImage& screen) override { shown.push_back(screen); }
  std::vector<ScreenImage> shown;
};

TEST(LogoViewTest, FileNames) {
  const std::string long_name(85, 'a');
  const std::string long_name_without_dot(78, 'b');
  struct Case {
    std::string argument, name;
  } cases[] = {
      {"LOGO", "LOGO.pcx"},
      {"..\\LOGO", "..\\LOGO"},
      {"pictures/logo", "pictures/logo.pcx"},
      {"rulk.PCX", "rulk.PCX"},
      {"logo.", "logo."},
      {long_name, std::string(80, 'a')},
      {long_name_without_dot, long_name_without_dot + ".p"},
  };
  // The 78-character name plus ".pcx" is 82 long and is cut back to 80, leaving ".p".
  for (const Case& c : cases) EXPECT_EQ(PictureFileName(c.argument), c.name) << c.argument;
}

class LogoViewRunTest : public ::testing::Test {
 protected:
  int Run(const std::optional<std::string>& argument) {
    const PictureOpener open = [this](const std::string& name) -> std::unique_ptr<PictureFile> {
      opened.push_back(name);
      // A null file stands for a picture that cannot be opened, which the viewer must report as an
      // error.
      if (!picture) return nullptr;
      return std::make_unique<MemoryPicture>(*picture);
    };
    return RunLogoView(argument, text, open, adapter, display);
  }

  std::optional<std::vector<uint8_t>> picture;
  std::vector<std::string> opened;
  RecordedTextScreen text;
  RecordedDisplay display;
  PcAdapter adapter;
};

TEST_F(LogoViewRunTest, ShowsThePictureThenGoesBackToAClearTextScreen) {
  PcxHeader header = MakeHeader(1, 2, 4, 1);
  header.version = 3;  // the mode's own colors: black, cyan, magenta, white
  // The one byte holds the row's four two-bit pixels, 3, 2, 1 and 0 from the left, so pixel 0 and
  // pixel 3 must show different colors.
  picture = PcxFile(header, {{0b11100100, 0}});
  EXPECT_EQ(Run("LOGO"), 0);
  EXPECT_EQ(opened, std::vector<std::string>{"LOGO.pcx"});
  EXPECT_EQ(text.calls, (std::vector<std::string>{"<clear>", "<clear>"}));
  ASSERT_EQ(display.shown.size(), 1u);
  // The size is the whole 320 x 200 mode screen, not the four-pixel picture.
  EXPECT_EQ(display.shown[0].width, 320);
  EXPECT_EQ(display.shown[0].height, 200);
  EXPECT_NE(display.shown[0].at(0, 0), display.shown[0].at(3, 0));
}

TEST_F(LogoViewRunTest, WithoutAnArgumentTheLogoFileAfterAnEmptyLine) {
  EXPECT_EQ(Run(std::nullopt), 0);
  EXPECT_EQ(opened, std::vector<std::string>{"rodiviz.pcx"});
  // The empty line comes before the opener is called. The failed open then clears the screen and
  // writes the error, and nothing is displayed.
  EXPECT_EQ(text.calls, (std::vector<std::string>{"<clear>", "", "<clear>", "ERROR",
                                                  "Can't open file - rodiviz.pcx"}));
  EXPECT_TRUE(display.shown.empty());
}

TEST_F(LogoViewRunTest, AnErrorIsShownOnTheTextScreenWithExitCodeZero) {
  // A header-sized block that does not pass as a PCX file must end in the error text with exit
  // code 0.
  picture = std::vector<uint8_t>(128, 0);
  EXPECT_EQ(Run("bad.pcx"), 0);
  EXPECT_EQ(text.calls, (std::vector<std::string>{"<clear>", "<clear>", "ERROR",
                                                  "This is not a valid PCX image file."}));
  EXPECT_TRUE(display.shown.empty());
}

}  // namespace
}  // namespace zandrel::logo

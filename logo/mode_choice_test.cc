/*
 * Tests ChooseVideoMode against a table of headers. Each case sets only the plane count, the bits
 * per pixel and the row range. It then checks the chosen mode and its last row offset, or checks
 * that no mode is chosen.
 */
#include "logo/mode_choice.h"

#include <gtest/gtest.h>

#include "logo/video_modes.h"

namespace zandrel::logo {
namespace {

TEST(ModeChoiceTest, PlanesBitsAndHeightPickTheMode) {
  struct Case {
    int planes, bits, ymin, ymax;
    int mode;  // -1: no mode
    // Expected choice->last_row_offset. In every case with a mode it is that mode's height minus
    // one, for example 479 for 640 x 480. It is unused when mode is -1.
    int last_row_offset;
  } cases[] = {
      {4, 1, 0, 349, kEga640x350x16, 349},    // 350 rows
      {4, 1, 0, 350, kVga640x480x16, 479},    // 351 rows
      {4, 1, 100, 449, kEga640x350x16, 349},  // the height, not ymax, decides
      {4, 1, 0, 1000, kVga640x480x16, 479},
      {1, 1, 0, 199, kCga640x200x2, 199},
      {1, 1, 0, 5000, kCga640x200x2, 199},
      {1, 2, 0, 199, kCga320x200x4, 199},
      {1, 8, 0, 199, kMcga320x200x256, 199},
      {1, 8, 0, 399, kMcga320x200x256, 199},
      {1, 4, 0, 199, -1, 0},  // packed 16 colors
      {4, 2, 0, 199, -1, 0},
      {3, 1, 0, 199, -1, 0},
      {3, 8, 0, 199, -1, 0},  // 24-bit color
      {4, 8, 0, 199, -1, 0},
      {0, 0, 0, 199, -1, 0},
  };
  for (const Case& c : cases) {
    // The other fields keep their zero defaults, so only the four fields set below differ between
    // cases.
    PcxHeader header;
    header.planes = static_cast<uint8_t>(c.planes);
    header.bits_per_pixel = static_cast<uint8_t>(c.bits);
    header.ymin = static_cast<uint16_t>(c.ymin);
    header.ymax = static_cast<uint16_t>(c.ymax);
    const auto choice = ChooseVideoMode(header);
    // Tags any failure with the case's inputs, since every case in the loop otherwise reports from
    // the same lines.
    SCOPED_TRACE(testing::Message()
                 << c.planes << " planes, " << c.bits << " bits, rows " << c.ymin << "-" << c.ymax);
    if (c.mode < 0) {
      EXPECT_FALSE(choice);
    } else {
      // ASSERT rather than EXPECT, so an empty optional is never dereferenced below. A failure
      // here ends the whole test and skips the remaining cases.
      ASSERT_TRUE(choice);
      EXPECT_EQ(choice->mode, c.mode);
      EXPECT_EQ(choice->last_row_offset, c.last_row_offset);
    }
  }
}

}  // namespace
}  // namespace zandrel::logo

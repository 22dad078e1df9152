/*
 * Checks the default color registers at chosen entries, and the geometry FindAdapterMode reports
 * for each mode. ExpectColors builds a whole 256-entry set once and compares only the listed
 * landmarks, printing a failing register in hex with its three channels.
 */
#include "logo/adapter_modes.h"

#include <gtest/gtest.h>

#include "logo/video_modes.h"

namespace zandrel::logo {
namespace {

// One register index and the color it must hold.
struct Landmark {
  int index;
  Rgb color;
};

void ExpectColors(ColorSet set, std::initializer_list<Landmark> landmarks) {
  const std::array<Rgb, 256> colors = DefaultColorRegisters(set);
  for (const Landmark& landmark : landmarks) {
    const Rgb& got = colors[landmark.index];
    EXPECT_EQ(got, landmark.color) << "register " << std::hex << landmark.index << ": "
                                   << int(got.red) << "," << int(got.green) << "," << int(got.blue);
  }
}

TEST(AdapterModesTest, TheVgaColorSetOfMode13h) {
  // The landmarks sit at the seams of the set: the CGA colors, the grey ramp, the first entry and
  // turning points of several hue rings, the last filled register 0xF7, and the black tail from
  // 0xF8.
  ExpectColors(ColorSet::kVga256,
               {{0x00, {0x00, 0x00, 0x00}}, {0x06, {0x2A, 0x15, 0x00}}, {0x0E, {0x3F, 0x3F, 0x15}},
                {0x0F, {0x3F, 0x3F, 0x3F}}, {0x11, {0x05, 0x05, 0x05}}, {0x1C, {0x2D, 0x2D, 0x2D}},
                {0x1F, {0x3F, 0x3F, 0x3F}}, {0x20, {0x00, 0x00, 0x3F}}, {0x25, {0x3F, 0x00, 0x2F}},
                {0x2F, {0x10, 0x3F, 0x00}}, {0x37, {0x00, 0x10, 0x3F}}, {0x38, {0x1F, 0x1F, 0x3F}},
                {0x53, {0x3A, 0x2D, 0x3F}}, {0x68, {0x00, 0x00, 0x1C}}, {0x77, {0x07, 0x1C, 0x00}},
                {0xB3, {0x0C, 0x00, 0x10}}, {0xE3, {0x0F, 0x0B, 0x10}}, {0xF7, {0x0B, 0x0C, 0x10}},
                {0xF8, {0x00, 0x00, 0x00}}, {0xFF, {0x00, 0x00, 0x00}}});
}

TEST(AdapterModesTest, TheEgaMonitorsSixtyFourColors) {
  // 0x40 is the first register past the 64 decoded values and must be black.
  ExpectColors(ColorSet::kEgaMonitor, {{0x07, {0x2A, 0x2A, 0x2A}},
                                       {0x08, {0x00, 0x00, 0x15}},
                                       {0x09, {0x00, 0x00, 0x3F}},
                                       {0x14, {0x2A, 0x15, 0x00}},
                                       {0x24, {0x3F, 0x00, 0x00}},
                                       {0x38, {0x15, 0x15, 0x15}},
                                       {0x3F, {0x3F, 0x3F, 0x3F}},
                                       {0x40, {0x00, 0x00, 0x00}}});
}

TEST(AdapterModesTest, TheCgaMonitorReadsIntensityAndIgnoresTwoBits) {
  // 0x0E and 0x26 differ from 0x06 only in the ignored bits 3 and 5, so they must read the same
  // brown; 0x28 sets only those bits and reads black.
  ExpectColors(ColorSet::kCgaMonitor, {{0x06, {0x2A, 0x15, 0x00}},
                                       {0x0E, {0x2A, 0x15, 0x00}},
                                       {0x26, {0x2A, 0x15, 0x00}},
                                       {0x13, {0x15, 0x3F, 0x3F}},
                                       {0x16, {0x3F, 0x3F, 0x15}},
                                       {0x17, {0x3F, 0x3F, 0x3F}},
                                       {0x28, {0x00, 0x00, 0x00}},
                                       {0x3F, {0x3F, 0x3F, 0x3F}}});
}

TEST(AdapterModesTest, ModesKnowTheirGeometry) {
  struct Case {
    uint8_t number;
    int width, height, bits;
    MemoryLayout layout;
  } cases[] = {
      {kCga320x200x4, 320, 200, 2, MemoryLayout::kCgaBanks},
      {kCga640x200x2, 640, 200, 1, MemoryLayout::kCgaBanks},
      {kEga640x350x16, 640, 350, 4, MemoryLayout::kPlanar},
      {kVga640x480x16, 640, 480, 4, MemoryLayout::kPlanar},
      {kMcga320x200x256, 320, 200, 8, MemoryLayout::kLinear},
  };
  for (const Case& c : cases) {
    const AdapterMode* mode = FindAdapterMode(c.number);
    // ASSERT ends the test before the fields would be read through a null pointer.
    ASSERT_NE(mode, nullptr) << int(c.number);
    EXPECT_EQ(mode->width, c.width);
    EXPECT_EQ(mode->height, c.height);
    EXPECT_EQ(mode->bits_per_pixel, c.bits);
    EXPECT_EQ(mode->layout, c.layout);
  }
  // Numbers absent from the mode table must give nullptr.
  EXPECT_EQ(FindAdapterMode(0x03), nullptr);
  EXPECT_EQ(FindAdapterMode(0x0D), nullptr);
}

}  // namespace
}  // namespace zandrel::logo

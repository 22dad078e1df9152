/*
 * Picks the graphics mode for a PCX header by scanning a rule table in order and returning the
 * first rule whose planes, bits per pixel and height class all match.
 */
#include "logo/mode_choice.h"

#include "logo/video_modes.h"

namespace zandrel::logo {
namespace {

enum class Height { kAny, kUpTo350Rows, kMoreThan350Rows };

struct ModeRule {
  uint8_t planes;
  uint8_t bits_per_pixel;
  Height height;
  ModeChoice choice;
};

constexpr ModeRule kModeRules[] = {
    {4, 1, Height::kUpTo350Rows, {kEga640x350x16, 349}},
    {4, 1, Height::kMoreThan350Rows, {kVga640x480x16, 479}},
    {1, 1, Height::kAny, {kCga640x200x2, 199}},
    {1, 2, Height::kAny, {kCga320x200x4, 199}},
    {1, 8, Height::kAny, {kMcga320x200x256, 199}},
};

bool HeightFits(Height height, const PcxHeader& header) {
  // Counts rows below the top, so 349 means 350 rows: ymin 0 with ymax 349 picks the 640 x 350
  // mode, and ymax 479 the 640 x 480 one. A ymax below ymin gives a negative value, which counts
  // as up to 350 rows.
  const int rows_below_top = header.ymax - header.ymin;
  switch (height) {
    case Height::kAny:
      return true;
    case Height::kUpTo350Rows:
      return rows_below_top <= 349;
    case Height::kMoreThan350Rows:
      return rows_below_top > 349;
  }
  return false;
}

}  // namespace

std::optional<ModeChoice> ChooseVideoMode(const PcxHeader& header) {
  for (const ModeRule& rule : kModeRules) {
    if (rule.planes == header.planes && rule.bits_per_pixel == header.bits_per_pixel &&
        HeightFits(rule.height, header)) {
      return rule.choice;
    }
  }
  // Any other combination, such as 8 bits in 4 planes, has no rule.
  return std::nullopt;
}

}  // namespace zandrel::logo

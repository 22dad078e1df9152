#include "door/game/curve_table.h"

namespace zandrel {

namespace {

struct CurveRow {
  int curve_stop;
  Curve curve;
};

// The two halves mirror each other around the straight stop 34.
// clang-format off
constexpr CurveRow kCurveTable[] = {
    // stop, {drift row, hook row}
    {26, {18, 12}},
    {27, {18, 11}},
    {28, {15,  9}},
    {29, {15,  8}},
    {30, {13,  7}},
    {31, {12,  7}},
    {32, { 8,  3}},
    {33, { 8,  2}},
    // 34 rolls straight: no drift, no hook.
    {35, { 8,  2}},
    {36, { 8,  3}},
    {37, {12,  7}},
    {38, {13,  7}},
    {39, {15,  8}},
    {40, {15,  9}},
    {41, {18, 11}},
    {42, {18, 12}},
};
// clang-format on

}  // namespace

std::optional<Curve> CurveAt(int curve_stop) {
  for (const CurveRow& row : kCurveTable) {
    if (row.curve_stop == curve_stop) return row.curve;
  }
  return std::nullopt;
}

CurveSide SideOf(int curve_stop) {
  if (curve_stop < kStraightStop) return CurveSide::kLeft;
  if (curve_stop > kStraightStop) return CurveSide::kRight;
  return CurveSide::kStraight;
}

}  // namespace zandrel

#pragma once

#include <cstdint>

namespace zandrel::logo {

// The PC's BIOS video modes the viewer draws in.
inline constexpr uint8_t kCga320x200x4 = 0x04;
inline constexpr uint8_t kCga640x200x2 = 0x06;
inline constexpr uint8_t kEga640x350x16 = 0x10;
inline constexpr uint8_t kVga640x480x16 = 0x12;
inline constexpr uint8_t kMcga320x200x256 = 0x13;

// Where the graphics memory of those modes lies.
inline constexpr uint16_t kGraphicsSegment = 0xA000;
inline constexpr uint16_t kCgaSegment = 0xB800;

}  // namespace zandrel::logo

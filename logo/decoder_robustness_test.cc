// Random and damaged files through the whole viewer: whatever a file holds, it ends in a
// picture, a message or a file error, and (under the sanitizers) nothing is read or written
// outside a buffer.

#include <gtest/gtest.h>

#include <random>

#include "logo/show_picture.h"
#include "logo/testing/memory_picture.h"
#include "logo/testing/pcx_builder.h"
#include "platform/program_exit.h"

namespace zandrel::logo {
namespace {

// Rendering the screen reads all of video memory; every so often is enough.
void ShowWhateverItHolds(const std::vector<uint8_t>& bytes, bool render) {
  const PictureOpener open = [&bytes](const std::string&) {
    return std::make_unique<MemoryPicture>(bytes);
  };
  PcAdapter adapter;
  try {
    ShowPicture("fuzz.pcx", open, adapter);
  } catch (const ViewerError&) {
  } catch (const FileError&) {
  }
  if (render) {
    const ScreenImage screen = adapter.Screen();
    EXPECT_EQ(screen.pixels.size(), static_cast<size_t>(screen.width) * screen.height);
  }
}

// One sound picture of each kind the viewer shows.
std::vector<std::vector<uint8_t>> ValidPictures() {
  std::mt19937 random(1);
  struct Kind {
    int planes, bits, width, height;
  } kinds[] = {{1, 1, 640, 200}, {1, 2, 320, 200}, {4, 1, 640, 350},
               {4, 1, 637, 480}, {1, 8, 320, 200}, {1, 8, 37, 13}};
  std::vector<std::vector<uint8_t>> pictures;
  for (const Kind& kind : kinds) {
    const PcxHeader header = MakeHeader(kind.planes, kind.bits, kind.width, kind.height);
    std::vector<std::vector<uint8_t>> rows(kind.height);
    for (auto& row : rows) {
      row.resize(static_cast<size_t>(RowLength(header)));
      for (auto& byte : row) byte = static_cast<uint8_t>(random() % 4 == 0 ? random() : 0);
    }
    pictures.push_back(PcxFile(header, rows, PaletteBlock({})));
  }
  return pictures;
}

// Header fields set to values at and beyond their edges; bytes per line stays moderate
// except now and then, so that the test runs in seconds under the sanitizers.
void DamageHeader(std::vector<uint8_t>& bytes, std::mt19937& random) {
  const uint16_t edges[] = {0,   1,   7,   8,   79,   80,   81,    199,   200,   319,  320,
                            349, 350, 479, 480, 4000, 4002, 32767, 32768, 65534, 65535};
  auto edge = [&] { return edges[random() % std::size(edges)]; };
  auto put = [&](int offset, uint16_t value) {
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
  };
  switch (random() % 5) {
    case 0:
      put(4 + 2 * (random() % 4), edge());  // one of xmin, ymin, xmax, ymax
      break;
    case 1:
      put(66, random() % 16 == 0 ? edge() : static_cast<uint16_t>(random() % 200));
      break;
    case 2:
      bytes[65] = random() % 2 ? 1 : 4;
      bytes[3] = static_cast<uint8_t>(1 << (random() % 4));
      break;
    case 3:
      bytes[1] = static_cast<uint8_t>(random() % 2 ? 5 : 3);
      break;
    default:
      bytes[random() % kPcxHeaderSize] = static_cast<uint8_t>(random());
  }
}

void DamageBody(std::vector<uint8_t>& bytes, std::mt19937& random) {
  switch (random() % 3) {
    case 0:
      bytes.resize(random() % bytes.size());
      break;
    case 1:
      for (int i = 0; i < 20; ++i) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
      break;
    default:
      for (size_t i = kPcxHeaderSize; i < bytes.size(); i += 1 + random() % 50) {
        bytes[i] = static_cast<uint8_t>(0xC0 | random());  // runs everywhere
      }
  }
}

TEST(DecoderRobustnessTest, DamagedPictures) {
  const std::vector<std::vector<uint8_t>> pictures = ValidPictures();
  std::mt19937 random(20240601);
  for (int i = 0; i < 1500; ++i) {
    std::vector<uint8_t> bytes = pictures[random() % pictures.size()];
    for (int damage = 1 + random() % 3; damage > 0; --damage) {
      if (random() % 2) {
        DamageHeader(bytes, random);
      } else if (bytes.size() > kPcxHeaderSize) {
        DamageBody(bytes, random);
      }
    }
    ShowWhateverItHolds(bytes, i % 25 == 0);
  }
}

TEST(DecoderRobustnessTest, RandomBytesBehindAPlausibleHeader) {
  std::mt19937 random(7);
  for (int i = 0; i < 1500; ++i) {
    std::vector<uint8_t> bytes(random() % 3000);
    for (auto& byte : bytes) byte = static_cast<uint8_t>(random());
    if (bytes.size() > 3) {
      bytes[0] = kPcxManufacturer;
      bytes[2] = kRunLengthEncoding;
    }
    if (bytes.size() > 67) {
      bytes[65] = random() % 2 ? 1 : 4;
      bytes[67] = 0;  // bytes per line below 256
    }
    ShowWhateverItHolds(bytes, i % 25 == 0);
  }
}

}  // namespace
}  // namespace zandrel::logo

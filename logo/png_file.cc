/*
 * Saves a ScreenImage as an 8-bit RGB PNG. Show packs the pixels into one byte buffer, points at
 * the start of each row within it, and hands those rows to WritePng, which drives libpng over a
 * stdio file that is already open. Open, write and close errors of the file, and libpng's own
 * failures, all end in FileError.
 */
#include "logo/png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "platform/program_exit.h"

namespace zandrel::logo {
namespace {

// libpng reports errors by longjmp, so nothing here may need a destructor.
bool WritePng(std::FILE* file, int width, int height, png_bytepp rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // After a libpng error, setjmp returns here a second time with a nonzero value, so the structs
  // are freed and false is returned; a missing info struct takes the same exit.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void PngFile::Show(const ScreenImage& screen) {
  std::vector<png_byte> bytes;
  bytes.reserve(screen.pixels.size() * 3);
  for (const Rgb& pixel : screen.pixels)
    bytes.insert(bytes.end(), {pixel.red, pixel.green, pixel.blue});
  std::vector<png_bytep> rows;
  // Row y starts y × width × 3 bytes into the buffer; for a width of 640, row 2 starts at byte
  // 3840. These pointers stay valid because bytes is not resized after this point.
  for (int y = 0; y < screen.height; ++y)
    rows.push_back(bytes.data() + static_cast<size_t>(y) * screen.width * 3);

  std::FILE* file = std::fopen(path_.c_str(), "wb");
  if (file == nullptr) throw FileError(path_, errno);
  const bool written = WritePng(file, screen.width, screen.height, rows.data());
  // The stream's error flag is read before fclose, because a FILE cannot be queried once it is
  // closed.
  const int write_error = std::ferror(file) ? EIO : 0;
  if (std::fclose(file) != 0 || write_error != 0) throw FileError(path_, EIO);
  // This check comes last, so a failure of the file itself is reported as EIO ahead of the libpng
  // failure.
  if (!written) throw FileError(path_, "cannot be written as a PNG picture");
}

}  // namespace zandrel::logo

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace zandrel::logo {

// The picture file, opened for reading in single bytes.
class PictureFile {
 public:
  virtual ~PictureFile() = default;
  // Up to into.size() bytes from the current position, fewer at the end of the file;
  // nullopt on a read error.
  virtual std::optional<size_t> Read(std::span<uint8_t> into) = 0;
  // nullopt when the size cannot be found.
  virtual std::optional<uint64_t> Size() = 0;
  // false when the position cannot be set.
  virtual bool Seek(uint64_t position) = 0;
  // false when closing fails.
  virtual bool Close() = 0;
};

// Opens a picture file by name; nullptr when it cannot be opened.
using PictureOpener = std::function<std::unique_ptr<PictureFile>(const std::string& name)>;

// Files on disk, named relative to the current directory.
std::unique_ptr<PictureFile> OpenDiskPicture(const std::string& name);

}  // namespace zandrel::logo

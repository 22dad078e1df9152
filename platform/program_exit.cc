/*
 * Builds the exception text as path, colon and problem, and keeps path and problem apart for
 * callers that show them separately; an errno value becomes its strerror text.
 */
#include "platform/program_exit.h"

#include <cstring>

namespace zandrel {

FileError::FileError(const std::string& path, int error_number)
    : std::runtime_error(path + ": " + std::strerror(error_number)),
      path_(path),
      problem_(std::strerror(error_number)) {}

FileError::FileError(const std::string& path, const char* problem)
    : std::runtime_error(path + ": " + problem), path_(path), problem_(problem) {}

}  // namespace zandrel

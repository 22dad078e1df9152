#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zandrel {

// Starts a program that runs on by itself: the arguments are handed to it as they are (no
// shell reads them), its standard input and output are /dev/null, it inherits no other
// descriptor (a caller's socket or line stays the door's alone), and it is no child of this
// process, so nothing ever waits for it. False when it could not be started; whether the
// program itself succeeds is never known here.
bool StartDetachedProgram(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& directory);

}  // namespace zandrel

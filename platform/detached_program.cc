#include "platform/detached_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace zandrel {

namespace {

// In the grandchild, before exec: only async-signal-safe calls from here on.
[[noreturn]] void BecomeProgram(const char* program, char* const argv[], const char* directory) {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (chdir(directory) != 0) _exit(127);
  const int null = open("/dev/null", O_RDWR);
  if (null < 0) _exit(127);
  for (int fd = 0; fd <= 2; ++fd) dup2(null, fd);
  const long most = sysconf(_SC_OPEN_MAX);
  for (long fd = 3; fd < (most > 0 ? most : 1024); ++fd) close(static_cast<int>(fd));
  execv(program, argv);
  _exit(127);
}

}  // namespace

bool StartDetachedProgram(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& directory) {
  // Everything exec needs is made before the fork.
  const std::string program_text = program.string();
  const std::string directory_text = directory.string();
  std::vector<std::string> texts{program_text};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // The child's only work is to start the grandchild and end, so that the program is
    // adopted by init and never left a zombie of ours.
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0) BecomeProgram(program_text.c_str(), argv.data(), directory_text.c_str());
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zandrel

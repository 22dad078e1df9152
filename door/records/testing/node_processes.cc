#include "door/records/testing/node_processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include "door/records/player_file.h"
#include "door/testing/door_fixture.h"

namespace zandrel {

pid_t StartNodeProcess(const std::filesystem::path& directory, int node,
                       const std::function<void(Door&)>& body) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  int code = 0;
  try {
    FakeDoor fake;
    fake.door().os.directory = directory;
    fake.door().caller.first_name = "NODE";
    fake.door().caller.last_name = std::to_string(node);
    body(fake.door());
  } catch (...) {
    code = 1;
  }
  // Past the test framework's exit handlers, which belong to the parent.
  _exit(code);
}

bool NodeProcessEnded(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

bool NodeProcessSucceeded(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PlayAndRecordGame(Door& door, int score) {
  ++door.records.games_this_month;
  RecordGame(door, score);
}

}  // namespace zandrel

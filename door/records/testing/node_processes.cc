#include "door/records/testing/node_processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include "door/records/player_file.h"
#include "door/testing/door_fixture.h"
#include "platform/clock.h"

namespace zandrel {

namespace {

// The fake's calendar with real pauses: real processes wait for each other's lock in real
// time.
class RealPausesClock : public Clock {
 public:
  explicit RealPausesClock(Clock& calendar) : calendar_(calendar) {}
  LocalTime Now() override { return calendar_.Now(); }
  void Delay(int milliseconds) override { pauses_.Delay(milliseconds); }

 private:
  Clock& calendar_;
  SystemClock pauses_;
};

}  // namespace

pid_t StartNodeProcess(const std::filesystem::path& directory, int node,
                       const std::function<void(Door&)>& body) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  int code = 0;
  try {
    FakeDoor fake;
    fake.OpenLine();  // a caller on the line while the node waits for the lock
    RealPausesClock clock(fake.clock);
    Door door(DoorServices{fake.console, fake.keyboard, clock, fake.speaker, fake.random, fake.line,
                           fake.waiter, directory});
    door.session.caller = fake.door().session.caller;
    door.session.caller.first_name = "NODE";
    door.session.caller.last_name = std::to_string(node);
    body(door);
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

Ending PlayAndRecordGame(Session& session, RecordsState& records, int score) {
  ++records.games_this_month;
  return RecordGame(session, records, score);
}

}  // namespace zandrel

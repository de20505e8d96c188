#include "child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/in_out_error.h"

namespace {
int RunInChild(const std::function<void()>& body, bool unprivileged, unsigned alarmSeconds) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (alarmSeconds > 0) ::alarm(alarmSeconds);
    constexpr uid_t nobody = 65534;
    if (unprivileged && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
      ::_exit(250);
    int code = 0;
    try {
      body();
    } catch (const EInOutError& e) {
      code = e.ErrorCode();
    } catch (...) {
      code = 251;
    }
    ::_exit(code);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
}  // namespace

int ExitCodeInChild(const std::function<void()>& body, bool unprivileged) { return RunInChild(body, unprivileged, 0); }

int ExitCodeInChildWithin(unsigned seconds, const std::function<void()>& body) {
  return RunInChild(body, false, seconds);
}

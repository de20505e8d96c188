#pragma once
// Runs a piece of a test in a child process, where limits and a changed user stay behind.
#include <functional>

// Exit code of `body` run in a child: the code of an EInOutError it raised, 0 when it
// returned normally, 250 when the user could not be changed, 251 for any other exception.
// With `unprivileged` and the tests running as root, the child runs as nobody, so that
// permissions hold for it.
int ExitCodeInChild(const std::function<void()>& body, bool unprivileged);

// Exit code of `body` run in a child as above, or -1 when it has not ended within `seconds`
// (an alarm ends it): for a step that must never wait, a wait fails the test instead of hanging it.
int ExitCodeInChildWithin(unsigned seconds, const std::function<void()>& body);

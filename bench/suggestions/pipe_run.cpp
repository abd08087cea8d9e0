/*
 * Times a child process from just before it is spawned until it has been waited for, so its
 * start-up and dictionary loading count too. Both failures fill error and return nothing.
 */
#include "pipe_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>

extern char** environ;

namespace bench::suggestions {

std::optional<double> PipeSeconds(const std::vector<std::string>& argv, const std::string& inputPath,
                                  std::string& error) {
  // Holds pointers into argv's strings, not copies, and ends with the null pointer that
  // posix_spawnp requires.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    error = argv[0] + ": cannot be started";
    return std::nullopt;
  }
  int status = 0;
  // WIFEXITED is tested before WEXITSTATUS, which has meaning only after a normal exit; death by a
  // signal counts as failure. The message shows the raw wait status, not the exit code.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
    error = argv[0] + ": did not finish the pipe session (status " + std::to_string(status) + ")";
    return std::nullopt;
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench::suggestions

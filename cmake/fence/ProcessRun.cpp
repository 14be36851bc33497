/*
 * Runs a program through posix_spawnp with its standard output and error sent into two pipes,
 * reads both until the child closes them, then waits for its exit status. Pipe and SpawnActions
 * free their descriptors and actions on every return path. The parent must close its write ends
 * before draining, or the reads never reach end of file.
 */
#include "cmake/fence/ProcessRun.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawnp so that the child gets this process's environment.
extern char** environ;

namespace fence {
namespace {

// A pipe's two ends, closed when it goes.
class Pipe {
public:
  Pipe() {
    // O_CLOEXEC keeps the raw ends out of the child: only the copies dup2 makes on descriptors 1
    // and 2 survive exec, so the pipes close when the child ends.
    if (pipe2(ends_, O_CLOEXEC) != 0) ends_[0] = ends_[1] = -1;
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  bool Valid() const { return ends_[0] >= 0; }
  int ReadEnd() const { return ends_[0]; }
  int WriteEnd() const { return ends_[1]; }
  void CloseRead() { Close(ends_[0]); }
  void CloseWrite() { Close(ends_[1]); }

private:
  static void Close(int& end) {
    if (end >= 0) close(end);
    end = -1;
  }
  int ends_[2];
};

// Spawn actions that free themselves.
class SpawnActions {
public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* Get() { return &actions_; }

private:
  posix_spawn_file_actions_t actions_;
};

// Reads both pipes to their ends, whichever the program writes first.
void Drain(Pipe& out, Pipe& err, ProcessResult& result) {
  pollfd ends[2] = {{out.ReadEnd(), POLLIN, 0}, {err.ReadEnd(), POLLIN, 0}};
  result.output.reserve(1 << 24);  // a preprocessed batch runs to megabytes: no copy on each growth
  std::string* into[2] = {&result.output, &result.errors};
  int open = 2;
  char buffer[1 << 16];
  // Reading one pipe at a time could leave the child blocked on the other once it fills.
  while (open > 0) {
    if (poll(ends, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int i = 0; i < 2; ++i) {
      // poll ignores a negative descriptor, so setting fd to -1 takes a finished pipe out of the
      // wait.
      if (ends[i].fd < 0 || ends[i].revents == 0) continue;
      const ssize_t got = read(ends[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ends[i].fd = -1;
        --open;
      }
    }
  }
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& arguments, const std::string& directory) {
  ProcessResult result;
  Pipe out, err;
  if (arguments.empty() || !out.Valid() || !err.Valid()) return result;
  SpawnActions actions;
  posix_spawn_file_actions_adddup2(actions.Get(), out.WriteEnd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(actions.Get(), err.WriteEnd(), STDERR_FILENO);
  posix_spawn_file_actions_addchdir_np(actions.Get(), directory.c_str());
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], actions.Get(), nullptr, argv.data(), environ) != 0) return result;
  result.started = true;
  // Otherwise the parent's own write ends keep both pipes open and Drain never returns.
  out.CloseWrite();
  err.CloseWrite();
  Drain(out, err, result);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal gives -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace fence

/*
 * Measures a job in a new process of the same executable. The parent starts /proc/self/exe with an
 * environment variable naming the job and its argument, and collects the child's standard output
 * through a pipe. The child looks the job up in a table filled by static initializers, runs it,
 * and prints the figure last, where ChildFigure finds it.
 */
#include "bench/common/fresh_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char kChildVariable[] = "DV_BENCH_CHILD";

std::map<std::string, ChildJob>& Jobs() {
  // Made on first use, so static initializers in other files can register jobs in whatever order
  // they run.
  static std::map<std::string, ChildJob> jobs;
  return jobs;
}

}  // namespace

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

bool RegisterChildJob(const std::string& name, ChildJob job) {
  Jobs()[name] = std::move(job);
  return true;
}

bool RunChildProcess(const std::string& name, const std::string& argument, std::string& text) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    // An inherited value is dropped, since with two entries getenv could return the old one.
    if (std::string(*e).rfind(std::string(kChildVariable) + "=", 0) != 0) env.emplace_back(*e);
  }
  env.push_back(std::string(kChildVariable) + "=" + name + ":" + argument);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char self[] = "/proc/self/exe";
  char* argv[] = {self, nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end before reading: read reports the end only once no write
  // end is open, so the loop would otherwise never finish.
  close(out[1]);
  if (spawned == 0) {
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
  }
  close(out[0]);
  if (spawned != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double ChildFigure(const std::string& text) {
  // The figure is the last line: the job or libraries may have printed before it.
  const size_t end = text.find_last_not_of('\n');
  if (end == std::string::npos) return -1;
  // For "log\n\n12.500000\n", end is 13, lineEnd 4 and start 5, which leaves the nine characters
  // "12.500000".
  const size_t lineEnd = text.rfind('\n', end);
  const size_t start = lineEnd == std::string::npos ? 0 : lineEnd + 1;
  return std::atof(text.substr(start, end + 1 - start).c_str());
}

int RunChildJobIfAsked() {
  const char* asked = std::getenv(kChildVariable);
  if (!asked) return -1;
  const std::string job = asked;
  const size_t colon = job.find(':');
  const auto found = Jobs().find(job.substr(0, colon));
  if (found == Jobs().end()) {
    std::fprintf(stderr, "no child job %s\n", asked);
    return 2;
  }
  const double figure = found->second(colon == std::string::npos ? std::string() : job.substr(colon + 1));
  std::fflush(stdout);
  // The leading newline ends a line the job left unfinished. The flush after it matters because
  // main leaves through _Exit, which need not write out buffered output.
  std::printf("\n%.6f\n", figure);
  std::fflush(stdout);
  return figure < 0 ? 1 : 0;
}

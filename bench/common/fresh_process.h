#pragma once
// Figures that need a process of their own, such as the first use of something the process keeps
// once made. The benchmark program runs itself again with DV_BENCH_CHILD set to "job:argument";
// the shared main hands that to the job registered under the name before any benchmark runs, and
// the child prints the job's figure for the parent to read.
#include <functional>
#include <string>

// CPU time of this process, in milliseconds.
double ProcessCpuMs();

// A job of a child process: the figure it measured (a CPU time in milliseconds), or a negative
// number when it could not measure.
using ChildJob = std::function<double(const std::string& argument)>;
// Registers the job under the name; for use at start-up (a static initializer).
bool RegisterChildJob(const std::string& name, ChildJob job);

// Runs this program again for the job, giving all the child printed (the figure last); false
// when the child failed.
bool RunChildProcess(const std::string& name, const std::string& argument, std::string& text);
// The figure at the end of what a child printed.
double ChildFigure(const std::string& text);

// In main, first: when this process is such a child, runs its job, prints the figure and returns
// the exit code; otherwise -1.
int RunChildJobIfAsked();

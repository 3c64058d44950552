#pragma once
// The ID of a process that has ended: what a killed run leaves in its files' names.

#include <sys/wait.h>
#include <unistd.h>

inline pid_t EndedProcessId() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

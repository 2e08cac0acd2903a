/* Times two programs against each other, in turn: runs DIR_A/ombrel INPUT, then
 * DIR_B/ombrel INPUT, RUNS times, each started straight from this process (no shell, whose
 * own fork would be timed with it) from its directory, its output thrown away. Prints one
 * line per pair: "wall_A wall_B cpu_A cpu_B" in seconds, wall from the monotonic clock around
 * the start and the end of the child, processor time (user and system) from its usage.
 *
 *   pair-timer DIR_A DIR_B INPUT RUNS
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

static double seconds(const struct timespec *t) { return (double)t->tv_sec + (double)t->tv_nsec / 1e9; }

static int run(const char *dir, const char *input, double *wall, double *cpu) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, dir);
  char *argv[] = {"./ombrel", (char *)input, NULL};
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t pid;
  int failed = posix_spawn(&pid, "./ombrel", &actions, NULL, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  int status;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  clock_gettime(CLOCK_MONOTONIC, &end);
  *wall = seconds(&end) - seconds(&start);
  *cpu = (double)usage.ru_utime.tv_sec + (double)usage.ru_utime.tv_usec / 1e6 + (double)usage.ru_stime.tv_sec +
         (double)usage.ru_stime.tv_usec / 1e6;
  return 0;
}

int main(int argc, char **argv) {
  if (argc != 5 || atoi(argv[4]) < 1) {
    fprintf(stderr, "usage: %s DIR_A DIR_B INPUT RUNS\n", argv[0]);
    return 2;
  }
  const int runs = atoi(argv[4]);
  for (int i = 0; i < runs; ++i) {
    double wa, wb, ca, cb;
    if (run(argv[1], argv[3], &wa, &ca) != 0 || run(argv[2], argv[3], &wb, &cb) != 0) {
      fprintf(stderr, "%s: cannot run ./ombrel in %s or %s\n", argv[0], argv[1], argv[2]);
      return 1;
    }
    printf("%.6f %.6f %.6f %.6f\n", wa, wb, ca, cb);
  }
  return 0;
}

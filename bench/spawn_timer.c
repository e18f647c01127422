/* Times one run of a program, from its start to its exit, with no shell and
 * nothing of the caller's own start in the figure, or tells the peak of its
 * resident size:
 *
 *   spawn_timer [--peak] PROGRAM [ARG...]
 *
 * runs PROGRAM with its output discarded, and prints how long it ran in
 * microseconds, or with --peak the most memory it held resident, in KiB, as
 * the system reports it to wait4 (ru_maxrss); exits 1 when it fails. Linked
 * statically, so that its own start does not add to the machine's noise,
 * and so small that the pages it holds when it starts the program (which
 * the system counts into the program's peak) are far fewer than any
 * program's own. */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

int main(int argc, char** argv)
{
    const int peak = argc > 1 && strcmp(argv[1], "--peak") == 0;
    char** program = argv + 1 + peak;
    if (program[0] == NULL) {
        fprintf(stderr, "usage: spawn_timer [--peak] PROGRAM [ARG...]\n");
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    struct timespec start, end;
    struct rusage usage;
    pid_t child;
    int status;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const int spawned = posix_spawn(&child, program[0], &actions, NULL, program, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return 1;
    if (wait4(child, &status, 0, &usage) != child)
        return 1;
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "spawn_timer: %s failed\n", program[0]);
        return 1;
    }
    if (peak)
        printf("%ld\n", usage.ru_maxrss);
    else
        printf("%ld\n", (long)(end.tv_sec - start.tv_sec) * 1000000L + (end.tv_nsec - start.tv_nsec) / 1000L);
    return 0;
}

/* Times one run of a program, from its start to its exit, with no shell and
 * nothing of the caller's own start in the figure:
 *
 *   spawn_timer PROGRAM [ARG...]
 *
 * runs PROGRAM with its output discarded, and prints how long it ran in
 * microseconds; exits 1 when it fails. Linked statically, so that its own
 * start does not add to the machine's noise. */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: spawn_timer PROGRAM [ARG...]\n");
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    struct timespec start, end;
    pid_t child;
    int status;
    clock_gettime(CLOCK_MONOTONIC, &start);
    if (posix_spawn(&child, argv[1], &actions, NULL, argv + 1, environ) != 0)
        return 1;
    if (waitpid(child, &status, 0) != child)
        return 1;
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "spawn_timer: %s failed\n", argv[1]);
        return 1;
    }
    printf("%ld\n", (long)(end.tv_sec - start.tv_sec) * 1000000L + (end.tv_nsec - start.tv_nsec) / 1000L);
    return 0;
}

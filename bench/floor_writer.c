/* The floor of the whole-run benchmarks: a plain C program that replaces a
 * set of files it already holds in memory as safely as skincolor-cli must:
 * each is written with one write call to a temporary file beside its place
 * and then renamed over the old one, so a reader sees the old file or the
 * new one, never a part. What a run of skincolor-cli costs beyond this is
 * the generator's own work and its checks.
 *
 *   floor_writer PACK FOLDER
 *
 * PACK holds the files, all read with one call before anything is written:
 * a list of lines "SIZE NAME", an empty line, then the bytes of the files
 * in the list's order. Each file replaces its name in FOLDER (a name may
 * come twice: it is replaced again, as the generator rewrites its strip). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifdef _WIN32
#include <windows.h>
#endif

/* Renames `from` over `to` in one step, replacing what stands there. */
static int replaceFile(const char* from, const char* to)
{
#ifdef _WIN32
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) ? 0 : -1;
#else
    return rename(from, to);
#endif
}

static int fail(const char* what, const char* name)
{
    fprintf(stderr, "floor_writer: %s: %s\n", name, what);
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: floor_writer PACK FOLDER\n");
        return 2;
    }
    const char* folder = argv[2];

    FILE* in = fopen(argv[1], "rb");
    if (!in || setvbuf(in, NULL, _IONBF, 0) != 0 || fseek(in, 0, SEEK_END) != 0)
        return fail("cannot be read", argv[1]);
    const long packSize = ftell(in);
    if (packSize <= 0 || fseek(in, 0, SEEK_SET) != 0)
        return fail("cannot be read", argv[1]);
    char* pack = malloc((size_t)packSize + 1);
    if (!pack || fread(pack, 1, (size_t)packSize, in) != (size_t)packSize)
        return fail("cannot be read", argv[1]);
    fclose(in);
    pack[packSize] = '\0';

    char* listEnd = strstr(pack, "\n\n");
    if (!listEnd)
        return fail("has no empty line after its list of files", argv[1]);
    const char* bytes = listEnd + 2;
    const char* packEnd = pack + packSize;

    char path[4096];
    char temporary[4096 + 8];
    for (char* line = pack; line <= listEnd;) {
        char* lineEnd = strchr(line, '\n');
        *lineEnd = '\0';
        char* name = NULL;
        const unsigned long size = strtoul(line, &name, 10);
        if (*name != ' ' || (unsigned long)(packEnd - bytes) < size)
            return fail("lists a file it does not hold", argv[1]);
        ++name;
        if (snprintf(path, sizeof path, "%s/%s", folder, name) >= (int)sizeof path)
            return fail("name too long", name);

        snprintf(temporary, sizeof temporary, "%s.new", path);
        FILE* out = fopen(temporary, "wb");
        if (!out)
            return fail("cannot be created", temporary);
        setvbuf(out, NULL, _IONBF, 0); /* the one fwrite is the one write */
        if (fwrite(bytes, 1, size, out) != size || fclose(out) != 0)
            return fail("cannot be written", temporary);
        if (replaceFile(temporary, path) != 0)
            return fail("cannot be renamed into place", path);
        bytes += size;
        line = lineEnd + 1;
    }
    free(pack);
    return 0;
}

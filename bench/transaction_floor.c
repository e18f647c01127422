/* The floor of the whole-run benchmarks: the smallest program that publishes
 * a set of files it already holds in memory with the guarantees a skin
 * folder needs. A reader sees every file old or every file new; a run that
 * is refused a step puts everything back as it was; a run killed at any step
 * is settled by the next one: back to the old files when it was killed
 * before its last file moved in, on to the new ones after.
 *
 *   transaction_floor PACK FOLDER [GROUP]  publish the files of PACK in FOLDER
 *   transaction_floor --settle FOLDER      settle what a killed run left, only
 *
 * PACK holds the files, mapped into memory before anything is written: a
 * list of lines "SIZE NAME", an empty line, then the bytes of the files in
 * the list's order; each file replaces NAME in FOLDER. With GROUP, the files
 * are published GROUP at a time, each group a transaction of its own (a
 * batch of skins, five files each).
 *
 * How: the run first locks byte 0 of ".floor-lock" in FOLDER (made when
 * missing and left there), as the command line locks its own lock file,
 * so that two runs into one folder take turns. Each file is staged beside
 * its place, in the hidden folder ".floor" of FOLDER under a fixed name
 * ("new-I"), then one write of the journal
 * names what follows; each file that stands in a place is set aside by a
 * rename ("old-I"), and then each staged file moves in. Under Wine a rename
 * or a removal of a link of the file system beneath moves or removes the
 * file it points to: as the command line does, the floor opens each entry
 * that stands in a place before the journal is written, checks that what
 * it opened is the entry at that name itself, and renames it through that
 * handle. (Where it is not, the command line copies it aside; the floor
 * refuses the folder, before anything is written.) A commit mark (the
 * journal renamed) is made only when something was set aside, which is then
 * removed; without it removing the journal commits. The hidden folder
 * lasts from run to run, as the command line's own does: a run makes it when
 * it is missing and leaves it empty. Nothing is flushed to the disk (no
 * fsync) and nothing is linked twice: every step is a rename, a write or a
 * removal of the floor's own hidden names, or makes its folder or its lock.
 *
 * For its test, FLOOR_FAULT=fail:N refuses step N (the Nth file-system call
 * that changes the folder, counted from 1) with an I/O error, as a full disk
 * would, and FLOOR_FAULT=kill:N kills the program just before it. */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
/* The calls of each system, straight to it: on Windows the C runtime's
 * POSIX names would add their own work to every call. */
#ifdef _WIN32
#include <windows.h>
#include <winternl.h>
typedef HANDLE File;
#define NO_FILE INVALID_HANDLE_VALUE
static File createFile(const char* path)
{
    return CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
}
static File openFile(const char* path)
{
    return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
}
static int writeBytes(File file, const char* bytes, size_t size)
{
    DWORD written = 0;
    return WriteFile(file, bytes, (DWORD)size, &written, NULL) && written == size ? 0 : -1;
}
static long readBytes(File file, char* bytes, size_t size)
{
    DWORD got = 0;
    return ReadFile(file, bytes, (DWORD)size, &got, NULL) ? (long)got : -1;
}
static int closeFile(File file)
{
    return CloseHandle(file) ? 0 : -1;
}
static long long sizeOf(File file)
{
    LARGE_INTEGER size;
    return GetFileSizeEx(file, &size) ? size.QuadPart : -1;
}
/* The file's bytes in memory, paged in as they are read, never copied. */
static char* mapFile(File file, size_t size)
{
    (void)size;
    HANDLE mapping = CreateFileMappingA(file, NULL, PAGE_WRITECOPY, 0, 0, NULL);
    return mapping ? (char*)MapViewOfFile(mapping, FILE_MAP_COPY, 0, 0, 0) : NULL;
}
static int moveFile(const char* from, const char* to)
{
    return MoveFileExA(from, to, 0) ? 0 : -1; /* the place is free: never a replacing move */
}
/* An old file put back over the new one moved in. */
static int moveBack(const char* from, const char* to)
{
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) ? 0 : -1;
}
static HANDLE openToChange(const char* path);
static int reachesItself(HANDLE opened, const char* path);
/* Removed through a handle checked to reach the entry itself, as the
 * command line removes: Wine would remove what a link points to. */
static int removeFile(const char* path)
{
    HANDLE opened = openToChange(path);
    if (opened == INVALID_HANDLE_VALUE)
        return -1;
    FILE_DISPOSITION_INFO removal = {TRUE};
    const int itself = reachesItself(opened, path);
    const BOOL done = itself && SetFileInformationByHandle(opened, FileDispositionInfo, &removal, sizeof removal);
    const DWORD code = itself ? GetLastError() : ERROR_ACCESS_DENIED;
    CloseHandle(opened);
    SetLastError(code);
    return done ? 0 : -1;
}
/* 0 when the folder was made or already stands. */
static int makeFolder(const char* path)
{
    return CreateDirectoryA(path, NULL) || GetLastError() == ERROR_ALREADY_EXISTS ? 0 : -1;
}
static int wasMissing(void)
{
    const DWORD code = GetLastError();
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}
static int existsAt(const char* path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}
static void killed(void)
{
    TerminateProcess(GetCurrentProcess(), 137);
}
/* Byte 0 of the lock file, exclusively, waited for; held until exit. */
static int lockFolder(const char* path)
{
    HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              NULL, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, NULL);
    OVERLAPPED start = {0};
    return file != INVALID_HANDLE_VALUE && LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &start) ? 0 : -1;
}

/* An entry standing in a place, opened to be set aside by a rename. */
typedef HANDLE Standing;
#define NOT_STANDING INVALID_HANDLE_VALUE

/* The system's name of a path on a drive, as a handle reports the name of
 * what it reaches: a backslash, two question marks and a backslash before
 * the full path. */
static int systemName(const char* path, WCHAR* name, size_t room)
{
    char full[MAX_PATH];
    const DWORD length = GetFullPathNameA(path, MAX_PATH, full, NULL);
    if (length == 0 || length >= MAX_PATH || full[1] != ':')
        return -1;
    name[0] = name[3] = L'\\';
    name[1] = name[2] = L'?';
    return MultiByteToWideChar(CP_ACP, 0, full, -1, name + 4, (int)room - 4) > 0 ? 0 : -1;
}

/* Whether the handle reaches the entry at `path` itself: Wine names what a
 * handle reaches by the path it opened, links resolved. */
static int reachesItself(HANDLE opened, const char* path)
{
    static char buffer[sizeof(UNICODE_STRING) + 2 * 1024];
    WCHAR own[MAX_PATH + 8];
    ULONG got = 0;
    if (NtQueryObject(opened, ObjectNameInformation, buffer, sizeof buffer, &got) < 0 ||
        systemName(path, own, MAX_PATH + 8) != 0)
        return 0;
    const UNICODE_STRING* reached = (const UNICODE_STRING*)buffer;
    const size_t length = reached->Length / sizeof(WCHAR);
    /* Anything else (a link to a folder on the way too, or Windows, which
     * names the device) the command line looks at further; the floor
     * refuses it. */
    return wcslen(own) == length && wcsncmp(own, reached->Buffer, length) == 0;
}

/* 1 when an entry stands at the path, opened in `held`; 0 when none does;
 * -1 when what would be renamed is not the entry itself (a link Wine
 * follows) or it cannot be opened. */
static HANDLE openToChange(const char* path)
{
    return CreateFileA(path, DELETE | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                       OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, NULL);
}

static int standsAt(const char* path, Standing* held)
{
    *held = openToChange(path);
    if (*held == NOT_STANDING)
        return wasMissing() ? 0 : -1;
    if (reachesItself(*held, path))
        return 1;
    CloseHandle(*held);
    *held = NOT_STANDING;
    return -1;
}

static void letGo(Standing* held)
{
    if (*held != NOT_STANDING)
        CloseHandle(*held);
    *held = NOT_STANDING;
}

/* The entry opened by standsAt renamed to the free name `to`. */
static int setAsideHeld(Standing* held, const char* from, const char* to)
{
    (void)from;
    char buffer[sizeof(FILE_RENAME_INFO) + 2 * (MAX_PATH + 8)];
    FILE_RENAME_INFO* info = (FILE_RENAME_INFO*)(void*)buffer;
    if (systemName(to, info->FileName, MAX_PATH + 8) != 0)
        return -1;
    info->ReplaceIfExists = FALSE;
    info->RootDirectory = NULL;
    info->FileNameLength = (DWORD)(wcslen(info->FileName) * sizeof(WCHAR));
    const BOOL done = SetFileInformationByHandle(*held, FileRenameInfo, info, sizeof buffer);
    letGo(held);
    return done ? 0 : -1;
}
#else
#include <sys/mman.h>
typedef int File;
#define NO_FILE (-1)
static File createFile(const char* path)
{
    return open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
}
static File openFile(const char* path)
{
    return open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}
static int writeBytes(File file, const char* bytes, size_t size)
{
    return write(file, bytes, size) == (ssize_t)size ? 0 : -1;
}
static long readBytes(File file, char* bytes, size_t size)
{
    return (long)read(file, bytes, size);
}
static int closeFile(File file)
{
    return close(file);
}
static long long sizeOf(File file)
{
    struct stat st;
    return fstat(file, &st) == 0 ? (long long)st.st_size : -1;
}
static char* mapFile(File file, size_t size)
{
    void* bytes = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, file, 0);
    return bytes == MAP_FAILED ? NULL : bytes;
}
static int moveFile(const char* from, const char* to)
{
    return rename(from, to);
}
static int moveBack(const char* from, const char* to)
{
    return rename(from, to);
}
static int removeFile(const char* path)
{
    return unlink(path);
}
static int makeFolder(const char* path)
{
    return mkdir(path, 0700) == 0 || errno == EEXIST ? 0 : -1;
}
static int wasMissing(void)
{
    return errno == ENOENT;
}
static int existsAt(const char* path)
{
    struct stat st;
    return lstat(path, &st) == 0;
}
static void killed(void)
{
    raise(SIGKILL);
}
/* Byte 0 of the lock file, a record lock of the open file, waited for;
 * held until exit. */
static int lockFolder(const char* path)
{
    const int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    struct flock range = {0};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_len = 1;
    int locked;
    do {
#ifdef F_OFD_SETLKW
        locked = fd < 0 ? -1 : fcntl(fd, F_OFD_SETLKW, &range);
#else
        locked = fd < 0 ? -1 : fcntl(fd, F_SETLKW, &range);
#endif
    } while (locked != 0 && fd >= 0 && errno == EINTR);
    return locked;
}

/* A rename moves the name itself, a link's too: nothing to hold. */
typedef int Standing;
#define NOT_STANDING 0

static int standsAt(const char* path, Standing* held)
{
    *held = existsAt(path);
    return *held;
}

static void letGo(Standing* held)
{
    *held = NOT_STANDING;
}

static int setAsideHeld(Standing* held, const char* from, const char* to)
{
    letGo(held);
    return rename(from, to);
}
#endif

#define MAX_FILES 16
#define PATH_ROOM 4096 /* a folder and a name */

/* The hidden folder the files are staged in, beside their places, which
 * holds the journal and the files set aside too: a lookup in it is a lookup
 * among a few names, whatever the skin folder holds. */
static const char stagingName[] = ".floor";
static const char journalName[] = ".floor/journal";
static const char committedName[] = ".floor/committed";
/* Locked for the whole run, so that two runs into one folder take turns. */
static const char lockName[] = ".floor-lock";

static const char* folder;
static int faultStep;   /* 0: none */
static int faultKills;  /* kill rather than refuse */
static int stepsTaken;

/* Counts one step; refuses it, or dies before it, where the test asks. */
static int step(void)
{
    ++stepsTaken;
    if (stepsTaken != faultStep)
        return 0;
    if (faultKills)
        killed();
    errno = EIO;
    return -1;
}

static void pathOf(char* path, const char* name)
{
    if (snprintf(path, PATH_ROOM, "%s/%s", folder, name) >= PATH_ROOM) {
        fprintf(stderr, "transaction_floor: %s/%s: path too long\n", folder, name);
        exit(1);
    }
}

static void hiddenPath(char* path, const char* kind, int i)
{
    char name[32];
    snprintf(name, sizeof name, "%s/%s-%d", stagingName, kind, i);
    pathOf(path, name);
}

static int exists(const char* path)
{
    return existsAt(path);
}

static int renameStep(const char* from, const char* to)
{
    return step() != 0 ? -1 : moveFile(from, to);
}

static int unlinkStep(const char* path)
{
    return step() != 0 ? -1 : removeFile(path);
}

/* One file, its bytes in one write. */
static int writeStep(const char* path, const char* bytes, size_t size)
{
    if (step() != 0)
        return -1;
    File file = createFile(path);
    if (file == NO_FILE)
        return -1;
    int failed = step() != 0;
    if (!failed)
        failed = writeBytes(file, bytes, size) != 0;
    if (step() != 0)
        failed = 1;
    if (closeFile(file) != 0)
        failed = 1;
    return failed ? -1 : 0;
}

/* The journal: "floor journal", then a line "I OLD NAME" per file, OLD 1
 * when a file stood in the place, then "end". Anything else, a journal cut
 * short included, was never followed: nothing was set aside yet. */
struct Entry {
    char name[256];
    int hadOld;
};

enum { absent = -2 };

/* 0 for a whole journal, `absent` when there is none, -1 otherwise. */
static int readJournal(const char* path, struct Entry* entries, int* count)
{
    char text[MAX_FILES * 300 + 64];
    File file = openFile(path);
    if (file == NO_FILE)
        return wasMissing() ? absent : -1;
    long got = readBytes(file, text, sizeof text - 1);
    closeFile(file);
    if (got <= 0)
        return -1;
    text[got] = '\0';
    if (strncmp(text, "floor journal\n", 14) != 0 || got < 18 || strcmp(text + got - 4, "end\n") != 0)
        return -1;
    *count = 0;
    for (char* line = text + 14; strncmp(line, "end\n", 4) != 0 && *count < MAX_FILES;) {
        struct Entry* e = &entries[*count];
        int i, n = 0;
        if (sscanf(line, "%d %d %255[^\n]%n", &i, &e->hadOld, e->name, &n) != 3 || i != *count || line[n] != '\n')
            return -1;
        ++*count;
        line += n + 1;
    }
    return 0;
}

/* Back to the old files: each moved-in file goes (its place was empty) or
 * its old file comes back over it, and what was staged goes. */
static void undo(const struct Entry* entries, int count)
{
    char place[PATH_ROOM], old[PATH_ROOM], staged[PATH_ROOM];
    for (int i = count - 1; i >= 0; --i) {
        pathOf(place, entries[i].name);
        hiddenPath(old, "old", i);
        hiddenPath(staged, "new", i);
        if (entries[i].hadOld) {
            if (exists(old))
                moveBack(old, place);
        } else if (!exists(staged)) {
            removeFile(place); /* ours: moved in, as the staged file is gone */
        }
        removeFile(staged);
    }
}

/* What a run left: a commit mark finishes it, a whole journal undoes it,
 * and staged files without a journal go; -1 when one of those cannot be
 * removed (under Wine, a link there). */
static int settle(void)
{
    struct Entry entries[MAX_FILES];
    int count = 0;
    char journal[PATH_ROOM], committed[PATH_ROOM], path[PATH_ROOM];
    pathOf(journal, journalName);
    pathOf(committed, committedName);
    if (readJournal(committed, entries, &count) == 0) { /* the mark is made from a whole journal */
        for (int i = 0; i < count; ++i) {
            hiddenPath(path, "old", i);
            removeFile(path);
        }
        removeFile(committed);
    } else if (readJournal(journal, entries, &count) == 0) {
        undo(entries, count);
        removeFile(journal);
    } else {
        /* Staged in order: the first one missing ends what a run staged. */
        for (int i = 0; i < MAX_FILES; ++i) {
            hiddenPath(path, "new", i);
            if (removeFile(path) == 0)
                continue;
            if (!wasMissing())
                return -1; /* a staged name a run would write through */
            break;
        }
        removeFile(journal); /* one cut short, if any */
    }
    return 0;
}

static int fail(const char* what, const char* name)
{
    fprintf(stderr, "transaction_floor: %s: %s\n", name, what);
    return 1;
}

/* Back to the old files, the entries still held let go first. */
static void undoAll(Standing* held, int count)
{
    for (int i = 0; i < count; ++i)
        letGo(&held[i]);
    settle();
}

/* One transaction: the `count` files given, all old or all new. */
static int publish(struct Entry* entries, const char* const* bytes, const size_t* sizes, int count)
{
    char place[PATH_ROOM], staged[PATH_ROOM], old[PATH_ROOM], journal[PATH_ROOM], committed[PATH_ROOM];
    pathOf(journal, journalName);
    pathOf(committed, committedName);

    /* Staged beside their places. */
    for (int i = 0; i < count; ++i) {
        hiddenPath(staged, "new", i);
        if (writeStep(staged, bytes[i], sizes[i]) != 0) {
            settle();
            return fail("cannot be staged", entries[i].name);
        }
    }

    /* The journal, in one write, once each entry standing in a place is
     * held to be set aside. */
    Standing held[MAX_FILES];
    char text[MAX_FILES * 300 + 64];
    int length = snprintf(text, sizeof text, "floor journal\n");
    int setAside = 0;
    for (int i = 0; i < count; ++i) {
        pathOf(place, entries[i].name);
        entries[i].hadOld = standsAt(place, &held[i]);
        if (entries[i].hadOld < 0) {
            undoAll(held, i);
            return fail("cannot be set aside by a rename of its own entry", entries[i].name);
        }
        setAside |= entries[i].hadOld;
        length += snprintf(text + length, sizeof text - (size_t)length, "%d %d %s\n", i, entries[i].hadOld,
                           entries[i].name);
    }
    length += snprintf(text + length, sizeof text - (size_t)length, "end\n");
    if (writeStep(journal, text, (size_t)length) != 0) {
        undoAll(held, count);
        return fail("cannot be written", journal);
    }

    /* The old files set aside, then the new ones moved in. */
    for (int i = 0; i < count; ++i) {
        pathOf(place, entries[i].name);
        hiddenPath(old, "old", i);
        if (entries[i].hadOld && (step() != 0 || setAsideHeld(&held[i], place, old) != 0)) {
            undoAll(held, count);
            return fail("cannot be set aside", entries[i].name);
        }
    }
    for (int i = 0; i < count; ++i) {
        pathOf(place, entries[i].name);
        hiddenPath(staged, "new", i);
        if (renameStep(staged, place) != 0) {
            settle();
            return fail("cannot be moved in", entries[i].name);
        }
    }

    /* Committed: the mark, then the old files go; or the journal goes. */
    if (!setAside) {
        if (unlinkStep(journal) != 0) {
            settle();
            return fail("cannot be removed", journal);
        }
        return 0;
    }
    if (renameStep(journal, committed) != 0) {
        settle();
        return fail("cannot be marked committed", journal);
    }
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        hiddenPath(old, "old", i);
        if (entries[i].hadOld && unlinkStep(old) != 0)
            failed = 1;
    }
    if (!failed && unlinkStep(committed) != 0)
        failed = 1;
    /* Published; what a refused removal left, the next run removes. */
    return failed ? fail("left old files to remove", folder) : 0;
}

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        fprintf(stderr, "usage: transaction_floor PACK FOLDER [GROUP] | --settle FOLDER\n");
        return 2;
    }
    folder = argv[2];
    const char* fault = getenv("FLOOR_FAULT");
    if (fault && sscanf(fault, "fail:%d", &faultStep) != 1)
        faultKills = sscanf(fault, "kill:%d", &faultStep) == 1;
    char lock[PATH_ROOM];
    pathOf(lock, lockName);
    if (step() != 0 || lockFolder(lock) != 0)
        return fail("cannot be locked", lock);
    if (settle() != 0)
        return fail("holds a staged file that cannot be removed", folder);
    if (strcmp(argv[1], "--settle") == 0)
        return 0;

    File in = openFile(argv[1]);
    const long long packSize = in == NO_FILE ? -1 : sizeOf(in);
    if (packSize <= 0)
        return fail("cannot be read", argv[1]);
    /* Mapped, as the command line holds only the skin it makes: a batch's
     * pack is 300 skins. */
    char* pack = mapFile(in, (size_t)packSize);
    if (!pack)
        return fail("cannot be read", argv[1]);
    const char* packEnd = pack + packSize;
    char* listEnd = pack;
    while (listEnd + 1 < packEnd && !(listEnd[0] == '\n' && listEnd[1] == '\n'))
        ++listEnd;
    if (listEnd + 1 >= packEnd)
        return fail("has no empty line after its list of files", argv[1]);

    const int group = argc == 4 ? atoi(argv[3]) : MAX_FILES;
    if (group < 1 || group > MAX_FILES)
        return fail("is not a group size from 1 to 16", argv[3]);
    struct Entry entries[MAX_FILES];
    const char* bytes[MAX_FILES];
    size_t sizes[MAX_FILES];
    int count = 0;
    const char* at = listEnd + 2;
    char staging[PATH_ROOM];
    pathOf(staging, stagingName);
    if (step() != 0 || makeFolder(staging) != 0)
        return fail("cannot be made", staging);
    for (char* line = pack; line <= listEnd;) {
        char* lineEnd = strchr(line, '\n');
        char* name = NULL;
        *lineEnd = '\0';
        sizes[count] = strtoul(line, &name, 10);
        if (*name != ' ' || strlen(name + 1) >= sizeof entries[0].name || (size_t)(packEnd - at) < sizes[count])
            return fail("lists a file it does not hold", argv[1]);
        strcpy(entries[count].name, name + 1);
        bytes[count] = at;
        at += sizes[count];
        line = lineEnd + 1;
        if (++count == group || line > listEnd) {
            if (publish(entries, bytes, sizes, count) != 0)
                return 1;
            count = 0;
        }
    }
    closeFile(in);
    return 0;
}


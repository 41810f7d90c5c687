/* Preloaded into the game by scripts/crash-test (LD_PRELOAD): counts the
 * writes and syncs that reach the profile store's files and, when asked,
 * kills the process at the N-th one, as a power cut or a kill would land in
 * the middle of a save.
 *
 *   BUNSTACK_IO_MATCH=prefs.sqlite3   files whose path holds this are counted
 *   BUNSTACK_KILL_AT_WRITE=N          SIGKILL at the N-th write (1 = the first)
 *   BUNSTACK_KILL_AT_SYNC=N           SIGKILL before the N-th fsync/fdatasync
 *   BUNSTACK_KILL_HALF=1              the killing write puts half its bytes down first
 *   BUNSTACK_KILL_AFTER=TEXT          N counts from the first log line (fprintf) that
 *                                     holds TEXT, so the kill lands in what follows it
 *   BUNSTACK_IO_COUNTS=FILE           at exit, "writes N", "bytes B", "syncs S" into FILE
 *
 * Build: cc -shared -fPIC -O2 -o store_io_shim.so store_io_shim.c -ldl
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static long g_writes, g_syncs, g_bytes;
static long g_armed_writes, g_armed_syncs; /* counted once the trigger text went by */
static long g_kill_write = -1, g_kill_sync = -1;
static int g_half;
static int g_armed = 1;
static const char* g_match = "prefs.sqlite3";
static const char* g_after;

static long env_number(const char* name) {
    const char* text = getenv(name);
    return text && *text ? atol(text) : -1;
}

__attribute__((constructor)) static void shim_start(void) {
    const char* match = getenv("BUNSTACK_IO_MATCH");
    if (match && *match) g_match = match;
    g_kill_write = env_number("BUNSTACK_KILL_AT_WRITE");
    g_kill_sync = env_number("BUNSTACK_KILL_AT_SYNC");
    g_half = env_number("BUNSTACK_KILL_HALF") == 1;
    g_after = getenv("BUNSTACK_KILL_AFTER");
    if (g_after && *g_after) g_armed = 0;
}

__attribute__((destructor)) static void shim_end(void) {
    const char* out = getenv("BUNSTACK_IO_COUNTS");
    if (!out || !*out) return;
    FILE* file = fopen(out, "w");
    if (!file) return;
    fprintf(file, "writes %ld\nbytes %ld\nsyncs %ld\n", g_writes, g_bytes, g_syncs);
    fclose(file);
}

static int is_store(int fd) {
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return 0;
    path[n] = '\0';
    return strstr(path, g_match) != NULL;
}

static void die(void) {
    raise(SIGKILL);
    _exit(137); /* not reached */
}

/* Counts a write of `count` bytes to fd; returns how many bytes to let
 * through before dying, or -1 to let it all through and live. */
static ssize_t before_write(int fd, size_t count) {
    if (!is_store(fd)) return -1;
    ++g_writes;
    g_bytes += (long)count;
    if (!g_armed || ++g_armed_writes != g_kill_write) return -1;
    return g_half ? (ssize_t)(count / 2) : 0;
}

static void before_sync(int fd) {
    if (!is_store(fd)) return;
    ++g_syncs;
    if (g_armed && ++g_armed_syncs == g_kill_sync) die();
}

typedef ssize_t (*write_fn)(int, const void*, size_t);
typedef ssize_t (*pwrite_fn)(int, const void*, size_t, off_t);
typedef ssize_t (*pwrite64_fn)(int, const void*, size_t, off64_t);
typedef int (*sync_fn)(int);

/* The next definition of the call: libc's, or a sanitizer's in front of it. */
#define REAL(name, type)     \
    static type real_##name; \
    if (!real_##name) real_##name = (type)dlsym(RTLD_NEXT, #name)

/* One write as the caller asked for it, to be put down whole or in part. */
struct write_call {
    enum { PLAIN, AT, AT64 } how;
    int fd;
    const void* buffer;
    off64_t offset;
};

static ssize_t put(const struct write_call* call, size_t count) {
    REAL(write, write_fn);
    REAL(pwrite, pwrite_fn);
    REAL(pwrite64, pwrite64_fn);
    switch (call->how) {
        case PLAIN:
            return real_write(call->fd, call->buffer, count);
        case AT:
            return real_pwrite(call->fd, call->buffer, count, (off_t)call->offset);
        default:
            return real_pwrite64(call->fd, call->buffer, count, call->offset);
    }
}

static ssize_t counted(const struct write_call* call, size_t count) {
    const ssize_t cut = before_write(call->fd, count);
    if (cut < 0) return put(call, count);
    if (cut > 0) put(call, (size_t)cut);
    die();
    return -1;
}

ssize_t write(int fd, const void* buffer, size_t count) {
    const struct write_call call = {PLAIN, fd, buffer, 0};
    return counted(&call, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    const struct write_call call = {AT, fd, buffer, offset};
    return counted(&call, count);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset) {
    const struct write_call call = {AT64, fd, buffer, offset};
    return counted(&call, count);
}

int fsync(int fd) {
    REAL(fsync, sync_fn);
    before_sync(fd);
    return real_fsync(fd);
}

int fdatasync(int fd) {
    REAL(fdatasync, sync_fn);
    before_sync(fd);
    return real_fdatasync(fd);
}

/* The game's log lines: the moment the trigger text goes by arms the kill. */
static int watched(FILE* stream, const char* format, va_list args) {
    if (!g_armed) {
        char text[2048];
        va_list copy;
        va_copy(copy, args);
        vsnprintf(text, sizeof text, format, copy);
        va_end(copy);
        if (strstr(text, g_after)) g_armed = 1;
    }
    return vfprintf(stream, format, args);
}

int fprintf(FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int written = watched(stream, format, args);
    va_end(args);
    return written;
}

/* What a fortified build calls in its place. */
int __fprintf_chk(FILE* stream, int flag, const char* format, ...) {
    (void)flag;
    va_list args;
    va_start(args, format);
    const int written = watched(stream, format, args);
    va_end(args);
    return written;
}

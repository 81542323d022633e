// Preloaded into the game (LD_PRELOAD) by its process tests, this makes one folder behave as a
// full disk or as one the player may not write to, for anyone running the tests, root included:
//
//   VESTRO_FAULT_DIR   the folder (an absolute path as the game names it)
//   VESTRO_FAULT       "full": writes into files under it take VESTRO_FAULT_ROOM bytes in all
//                      (default 0), a write that does not fit takes what fits, later ones fail
//                      with ENOSPC; "readonly": creating or opening a file there for writing, and
//                      making a folder there, fail with EACCES.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static const char* Mode(void) {
    const char* mode = getenv("VESTRO_FAULT");
    return mode ? mode : "";
}

static int Under(const char* path) {
    const char* dir = getenv("VESTRO_FAULT_DIR");
    if (!dir || !*dir || !path) return 0;
    char absolute[4096];
    if (path[0] != '/') {
        char here[2048];
        if (!getcwd(here, sizeof here)) return 0;
        snprintf(absolute, sizeof absolute, "%s/%s", here, path);
        path = absolute;
    }
    const size_t n = strlen(dir);
    return strncmp(path, dir, n) == 0 && (path[n] == '/' || path[n] == '\0');
}

static int FdUnder(int fd) {
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return 0;
    path[n] = '\0';
    return Under(path);
}

static int Refused(const char* path, int flags) {
    return strcmp(Mode(), "readonly") == 0 && (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) &&
           Under(path);
}

ssize_t write(int fd, const void* data, size_t size) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    if (strcmp(Mode(), "full") == 0 && size > 0 && FdUnder(fd)) {
        static long room = -1;
        if (room < 0) room = getenv("VESTRO_FAULT_ROOM") ? atol(getenv("VESTRO_FAULT_ROOM")) : 0;
        if (room <= 0) {
            errno = ENOSPC;
            return -1;
        }
        if ((long)size > room) size = (size_t)room;
        const ssize_t n = real(fd, data, size);
        if (n > 0) room -= n;
        return n;
    }
    return real(fd, data, size);
}

#define OPEN_LIKE(name, real_name)                                                       \
    int name(const char* path, int flags, ...) {                                         \
        static int (*real)(const char*, int, ...);                                       \
        if (!real) real = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, real_name);   \
        mode_t mode = 0;                                                                 \
        if (flags & (O_CREAT | __O_TMPFILE)) {                                           \
            va_list args;                                                                \
            va_start(args, flags);                                                       \
            mode = va_arg(args, mode_t);                                                 \
            va_end(args);                                                                \
        }                                                                                \
        if (Refused(path, flags)) {                                                      \
            errno = EACCES;                                                              \
            return -1;                                                                   \
        }                                                                                \
        return real(path, flags, mode);                                                  \
    }
OPEN_LIKE(open, "open")
OPEN_LIKE(open64, "open64")

int mkdir(const char* path, mode_t mode) {
    static int (*real)(const char*, mode_t);
    if (!real) real = (int (*)(const char*, mode_t))dlsym(RTLD_NEXT, "mkdir");
    if (strcmp(Mode(), "readonly") == 0 && Under(path)) {
        errno = EACCES;
        return -1;
    }
    return real(path, mode);
}

// SPDX-License-Identifier: MIT
#include "puzzle/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include "puzzle/escaped.h"

namespace {

// Six letters or digits, different each time asked.
std::string randomName(std::mt19937& random) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string s;
    for (int k = 0; k < 6; ++k) {
        s += letters[random() % (sizeof letters - 1)];
    }
    return s;
}

// What a symbolic link at `path` names, resolved, or `path` itself.
std::string resolved(const std::string& path) {
    struct stat st = {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return path;
    }
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) {
        return path;  // a link to nowhere is replaced itself
    }
    std::string target = real;
    std::free(real);
    return target;
}

}  // namespace

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error,
                    std::string_view shownAs) {
    const std::string name =
        "'" + escaped(shownAs.empty() ? std::string_view(path) : shownAs) + "'";
    const std::string target = resolved(path);
    struct stat old = {};
    bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) {
        error = name + " is a directory";
        return false;
    }
    if (existed && !S_ISREG(old.st_mode)) {
        error = name + " is not a regular file";
        return false;
    }
    std::size_t slash = target.rfind('/');
    // "dir/" or "" (the working directory), and the file's own name.
    std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    std::string base = target.substr(directory.size());
    // Created afresh (never a file that is there already), with the permissions a new file
    // gets, or those of the file it replaces.
    std::mt19937 random(static_cast<unsigned>(std::random_device{}()) ^
                        static_cast<unsigned>(::getpid()));
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = directory + "." + base.substr(0, 200) + "." + randomName(random) + ".part";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        error = "cannot write " + name + ": " + std::strerror(errno);
        return false;
    }
    if (existed) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    int failure = 0;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0 && failure == 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            failure = n < 0 ? errno : ENOSPC;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // On the disk before it takes the old file's place: a crash then leaves one or the other.
    if (failure == 0 && ::fsync(fd) != 0 && errno != EINVAL) {
        failure = errno;
    }
    if (::close(fd) != 0 && failure == 0 && errno != EINTR) {
        failure = errno;
    }
    if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(temporary.c_str());
        error = "cannot write " + name + ": " + std::strerror(failure);
        return false;
    }
    // The rename itself on the disk too, where the directory can be opened for it.
    int dir =
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

/*
 * Reads whole files into memory and replaces files in one step. Reading goes chunk by chunk until
 * the end of the file, so the reported size serves only to reserve memory. Replacing fills a
 * temporary file beside the target and renames it only after permissions, contents, flush and
 * close have all succeeded. Descriptors sit in a small owner object, so early returns close them
 * too.
 */
#include "platform/filebytes.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stavon {

namespace {

// Closes a descriptor when it goes out of scope.
struct FileDescriptor {
    int fd = -1;
    explicit FileDescriptor(int d) : fd(d) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd >= 0) ::close(fd);
    }
    // Hands the descriptor over and forgets it, so the destructor cannot close it a second time.
    int Release()
    {
        int d = fd;
        fd = -1;
        return d;
    }
};

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // A file directly under the root, such as "/a", has its last slash at 0, where substr would
    // give an empty folder name.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The path whose file is to be replaced: the final target when path is a symbolic link.
std::string ResolveTarget(const std::string& path)
{
    struct stat st {};
    // lstat examines the link itself, where stat would follow it.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked: if 4 of 10 are taken, the next call starts at
        // offset 4 with 6 left.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal arrived before anything was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>* out)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd < 0) return false;
    struct stat st {};
    if (::fstat(file.fd, &st) != 0 || S_ISDIR(st.st_mode)) return false;
    try {
        out->clear();
        if (S_ISREG(st.st_mode) && st.st_size > 0) out->reserve(static_cast<std::size_t>(st.st_size));
        std::uint8_t chunk[1 << 16];
        for (;;) {
            const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            if (n == 0) break;
            out->insert(out->end(), chunk, chunk + n);
        }
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

bool ReplaceFileBytes(const std::string& path, std::span<const std::uint8_t> bytes)
{
    if (path.empty()) return false;
    const std::string target = ResolveTarget(path);
    const std::string folder = FolderOf(target);

    // The temporary file shares the target's folder because rename cannot cross file systems.
    // mkstemp fills in the X characters in place, so tempPath then names the real file.
    std::string tempPath = target + ".XXXXXX";
    FileDescriptor temp(::mkstemp(tempPath.data()));
    if (temp.fd < 0) return false;

    bool ok = true;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) ok = false;  // never replace a folder or a device
        else ok = ::fchmod(temp.fd, old.st_mode & 07777) == 0;
    } else {
        // The mask can only be read by setting it, so it is put back at once. mkstemp creates a
        // private file; a mask of 022 turns its mode into 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ok = ::fchmod(temp.fd, 0666 & ~mask) == 0;
    }
    ok = ok && WriteAll(temp.fd, bytes) && ::fsync(temp.fd) == 0;
    // Closes even after a failure, and counts an error from close itself, since a delayed write
    // error can surface there.
    ok = (::close(temp.Release()) == 0) && ok;
    ok = ok && ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // Make the rename itself durable; the new file is complete either way.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0) ::fsync(dir.fd);
    return true;
}

}  // namespace stavon

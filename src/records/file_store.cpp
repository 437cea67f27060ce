// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/file_store.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <mutex>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dv {

namespace fs = std::filesystem;

namespace {

thread_local FileFailure lastFailure = FileFailure::Unknown;
std::function<void()> beforeChange;

void BeforeChange() {
    if (beforeChange) beforeChange();
}

// Notes why the call just made failed (from errno) and returns false.
bool Failed() {
    switch (errno) {
    case EISDIR:
        lastFailure = FileFailure::Folder;
        break;
    case ELOOP:
    case ENXIO:
    case ENODEV:
        lastFailure = FileFailure::NotAFile;
        break;
    case EACCES:
    case EPERM:
        lastFailure = FileFailure::NoPermission;
        break;
    case EROFS:
        lastFailure = FileFailure::ReadOnly;
        break;
    case ENOSPC:
    case EDQUOT:
        lastFailure = FileFailure::DiskFull;
        break;
    case EFBIG:
        lastFailure = FileFailure::SizeLimit;
        break;
    default:
        lastFailure = FileFailure::Unknown;
        break;
    }
    return false;
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Opens without following a link and without waiting on a FIFO or device, then keeps the
// descriptor only when it is a regular file, switched back to blocking.
int OpenRegular(const fs::path& path, int flags, mode_t mode = 0) {
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        Failed();
        return -1;
    }
    struct stat st {};
    const int status = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || status < 0 ||
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        lastFailure = S_ISDIR(st.st_mode) ? FileFailure::Folder : FileFailure::NotAFile;
        ::close(fd);
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failed();
        if (n == 0) { // nothing written and no error: no room
            lastFailure = FileFailure::DiskFull;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads up to maxBytes (fewer at the end of the file).
bool ReadUpTo(int fd, std::size_t maxBytes, std::string& bytes) {
    std::string read(maxBytes, '\0');
    std::size_t done = 0;
    while (done < maxBytes) {
        const ssize_t n = ::read(fd, read.data() + done, maxBytes - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    read.resize(done);
    bytes = std::move(read);
    return true;
}

// A name no other save uses: "NAME.XXXXXX.tmp" beside the file.
fs::path TemporaryName(const fs::path& path) {
    static std::atomic<uint64_t> counter{0};
    uint64_t x =
        static_cast<uint64_t>(::getpid()) * 0x9e3779b97f4a7c15ULL ^
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (++counter * 0xbf58476d1ce4e5b9ULL);
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string tag;
    for (int i = 0; i < 6; ++i) {
        tag += Letters[x % 36];
        x /= 36;
    }
    fs::path temp = path;
    temp += "." + tag + TemporarySuffix;
    return temp;
}

// Makes a rename in the folder survive a power loss.
bool SyncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

std::atomic<FileSync> syncMode{FileSync::EveryWrite};
std::mutex unsyncedLock;
std::set<fs::path> unsynced; // saved whole under FileSync::OnRequest, not synced yet

} // namespace

bool WriteFileAtomically(const fs::path& path, const std::string& bytes, FileReaders readers) {
    BeforeChange();
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = TemporaryName(path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    readers == FileReaders::OwnerOnly ? 0600 : 0644);
        if (fd < 0 && errno != EEXIST) return Failed();
    }
    if (fd < 0) return Failed();
    Descriptor file(fd);
    const bool everyWrite = syncMode == FileSync::EveryWrite;
    bool ok = WriteAll(fd, bytes);
    ok = ok && (!everyWrite || ::fsync(fd) == 0 || Failed());
    ok = (file.Close() || Failed()) && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = Failed();
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    if (everyWrite) {
        SyncFolder(path.parent_path());
    } else {
        const std::lock_guard lock(unsyncedLock);
        unsynced.insert(path);
    }
    return true;
}

void SetFileSync(FileSync mode) {
    syncMode = mode;
}

bool SyncWrittenFiles() {
    std::set<fs::path> files;
    {
        const std::lock_guard lock(unsyncedLock);
        files.swap(unsynced);
    }
    bool synced = true;
    std::set<fs::path> folders;
    for (const fs::path& path : files) {
        Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (file.get() < 0 && errno == ENOENT) continue; // removed since: its folder tells
        synced = file.get() >= 0 && ::fsync(file.get()) == 0 && synced;
        folders.insert(path.parent_path());
    }
    for (const fs::path& path : files)
        folders.insert(path.parent_path());
    for (const fs::path& folder : folders)
        synced = SyncFolder(folder) && synced;
    return synced;
}

bool AppendToFile(const fs::path& path, const std::string& bytes) {
    BeforeChange();
    Descriptor file(OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, 0644));
    if (file.get() < 0) return false;
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) return Failed();
    if (!WriteAll(file.get(), bytes)) {
        // A full disk: what was written of this line goes again, the file is as it was.
        static_cast<void>(::ftruncate(file.get(), st.st_size));
        return false;
    }
    return file.Close() || Failed();
}

bool AppendLinesToFile(const fs::path& path, const std::string& lines) {
    std::string last;
    struct stat st {};
    const bool cut = ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
                     ReadFileFrom(path, static_cast<std::uintmax_t>(st.st_size - 1), last, 1) &&
                     last != "\n";
    return AppendToFile(path, cut ? "\r\n" + lines : lines);
}

bool CutFileTo(const fs::path& path, std::uintmax_t size) {
    BeforeChange();
    Descriptor file(OpenRegular(path, O_WRONLY));
    if (file.get() < 0) return false;
    struct stat st {};
    if (::fstat(file.get(), &st) != 0 || static_cast<std::uintmax_t>(st.st_size) < size)
        return false;
    return (::ftruncate(file.get(), static_cast<off_t>(size)) == 0 && ::fsync(file.get()) == 0 &&
            file.Close()) ||
           Failed();
}

FileFailure LastFileFailure() {
    return lastFailure;
}

std::string FileFailureText(FileFailure failure) {
    switch (failure) {
    case FileFailure::Folder:
        return "A folder of that name stands in its place.";
    case FileFailure::NotAFile:
        return "Something that is not a file (a link, a pipe or a device) stands in its place.";
    case FileFailure::NoPermission:
        return "The game is not allowed to write it there.";
    case FileFailure::ReadOnly:
        return "The disk is read-only.";
    case FileFailure::DiskFull:
        return "The disk is full.";
    case FileFailure::SizeLimit:
        return "The file has reached the largest size this session may write.";
    case FileFailure::Unknown:
        break;
    }
    return "The folder may be read-only or the disk full.";
}

void SetBeforeFileChange(std::function<void()> hook) {
    beforeChange = std::move(hook);
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {

// "NAME.XXXXXX.tmp" (six letters or digits: a save of this program), or "NAME.tmp" beside an
// existing NAME (an older build's save). A player's own "notes.tmp" is neither.
bool IsInterruptedSave(const fs::path& folder, const std::string& name) {
    const std::size_t n = std::string_view(TemporarySuffix).size();
    if (name.size() <= n || name.compare(name.size() - n, n, TemporarySuffix) != 0) return false;
    const std::string base = name.substr(0, name.size() - n);
    const std::size_t dot = base.rfind('.');
    const std::string tag = dot == std::string::npos ? "" : base.substr(dot + 1);
    if (dot != 0 && tag.size() == 6 && std::all_of(tag.begin(), tag.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        }))
        return true;
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(folder / base, ec));
}

} // namespace

void RemoveTemporaryFiles(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsInterruptedSave(folder, it->path().filename().string()) && !it->is_directory(ec))
            ::unlink(it->path().c_str()); // a link goes itself, never what it points to
    }
}

bool KeepDamagedFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(path, ec))) return false;
    fs::path kept = path;
    kept += ".damaged";
    fs::rename(path, kept, ec);
    return !ec;
}

bool ReadWholeFile(const fs::path& path, std::string& bytes, std::size_t maxBytes) {
    Descriptor file(OpenRegular(path, O_RDONLY));
    struct stat st {};
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0 ||
        static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return false;
    return ReadUpTo(file.get(), static_cast<std::size_t>(st.st_size), bytes);
}

bool ReadFilePrefix(const fs::path& path, std::string& bytes, std::size_t maxBytes) {
    Descriptor file(OpenRegular(path, O_RDONLY));
    return file.get() >= 0 && ReadUpTo(file.get(), maxBytes, bytes);
}

bool ReadFileFrom(const fs::path& path, std::uintmax_t offset, std::string& bytes,
                  std::size_t maxBytes) {
    Descriptor file(OpenRegular(path, O_RDONLY));
    return file.get() >= 0 && ::lseek(file.get(), static_cast<off_t>(offset), SEEK_SET) >= 0 &&
           ReadUpTo(file.get(), maxBytes, bytes);
}

} // namespace dv

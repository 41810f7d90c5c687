/*
 * Parses JSON from text or a file and writes documents to disk, reporting failures as
 * std::runtime_error with the source or path in the message. A write serialises first, fills and
 * flushes a temporary file, renames it over the target and then flushes the folder. TempFile
 * removes the leftover if a step before the end of the rename throws.
 */
#include "engine/json.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace engine {

namespace {

[[noreturn]] void FailWrite(const std::filesystem::path& file, std::string_view what, int error) {
    throw std::runtime_error("cannot write JSON file " + file.string() + ": " + std::string(what) + ": " +
                             std::strerror(error));
}

// Closes the descriptor and removes the temporary file unless the write got
// as far as the rename.
class TempFile {
public:
    explicit TempFile(std::filesystem::path path) : mPath(std::move(path)) {
        mFd = ::open(mPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    ~TempFile() {
        if (mFd >= 0) ::close(mFd);
        if (!mKept) {
            // The error_code overload reports instead of throwing, which matters in a destructor
            // that may run while another exception unwinds.
            std::error_code ec;
            std::filesystem::remove(mPath, ec);
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int Fd() const { return mFd; }
    const std::filesystem::path& Path() const { return mPath; }
    int Close() {
        const int rc = ::close(mFd);
        // Cleared even when close fails, so the destructor does not close the number again after
        // it may have been reused.
        mFd = -1;
        return rc;
    }
    void Keep() { mKept = true; }

private:
    std::filesystem::path mPath;
    int mFd = -1;
    bool mKept = false;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
    // One write may take less than it was given: if 4 of 10 bytes go out, the next round sends the
    // remaining 6.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // Interrupted by a signal before writing anything, so the same bytes are tried again.
            if (errno == EINTR) continue;
            FailWrite(file, "write", errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SyncFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) FailWrite(file, "open folder " + folder.string(), errno);
    const int rc = ::fsync(fd);
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (rc != 0) FailWrite(file, "fsync folder " + folder.string(), error);
}

}  // namespace

nlohmann::json ParseJson(std::string_view text, std::string_view sourceName) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Not only parse errors: a number too large for a double is out_of_range.
        throw std::runtime_error("invalid JSON in " + std::string(sourceName) + ": " + error.what());
    }
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open JSON file " + file.string() + ": " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read JSON file " + file.string());
    // An empty file gets this far as an empty string and is rejected by the parser.
    return ParseJson(text.str(), file.string());
}

void WriteJsonFileAtomically(const std::filesystem::path& file, const nlohmann::json& document, int indent) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // Beside the target, because rename cannot cross file systems. The process id keeps two
    // processes from sharing one temporary file.
    std::filesystem::path tempPath = file;
    tempPath += ".tmp-" + std::to_string(::getpid());

    std::string text;
    // dump throws on strings that are not valid UTF-8. Doing it before TempFile exists means such
    // a document leaves the disk untouched.
    try {
        text = document.dump(indent);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("cannot write JSON file " + file.string() + ": " + error.what());
    }
    text.push_back('\n');

    TempFile temp(tempPath);
    if (temp.Fd() < 0) FailWrite(file, "create " + tempPath.string(), errno);
    WriteAll(temp.Fd(), text, file);
    // Must come before the rename, or a crash could leave the final name on contents that had not
    // reached the disk.
    if (::fsync(temp.Fd()) != 0) FailWrite(file, "fsync", errno);
    if (temp.Close() != 0) FailWrite(file, "close", errno);
    if (::rename(temp.Path().c_str(), file.c_str()) != 0) FailWrite(file, "rename", errno);
    // The temporary name is gone now. If SyncFolder throws after this, the target already holds
    // the new document.
    temp.Keep();
    SyncFolder(folder, file);
}

}  // namespace engine

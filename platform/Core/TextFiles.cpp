/*
 * Reads whole files into UTF-8 text and replaces them by way of a temporary file and a rename.
 * Reading checks type and size on the open descriptor, collects the bytes under a bound and passes
 * them to Decode. Writing and cleanup both go through ResolveLinks first, so they agree on the
 * real file and on the folder of its temporary. The temporary name is fixed per target, so writes
 * to one target must not overlap each other or a cleanup.
 */
#include "platform/Core/TextFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Platform::TextFiles {

namespace fs = std::filesystem;

namespace {

// Picks one to four bytes by the size of the code point. U+20AC falls in the three-byte range and
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Never fails: a lone surrogate or a trailing odd byte turns into one U+FFFD each, and decoding
// goes on with the next unit.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    auto unit = [&](std::size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    constexpr char32_t kReplacement = 0xFFFD;
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char16_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 3 < bytes.size()) {
                const char16_t low = unit(i + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // Each half of the pair carries ten bits above 0x10000: D83D DE00 gives
                    // 0x10000 + 0xF400 + 0x200 = U+1F600. The extra step of two then skips the low
                    // half.
                    AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (low - 0xDC00));
                    i += 2;
                    continue;
                }
            }
            // Only the high half is consumed, so the unit after it is still decoded by itself.
            AppendUtf8(out, kReplacement);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (i < bytes.size()) // an odd byte at the end
        AppendUtf8(out, kReplacement);
    return out;
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

void SetReason(std::string* reason, std::string text) {
    if (reason)
        *reason = std::move(text);
}

// write may take only part of the data, so the loop moves on by what was accepted, and it retries
// when a signal interrupts the call.
bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is durable only once the folder that holds the name is on the disk too.
bool SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool IsHex(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

} // namespace

// Without a byte-order mark the bytes are returned unchanged and are not checked to be valid
// UTF-8.
std::string Decode(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE"))
        return FromUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return FromUtf16(bytes.substr(2), true);
    return std::string(bytes);
}

std::optional<std::string> Read(const fs::path& path, std::string* reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetReason(reason, errno == ENOENT ? "no such file" : "cannot open: " + ErrnoText(errno));
        return std::nullopt;
    }
    struct stat info {};
    // Asked of the open descriptor rather than the path, so the answer is about the very file that
    // will be read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        SetReason(reason, "not a regular file");
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(info.st_size) > MaxBytes) {
        ::close(fd);
        SetReason(reason, "larger than " + std::to_string(MaxBytes) + " bytes (" +
                              std::to_string(static_cast<std::uint64_t>(info.st_size)) + ")");
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // The file may grow while it is read: never past the bound.
    while (true) {
        // A full buffer grows by up to 4096 bytes so that another read can find the end or more
        // data. For a 10-byte file it grows to 4106, the next read returns 0, and the text is cut
        // back to 10. The cap is one byte above MaxBytes, which is how a file that grew past the
        // bound is told from one exactly at it.
        if (got == bytes.size()) {
            if (bytes.size() >= MaxBytes + 1)
                break;
            bytes.resize(std::min(MaxBytes + 1, bytes.size() + 4096));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Saved because close may change errno.
            const int error = errno;
            ::close(fd);
            SetReason(reason, "cannot read: " + ErrnoText(error));
            return std::nullopt;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > MaxBytes) {
        SetReason(reason, "larger than " + std::to_string(MaxBytes) + " bytes");
        return std::nullopt;
    }
    bytes.resize(got);
    return Decode(bytes);
}

fs::path ResolveLinks(const fs::path& target) {
    fs::path resolved = target;
    std::error_code error;
    // A loop of links ends at the bound and is written as the name given.
    for (int hops = 0; hops < 40; ++hops) {
        if (!fs::is_symlink(resolved, error))
            return resolved;
        const fs::path link = fs::read_symlink(resolved, error);
        if (error)
            return resolved;
        // A relative link counts from the folder that holds it: /a/cfg pointing to data/x leads to
        // /a/data/x.
        resolved = link.is_absolute() ? link : resolved.parent_path() / link;
    }
    return target;
}

// The temporary sits in the real file's folder, since a rename can only replace a file within one
// file system. For save.json it is .save.json.tmp.
fs::path TemporaryPathOf(const fs::path& target) {
    const fs::path real = ResolveLinks(target);
    return real.parent_path() / ("." + real.filename().string() + ".tmp");
}

// Returning true means the new text is in place. The reason may still be filled in then, when only
// the folder flush failed, so callers must judge by the result and not by the reason.
bool WriteAtomically(const fs::path& target, std::string_view content, std::string* reason) {
    if (target.empty() || !target.has_filename()) {
        SetReason(reason, "no file name");
        return false;
    }
    const fs::path real = ResolveLinks(target);
    const fs::path temporary = TemporaryPathOf(target);
    struct stat old {};
    const bool keepMode = ::stat(real.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    // A name left by an earlier write (or planted as a link) is not written through.
    ::unlink(temporary.c_str());
    // O_EXCL makes the open fail if the name exists again by now, even as a link. The mode 0666 is
    // narrowed by the umask and stays so when there is no old file to copy bits from.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        SetReason(reason, "cannot create " + temporary.string() + ": " + ErrnoText(errno));
        return false;
    }
    bool ok = WriteAll(fd, content);
    if (ok && keepMode)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // The flush comes after the mode change and before the rename, so the target's name never
    // points to text that was not yet flushed.
    ok = ok && ::fsync(fd) == 0;
    const int writeError = errno;
    // close stands on the left so that it runs even after a failed step.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        SetReason(reason, "cannot write " + temporary.string() + ": " + ErrnoText(writeError));
        ::unlink(temporary.c_str());
        return false;
    }
    // The switch is a single step: a reader opening the target gets either the whole old text or
    // the whole new one.
    if (::rename(temporary.c_str(), real.c_str()) != 0) {
        SetReason(reason, "cannot replace " + real.string() + ": " + ErrnoText(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (!SyncFolder(real.parent_path())) {
        // The new text is in place; only its durability across a power cut is in doubt.
        SetReason(reason, "cannot flush the folder of " + real.string() + ": " + ErrnoText(errno));
    }
    return true;
}

int RemoveStaleTemporaries(const fs::path& target) {
    const fs::path real = ResolveLinks(target);
    const std::string name = real.filename().string();
    if (name.empty())
        return 0;
    const fs::path folder = real.parent_path().empty() ? fs::path(".") : real.parent_path();
    const std::string dotted = "." + name + ".";
    int removed = 0;
    std::error_code error;
    // A folder that cannot be listed ends the loop through error, and the count so far is
    // returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        bool stale = entry == "." + name + ".tmp" || entry == name + ".tmp";
        // The length test leaves at least one character between prefix and suffix, so the
        // subtraction below cannot wrap. For a.txt, ".a.txt.3f.tmp" leaves "3f" and is removed,
        // while ".a.txt.bak.tmp" leaves "bak", which is not hex, and stays.
        if (!stale && entry.size() > dotted.size() + 4 && entry.starts_with(dotted) &&
            entry.ends_with(".tmp"))
            stale = IsHex(std::string_view(entry).substr(dotted.size(), entry.size() - dotted.size() - 4));
        std::error_code ignored;
        if (stale && !it->is_directory(ignored) && fs::remove(it->path(), ignored))
            ++removed;
    }
    return removed;
}

} // namespace Platform::TextFiles

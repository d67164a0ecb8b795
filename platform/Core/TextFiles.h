#pragma once
// Whole text files of outside data: reading with encoding detection and a size bound, and
// writing that never leaves a half-written target.
//
// Read gives the file's text as UTF-8 (a UTF-8 byte-order mark is dropped; UTF-16 with either
// byte-order mark is converted), or no text with the reason. A file above MaxBytes is refused
// unread, so a stray large file cannot take the memory.
//
// WriteAtomically writes beside the target under one fixed temporary name per target
// (".<name>.tmp"), flushes it to the disk, renames it over the target and flushes the folder.
// A target that is a symbolic link is written through to the file it names, and an existing
// target keeps its permission bits. On failure the temporary file is removed and the target is
// untouched. RemoveStaleTemporaries clears what an interrupted write (a kill, a power cut) left.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::TextFiles {

inline constexpr std::size_t MaxBytes = 16u * 1024u * 1024u;

// Bytes as read from a file, as UTF-8 text (see above). Invalid UTF-16 becomes U+FFFD.
std::string Decode(std::string_view bytes);

// The text of a regular file, or none with the reason ("no such file", "larger than ...").
std::optional<std::string> Read(const std::filesystem::path& path, std::string* reason = nullptr);

bool WriteAtomically(const std::filesystem::path& target, std::string_view content,
                     std::string* reason = nullptr);

// The file a write to target replaces: target itself, or the end of its chain of links.
std::filesystem::path ResolveLinks(const std::filesystem::path& target);
// The temporary file that WriteAtomically uses for target.
std::filesystem::path TemporaryPathOf(const std::filesystem::path& target);
// Removes the temporary files of earlier writes to target (this one's, and the names earlier
// releases used: "<name>.tmp" and ".<name>.<hex>.tmp"). Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& target);

} // namespace Platform::TextFiles

#pragma once
// One fuzzed reader of outside data: where its seeds come from, the words of its format, and one
// run of an input that checks the reader's contract. A run returns the broken promise, if any;
// a crash, a sanitizer report, an escaping exception or a run past the time limit fail too.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Fuzz {

struct Reader {
    std::string name;
    std::string summary;
    std::function<std::vector<std::string>()> seeds; // shipped files and the fault classes
    std::vector<std::string> dictionary;
    std::function<std::optional<std::string>(const std::string& input)> run;
    std::function<void()> setUp = [] {};
};

const std::vector<Reader>& Readers();

// The shipped files: game/Resources, and the repository's tests.
std::filesystem::path SourceDir();
std::vector<std::string> FilesIn(const std::filesystem::path& folder, const std::string& suffix,
                                 std::size_t most = 1000);
// The reproducers kept for a reader, tests/fuzz/reproducers/<reader>/.
std::vector<std::string> Reproducers(const std::string& reader);

} // namespace Fuzz

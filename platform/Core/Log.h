#pragma once
// The run log: three levels, lines written to every installed sink. The standard error sink is
// on by default; a file sink and capture sinks are added at run time.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
    bool operator==(const Line&) const = default;
};

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(Level level, std::string_view text);

// Standard error is a sink until turned off (tests turn it off to keep their output readable).
void SetStderrEnabled(bool enabled);
bool StderrEnabled();

// Appends every line to this file; an empty path closes it. Returns false when the file cannot be opened.
bool SetFile(const std::string& path);

using SinkId = int;
SinkId AddSink(std::function<void(const Line&)> sink);
void RemoveSink(SinkId id);

// Records every line written while it lives. Tests read it to assert exact lines.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(Level level) const;
    bool Contains(std::string_view text) const;            // a line equal to text
    bool ContainsSubstring(std::string_view part) const;   // a line containing part
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    SinkId id_;
};

// Profiler markers: kept at call sites for reading, they do nothing here.
inline void BeginSample(std::string_view) {}
inline void EndSample() {}

} // namespace Platform::Log

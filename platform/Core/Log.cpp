/*
 * Sends each line to standard error, to an optional file and then to the installed sinks, all from
 * one shared state under one lock. The level functions are shorthands for Write, and Capture is an
 * ordinary sink that stores lines for as long as it lives. Sinks run while the lock is held, so a
 * slow sink holds up logging on other threads.
 */
#include "platform/Core/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

namespace Platform::Log {
namespace {

struct State {
    // Recursive because Write calls sinks with the lock held, and a sink may itself log or add and
    // remove sinks on the same thread.
    std::recursive_mutex mutex; // the analytics worker thread may log
    bool stderrEnabled = true;
    std::unique_ptr<std::ofstream> file;
    std::map<SinkId, std::function<void(const Line&)>> sinks;
    SinkId nextId = 1;
};

State& state() {
    static State s;
    return s;
}

const char* prefix(Level level) {
    switch (level) {
    case Level::Info:
        return "";
    case Level::Warning:
        return "warning: ";
    case Level::Error:
        return "error: ";
    }
    return "";
}

} // namespace

void Write(Level level, std::string_view text) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The view need not end in a null character, so its length is passed as the precision.
    if (s.stderrEnabled)
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
    // Flushed line by line, so the lines before a crash have already left the stream's buffer.
    if (s.file)
        *s.file << prefix(level) << text << '\n' << std::flush;
    if (s.sinks.empty())
        return;
    Line line{level, std::string(text)};
    // A sink may remove itself while lines are written.
    auto sinks = s.sinks;
    // Sinks run in order of id, which is the order they were added. One removed by an earlier sink
    // during this loop still gets this line from the copy.
    for (auto& [id, sink] : sinks)
        sink(line);
}

void Info(std::string_view text) { Write(Level::Info, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }
void Error(std::string_view text) { Write(Level::Error, text); }

void SetStderrEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().stderrEnabled = enabled;
}

bool StderrEnabled() {
    std::lock_guard lock(state().mutex);
    return state().stderrEnabled;
}

bool SetFile(const std::string& path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The old file closes before the new one opens, so a failed open leaves no log file at all.
    s.file.reset();
    if (path.empty())
        return true;
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*file)
        return false;
    s.file = std::move(file);
    return true;
}

SinkId AddSink(std::function<void(const Line&)> sink) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    SinkId id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void RemoveSink(SinkId id) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

// The sink holds this object's address, which is why Capture cannot be copied and removes the sink
// in its destructor. lines_ is declared before id_, so it exists before the sink can be called.
Capture::Capture() : id_(AddSink([this](const Line& line) { lines_.push_back(line); })) {}
Capture::~Capture() { RemoveSink(id_); }

std::vector<std::string> Capture::Texts() const {
    std::vector<std::string> texts;
    for (const Line& line : lines_)
        texts.push_back(line.text);
    return texts;
}

std::vector<std::string> Capture::Texts(Level level) const {
    std::vector<std::string> texts;
    for (const Line& line : lines_)
        if (line.level == level)
            texts.push_back(line.text);
    return texts;
}

bool Capture::Contains(std::string_view text) const {
    for (const Line& line : lines_)
        if (line.text == text)
            return true;
    return false;
}

bool Capture::ContainsSubstring(std::string_view part) const {
    for (const Line& line : lines_)
        if (line.text.find(part) != std::string::npos)
            return true;
    return false;
}

} // namespace Platform::Log

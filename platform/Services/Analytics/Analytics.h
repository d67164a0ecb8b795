#pragma once
// The analytics back end: a dependency check at start whose continuation runs on a worker
// thread, events with named text and integer parameters, and user properties. Events and
// properties go as JSON lines to "analytics.jsonl" in the data directory:
//   {"event":"level_start","params":{"level":11,"gameMode":"Shapes"}}
//   {"userProperty":"name","value":"text"}
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace Platform::Services::Analytics {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
std::string DependencyStatusName(DependencyStatus status);

// The back end's default app; it exists once a dependency check has reported Available.
class App {
public:
    // Null until a check succeeded.
    static App* DefaultInstance();
    const std::string& Name() const { return name_; }

private:
    friend class DependencyCheck;
    explicit App(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

// A running dependency check. Its continuation runs on the check's own worker thread.
// Destroying the handle waits for the worker.
class DependencyCheck {
public:
    explicit DependencyCheck(std::function<void(DependencyStatus)> continuation);
    ~DependencyCheck();
    DependencyCheck(const DependencyCheck&) = delete;
    DependencyCheck& operator=(const DependencyCheck&) = delete;

    // Waits until the continuation has returned.
    void Wait();
    // The worker's id, kept after it has finished.
    std::thread::id WorkerId() const { return workerId_; }

private:
    std::thread worker_;
    std::thread::id workerId_;
};

// Starts the check (and repair) of the back end's dependencies.
std::unique_ptr<DependencyCheck>
CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);

// What the next checks report; Available unless a test scripts another status.
void SetScriptedStatus(DependencyStatus status);

using ParameterValue = std::variant<std::string, std::int64_t>;
struct Parameter {
    std::string name;
    ParameterValue value;
};

void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
void SetUserProperty(std::string_view name, std::string_view value);

// The directory of "analytics.jsonl"; the engine's data directory unless set.
void SetOutputDirectory(std::filesystem::path directory);
std::filesystem::path OutputFile();

// Forgets the default app and the scripted status, for tests.
void ResetForTests();

} // namespace Platform::Services::Analytics

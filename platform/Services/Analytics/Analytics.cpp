/*
 * Simulates the analytics back end: a worker thread reports a scripted dependency status, and
 * events and user properties are appended to a file as JSON lines. A check that finds Available
 * publishes the default app before it calls the continuation, so the continuation can already use
 * DefaultInstance. Status and app pointer are atomics, as worker and callers share them; a mutex
 * covers the output directory and the writing.
 */
#include "platform/Services/Analytics/Analytics.h"

#include "platform/Core/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Json/Json.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <mutex>
#include <optional>

namespace Platform::Services::Analytics {

namespace {

std::atomic<DependencyStatus> scriptedStatus{DependencyStatus::Available};
// The app is made at most once per run and lives to its end; tests reset the handle only.
std::atomic<App*> defaultApp{nullptr};

std::mutex outputMutex;
std::optional<std::filesystem::path> outputDirectory;

void WriteLine(const nlohmann::ordered_json& line) {
    // Held from choosing the path to the end of the write, so lines from several threads do not
    // mix. A file that cannot be opened costs the line: it is logged and dropped.
    std::lock_guard lock(outputMutex);
    const auto file = OutputFile();
    std::ofstream out(file, std::ios::app);
    if (!out) {
        Log::Error("Analytics: cannot write " + file.string());
        return;
    }
    out << Platform::Json::Dump(line) << '\n';
}

} // namespace

std::string DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired:
        return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return "UnavailableOther";
}

App* App::DefaultInstance() {
    return defaultApp.load(std::memory_order_acquire);
}

DependencyCheck::DependencyCheck(std::function<void(DependencyStatus)> continuation)
    : worker_([continuation = std::move(continuation)] {
          const DependencyStatus status = scriptedStatus.load();
          if (status == DependencyStatus::Available && !defaultApp.load(std::memory_order_acquire)) {
              // Built by the first check that gets here and kept for the process; after
              // ResetForTests a later check publishes this same object again. The release store
              // pairs with the acquire loads, so a thread that sees the pointer also sees the
              // finished name.
              static App app("[DEFAULT]");
              defaultApp.store(&app, std::memory_order_release);
          }
          if (continuation)
              continuation(status);
      }),
      workerId_(worker_.get_id()) {}

DependencyCheck::~DependencyCheck() {
    Wait();
}

void DependencyCheck::Wait() {
    // A thread can be joined once, so the test lets the destructor follow an explicit Wait. The
    // continuation must not call this, as the worker would be joining itself.
    if (worker_.joinable())
        worker_.join();
}

std::unique_ptr<DependencyCheck>
CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    return std::make_unique<DependencyCheck>(std::move(continuation));
}

void SetScriptedStatus(DependencyStatus status) {
    scriptedStatus.store(status);
}

void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    nlohmann::ordered_json line;
    line["event"] = name;
    // Set up front so that an event without parameters still writes "params":{}. Integers stay
    // JSON numbers, and of two parameters with the same name the later value stays.
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& p : parameters)
        std::visit([&](const auto& v) { line["params"][p.name] = v; }, p.value);
    WriteLine(line);
}

void SetUserProperty(std::string_view name, std::string_view value) {
    nlohmann::ordered_json line;
    line["userProperty"] = name;
    line["value"] = value;
    WriteLine(line);
}

void SetOutputDirectory(std::filesystem::path directory) {
    std::lock_guard lock(outputMutex);
    outputDirectory = std::move(directory);
}

// Takes no lock itself, because WriteLine calls it with outputMutex held and locking a std::mutex
// twice on one thread is not allowed.
std::filesystem::path OutputFile() {
    const auto directory = outputDirectory ? *outputDirectory : Engine::Application::PersistentDataPath();
    return directory / "analytics.jsonl";
}

void ResetForTests() {
    scriptedStatus.store(DependencyStatus::Available);
    defaultApp.store(nullptr, std::memory_order_release);
    std::lock_guard lock(outputMutex);
    outputDirectory.reset();
}

} // namespace Platform::Services::Analytics

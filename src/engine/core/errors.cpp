/*
 * Records exceptions that were caught around game code, in the log and in a short list of crash
 * reports on the runtime.
 */
#include "engine/core/errors.h"

#include "engine/core/log.h"
#include "engine/runtime.h"

namespace engine {

namespace {

constexpr std::size_t maxCrashReports = 20;

void keepReport(const std::string& text) {
    std::vector<CrashReport>& reports = runtime().crashReports;
    // The oldest report makes room for the new one.
    if (reports.size() >= maxCrashReports)
        reports.erase(reports.begin());
    reports.push_back({DateTime::now(), text});
}

} // namespace

void throwEmptyHandle() {
    throw std::logic_error("an empty handle was followed");
}

void reportException(const Object* where) {
    std::string text = "unknown exception";
    try {
        // Rethrows the exception being handled to learn its type, so this may only be called from
        // within a catch block.
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        text = error.what();
    } catch (...) { // NOLINT(bugprone-empty-catch): it has no text to give
    }
    if (where)
        text = where->path() + ": " + text;
    if (hasRuntime())
        keepReport(text);
    Log::write(LogKind::exception, text);
}

} // namespace engine

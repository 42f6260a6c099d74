/*
 * Quits the app when an error or exception is logged while a host is present. The log listener is
 * added on waking only if `IsHandler` is set, which it isn't by default, and is removed on
 * destruction.
 */
#include "game/foundation/diagnostics/exception_handler.h"

namespace game {

const Registered<ExceptionHandler> registered{"ExceptionHandler"};

void ExceptionHandler::describe(Schema& schema) {
    schema.option("IsHandler", IsHandler);
    schema.option("IsQuitWhenException", IsQuitWhenException);
}

void ExceptionHandler::wake() {
    if (IsHandler)
        Log::message().add(this, &ExceptionHandler::onMessage);
}

void ExceptionHandler::onDestroy() {
    Log::message().remove(this, &ExceptionHandler::onMessage);
}

void ExceptionHandler::onMessage(LogKind kind, const std::string& /*text*/) const {
    const bool isFailure = kind == LogKind::error || kind == LogKind::exception;
    if (isFailure && IsQuitWhenException && Host::present())
        App::quit();
}

} // namespace game

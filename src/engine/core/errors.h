#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A fault that the game cannot run with, such as a broken scene or table. It is the one exception that leaves the
/// frame: the program prints it and exits without saving.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object;

/// Logs the exception being handled, with the path of the object whose code threw it. Rethrows a FatalError.
void reportException(const Object* where);

/// Runs game code so that an exception ends only this call.
template <class Call>
void guarded(const Object* where, Call&& call) {
    try {
        call();
    } catch (...) {
        reportException(where);
    }
}

} // namespace engine

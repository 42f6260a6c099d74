#pragma once

#include "game/prelude.h"

#include <string>

namespace game {

/// Watches the log and, on a phone, closes the game in good order when an error is written to it.
class ExceptionHandler : public Component {
public:
    void describe(Schema& schema) override;

private:
    void wake() override;
    void onDestroy() override;
    void onMessage(LogKind kind, const std::string& text) const;

    bool IsHandler = false;
    bool IsQuitWhenException = true;
};

} // namespace game

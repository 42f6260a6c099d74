#pragma once

#include "game/prelude.h"

namespace game {

/// Lists the engine's crash reports on the screen of a debug build.
class Crashes : public Component {
public:
    void describe(Schema& schema) override;

private:
    void start() override;
    void update() override;

    Handle<Object> rows;
    Template row;
};

/// A line of that list. It stands for the report at its own place in the list.
class CrashRow : public Component {
public:
    void describe(Schema& schema) override;

    void refresh();

private:
    void log();
    void remove();
    std::vector<CrashReport>::iterator report() const;

    Handle<Label> caption;
};

} // namespace game

#pragma once

#include "game/lobby/holiday/holiday_packs.h"

namespace game {

/// The Children's Day pack, which can be taken once in its three days. Its panel is on the market's canvas.
class AcitvityPackage : public ChildrensDayPack {
public:
    static inline Handle<AcitvityPackage> instance;
    /// The saved flag that the pack was taken.
    static constexpr const char* BUYSTATY = "CHILDRENDAY_BUYSTATY";

    void describe(Schema& schema) override;

    void showPackage() override;
    void hidePackage();
    /// Ends the offer, with its panel and its button in the lobby.
    void withdraw();

private:
    void start() override;
    Routine cutTime();
    void showTime();

    Handle<Object> m_back;
    Handle<Label> m_time;
};

} // namespace game

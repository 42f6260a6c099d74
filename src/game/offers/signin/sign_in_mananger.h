#pragma once

#include "game/prelude.h"

#include <array>

namespace game {

class SignInControl;

/// The daily sign-in: a week of rewards, one a day, which starts over after a missed day. Only a claim closes it.
class SignInMananger : public Component {
public:
    void describe(Schema& schema) override;

    void getRewards(bool isDouble);
    /// Asks for the video that doubles today's gold.
    void getDoubleGold();

private:
    static constexpr int cellCount = 7;

    void start() override;
    void finishVideoGetRewarde() { getRewards(true); }
    const SignInControl& todaysCell() const;

    std::array<Handle<SignInControl>, cellCount> signList;
    /// The claim button alone.
    Handle<Object> v_normal;
    /// The claim button beside the one that doubles.
    Handle<Object> v_double;
};

} // namespace game

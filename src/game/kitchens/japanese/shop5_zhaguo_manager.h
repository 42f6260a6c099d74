#pragma once

#include "game/prelude.h"

namespace game {

class Shop5ZhaguoControl;
struct ShopUpgradeData;

/// What is made into tempura: eggplant ("qiezi") and shrimp ("xia").
enum class TempuraKind { qiezi, xia };

/// The tempura fryer, which has baskets of its own for each kind of piece.
class Shop5ZhaguoManager : public Component {
public:
    void describe(Schema& schema) override;

    /// The first basket for this kind that is in use and empty, if there is one.
    Shop5ZhaguoControl* freeBasket(TempuraKind type) const;
    /// Starts that basket, and says whether there was one.
    bool working(TempuraKind type);

private:
    void start() override;

    const ShopUpgradeData* data_zhaguo = nullptr;
    Handle<Object> view_zhaguo;
    /// The baskets' places, and the padlock of each.
    std::vector<Handle<Object>> point_zhaguo;
    std::vector<Handle<Object>> suo_zhaguo;
    std::vector<Handle<Shop5ZhaguoControl>> control_qiezi;
    std::vector<Handle<Shop5ZhaguoControl>> contorl_xia;
};

} // namespace game

#pragma once

#include "game/kitchens/common/area.h"
#include "game/kitchens/japanese/shop5_zhaguo_manager.h"

#include <map>

namespace game {

/// The batter bowl ("miangang"): a tap on an ingredient puts a piece in, and a tap on the piece sends it to the fryer.
class Shop5MGManager : public Component {
public:
    void describe(Schema& schema) override;

    /// The first place that holds a piece of this kind, if there is one.
    Place* placeOf(TempuraKind type) const;

private:
    void start() override;
    void addItem(TempuraKind type);
    void touchDown(int id);

    Handle<Shop5ZhaguoManager> manager_zhaguo;
    Area batter_;
    /// Each ingredient's item, the control that is tapped for it, and its battered piece.
    const ShopUpgradeData* data_qiezi = nullptr;
    const ShopUpgradeData* data_xia = nullptr;
    Handle<Object> rect_qiezi;
    Handle<Object> rect_xia;
    Template img_qiezi;
    Template img_xia;

    /// What was last put on each place.
    std::map<const Object*, TempuraKind> tempType_list;
};

} // namespace game

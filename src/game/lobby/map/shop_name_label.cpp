#include "game/foundation/data/game_data.h"
#include "game/foundation/ui/language_extensions.h"

namespace game {
namespace {

/// A label that shows a restaurant's name from its table, in the player's language.
class ShopNameLabel : public LanguageExtension {
public:
    void describe(Schema& schema) override { schema.field("shopIndex", shopIndex); }

private:
    bool hasTarget() const override { return object().get<Label>() != nullptr; }
    void showVariant(bool english) override {
        object().require<Label>().setText(GameData::shopDataList.at(shopIndex).name.at(english ? 1 : 0));
    }

    int shopIndex = 0;
};

const Registered<ShopNameLabel> registered{"ShopNameLabel"};

} // namespace
} // namespace game

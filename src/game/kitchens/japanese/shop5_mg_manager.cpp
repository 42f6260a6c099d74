/*
 * Holds battered pieces between the ingredient trays and the fryer. addItem() puts a piece on a
 * free place and notes its kind under that place, and touchDown() reads the note to offer the
 * piece to the fryer. Notes outlast their pieces, so a place must be checked for an item before
 * its note is believed.
 */
#include "game/kitchens/japanese/shop5_mg_manager.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/food/upgrades.h"

namespace game {

const Registered<Shop5MGManager> registered{"Shop5MGManager"};

void Shop5MGManager::describe(Schema& schema) {
    schema.field("manager_zhaguo", manager_zhaguo);
    batter_.describe(schema, {.data = "myData", .places = "point_list", .sound = "sfx_addItem"});
    schema.field("data_qiezi", data_qiezi);
    schema.field("data_xia", data_xia);
    schema.field("rect_qiezi", rect_qiezi);
    schema.field("rect_xia", rect_xia);
    schema.field("img_qiezi", img_qiezi);
    schema.field("img_xia", img_xia);
    schema.handler("addItem", this, &Shop5MGManager::addItem);
    schema.handler("touchDown", this, &Shop5MGManager::touchDown);
}

void Shop5MGManager::start() {
    rect_qiezi->setActive(upgrades::isUnlocked(*data_qiezi));
    rect_xia->setActive(upgrades::isUnlocked(*data_xia));
    batter_.layOut();
}

void Shop5MGManager::addItem(TempuraKind type) {
    Object* piece = batter_.spawn(type == TempuraKind::qiezi ? img_qiezi : img_xia);
    // With every place taken there is no piece, and no note may be changed.
    if (!piece)
        return;
    // The piece's parent is the place's object, the same key that touchDown() and placeOf() look
    // up.
    tempType_list[piece->parent()] = type;
    lessons::raise(Cue::placed, *piece);
}

void Shop5MGManager::touchDown(int id) {
    const Place& place = *batter_.places().at(static_cast<std::size_t>(id));
    // The item is checked first because at() throws for a place that was never filled. If the
    // fryer refuses, the piece stays in the batter.
    if (!place.item() || !manager_zhaguo->working(tempType_list.at(&place.object())))
        return;
    place.item()->destroy();
    lessons::raise(Cue::started, object());
}

Place* Shop5MGManager::placeOf(TempuraKind type) const {
    for (const auto& place : batter_.places())
        if (place->item() && tempType_list.at(&place->object()) == type)
            return place;
    return nullptr;
}

} // namespace game

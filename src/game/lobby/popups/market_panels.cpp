/*
 * Binds the market panels that the lobby's screens reach directly, after the fields of the hub
 * beneath.
 */
#include "game/lobby/popups/market_panels.h"

namespace game {

void MarketPanels::describe(Schema& schema) {
    InterfaceHub::describe(schema);
    schema.field("MarktingCanvas", MarktingCanvas);
    schema.field("p_ui", p_ui);
    schema.field("p_xinshoulibao", p_xinshoulibao);
    schema.field("p_sdj_libao", p_sdj_libao);
}

} // namespace game

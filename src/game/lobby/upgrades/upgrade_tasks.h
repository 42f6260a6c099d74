#pragma once

namespace game {

class ShopBean;

/// Reports every task and achievement that the levels of the restaurant's items fulfil.
void feedUpgradeTasks(const ShopBean& shop);

} // namespace game

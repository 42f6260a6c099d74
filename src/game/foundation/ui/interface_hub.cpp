#include "game/foundation/ui/interface_hub.h"

#include <utility>

namespace game {

void InterfaceHub::CloseFunc::closeWindow() {
    if (const auto close = std::exchange(closeW, nullptr))
        close();
}

bool InterfaceHub::closeTopWindow() {
    std::erase_if(closeList, [](const CloseFunc& entry) { return !entry.obj || !entry.obj->shown(); });
    if (closeList.empty())
        return false;
    // Off the stack first, because closing one window may open another.
    CloseFunc top = std::move(closeList.back());
    closeList.pop_back();
    top.closeWindow();
    return true;
}

} // namespace game

/*
 * Supplies the strings that callers pass as `eventType` to KVPlatform's advert calls, which
 * forward them to the host unchanged. Nothing on that path checks them, so editing a value here
 * makes the host receive a different placement name, while the code still compiles.
 */
#pragma once

#include <string_view>

namespace game {

/// The placement names that let the host tell one advert request from another.
struct ADPlatform {
    static constexpr std::string_view PAGE_HOME = "home";
    static constexpr std::string_view PAGE_MAIN = "main";
    static constexpr std::string_view PAGE_SWITCHIN = "switchin";
    static constexpr std::string_view PAGE_PAY = "pay";
    static constexpr std::string_view PAGE_SPLASH = "splash";
    static constexpr std::string_view PAGE_EXIT = "exit";
    static constexpr std::string_view PAGE_PAUSE = "pause";
    static constexpr std::string_view PAGE_SUCCESS = "success";
    // The value is "failed", although the constant's name ends in FAIL. The host sees only the
    // value, so it can't be derived from the name.
    static constexpr std::string_view PAGE_FAIL = "failed";
    static constexpr std::string_view PAGE_GIFT = "gift";
    static constexpr std::string_view PAGE_LOADING = "loading";
    static constexpr std::string_view PAGE_SIGNIN = "signin";
    static constexpr std::string_view PAGE_NOACTION = "noaction";
    static constexpr std::string_view PAGE_FREE = "free";     ///< Free gems during a level.
    static constexpr std::string_view PAGE_FREEDO = "freedo"; ///< Free gems from the market.
    static constexpr std::string_view PAGE_RELIVE = "relive";
    static constexpr std::string_view PAGE_DOUBLE = "double";
    static constexpr std::string_view PAGE_SPINWIN = "spinwin";
    static constexpr std::string_view PAGE_PROPS = "props";
    static constexpr std::string_view PAGE_SHOP = "shop";
    static constexpr std::string_view PAGE_CLOSE = "close";
    static constexpr std::string_view PAGE_RESTART = "restart";
};

} // namespace game

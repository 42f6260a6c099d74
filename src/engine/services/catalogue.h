#pragma once

#include "engine/devices.h"
#include "engine/services/resources.h"

#include <set>
#include <unordered_map>

namespace engine {

/// Every picture and sound of the game, from the indexes that the build writes.
class Catalogue {
public:
    explicit Catalogue(DataFolder& data);

    Sprite sprite(const std::string& name) const;
    Sound sound(const std::string& name) const;
    const std::vector<AudioClip>& clips() const { return clips_; }

private:
    std::set<std::string> sheets_;
    std::unordered_map<std::string, Picture> pictures_;
    std::vector<AudioClip> clips_;
};

} // namespace engine

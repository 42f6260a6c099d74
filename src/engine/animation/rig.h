#pragma once

#include "engine/animation/ease.h"
#include "engine/services/resources.h"

#include <map>

namespace engine {

/// One number of one part's pose over time.
struct Track {
    enum class Property { x, y, angle, scale, scaleX, scaleY, opacity };

    std::size_t part = 0;
    Property property = Property::x;
    Ease ease = Ease::inOutSine;
    /// Time and value.
    std::vector<Vec2> keys;

    float valueAt(float time) const;
};

/// One part's picture over time.
struct FrameTrack {
    struct Key {
        float time = 0;
        Sprite sprite = nullptr;
        /// If set, the skin's picture of this name is shown instead.
        std::string fromSkin;
    };

    std::size_t part = 0;
    std::vector<Key> keys;
};

struct ClipEvent {
    float time = 0;
    std::string name;
    std::string call;
};

struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    std::string trigger;
    std::string when;
    std::vector<Track> tracks;
    std::vector<FrameTrack> frameTracks;
    std::vector<ClipEvent> events;
};

using Skin = std::map<std::string, Sprite>;

/// The clips and skins that all copies of one animator share.
struct Rig {
    /// The names of the parts that tracks move; the empty one is the animator's own object.
    std::vector<std::string> parts;
    std::vector<Clip> clips;
    std::map<std::string, Skin> skins;

    const Clip* clip(const std::string& name) const;
};

/// Reads the <Clip> and <Skin> elements of an <Animator>.
Rig readRig(const FieldValue& animator);
/// Reads "time:value time:value …"; a lone value holds from the start.
std::vector<Vec2> readKeys(const FieldValue& value);

} // namespace engine

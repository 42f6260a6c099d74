#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>

namespace engine {

struct AudioClip;

/// A picture's place on its sheet.
struct Picture {
    std::string name;
    const std::string* sheet = nullptr;
    /// From the sheet's top left.
    Rect frame;
    Insets border;
    bool opaque = false;
};

/// Pictures and clips last for the whole run. Null stands for none.
using Sprite = const Picture*;
using Sound = const AudioClip*;

/// The data folder's files, pictures and sounds.
class Resources {
public:
    /// A file by its path, such as "data/Datas/tips.txt".
    static std::optional<std::string> text(const std::string& path);

    /// A picture such as "ui/coin". Throws when there is none.
    static Sprite sprite(const std::string& name);
    static Sprite findSprite(const std::string& name);
    /// Throws when there is none.
    static Sound sound(const std::string& name);
};

} // namespace engine

#pragma once

// Everything that the engine needs of the machine it runs on. A port implements these and nothing else.

#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class Blend { opaque, normal, additive };

/// Four world points filled from a sheet, as the triangles 0 1 2 and 0 2 3.
struct Quad {
    std::array<Vec2, 4> corners;
    /// In the sheet's own units (not pixels), from its top left.
    std::array<Vec2, 4> source;
    /// The sheet's path in the data folder, at an address that never changes; null for a plain colour.
    const std::string* sheet = nullptr;
    Color color;
    Blend blend = Blend::normal;
    bool grey = false;
    Rect clip = canvasRect;
};

/// One line of text. Its space has the origin at the line's left end, half-way up the letters, and y up. The pen
/// moves on by Font::advance() times the size, and all outlines lie beneath all letters.
struct TextLine {
    std::u32string text;
    Affine transform;
    float size = 0;
    Color color;
    Color outlineColor;
    float outlineWidth = 0;
    Rect clip = canvasRect;
};

/// One frame, from the back.
using DrawList = std::vector<std::variant<Quad, TextLine>>;

class Renderer {
public:
    virtual ~Renderer() = default;
    /// The sheets that the loaded and loading scenes use: these should be ready, and others may go. A quad can still
    /// name any other sheet.
    virtual void keepSheets(const std::vector<std::string>& paths) = 0;
    virtual void draw(const DrawList& list) = 0;
};

class Font {
public:
    virtual ~Font() = default;
    /// How far the pen moves on after a character of size 1.
    virtual float advance(char32_t character) = 0;
};

struct AudioClip {
    std::string name;
    std::string path;
    float seconds = 0;
};

struct Playback {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Plays clips on numbered channels; numbers are small and count up from 0.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    /// Names every clip of the game, once, before any is played.
    virtual void prepare(const std::vector<AudioClip>& clips) = 0;
    virtual void play(int channel, const AudioClip& clip, const Playback& playback) = 0;
    virtual void adjust(int channel, const Playback& playback) = 0;
    virtual void setPaused(int channel, bool paused) = 0;
    virtual void stop(int channel) = 0;
};

/// Where the preferences are kept between runs, as the text of one JSON object.
class SaveStore {
public:
    virtual ~SaveStore() = default;
    /// The last good snapshot, or "{}".
    virtual std::string load() = 0;
    /// Returns at once; the snapshot reaches the disk whole or not at all.
    virtual void store(std::string snapshot) = 0;
    /// Sets a copy of the loaded snapshot aside, because a value in it is about to be replaced by a sound one.
    virtual void keepDamagedCopy() = 0;
};

/// The game's data, by paths such as "scenes/Lobby.xml".
class DataFolder {
public:
    virtual ~DataFolder() = default;
    virtual std::optional<std::string> read(const std::string& path) = 0;
};

/// In the order in which the host receives the entries.
using HostMap = std::vector<std::pair<std::string, std::string>>;
using HostValue = std::variant<std::monostate, bool, std::int64_t, std::string, HostMap>;

/// The application around the game on a phone. It calls back through Host::post().
class HostDevice {
public:
    virtual ~HostDevice() = default;
    virtual HostValue call(std::string_view className, std::string_view method, const std::vector<HostValue>& args) = 0;
    /// Called at the start of every frame.
    virtual void tick(float seconds) = 0;
};

/// What is left: the screen, the language and the browser.
class System {
public:
    virtual ~System() = default;
    /// The pixels that the canvas covers.
    virtual Vec2 screenSize() = 0;
    /// Such as "zh_CN", "zh_TW" or "en_GB".
    virtual std::string locale() = 0;
    virtual void openUrl(const std::string& url) = 0;
};

/// The devices of one run. They outlive the engine; the pointers may be null.
struct Devices {
    DataFolder& data;
    SaveStore& save;
    Font& font;
    System& system;
    Renderer* renderer = nullptr;
    SoundOutput* sound = nullptr;
    HostDevice* host = nullptr;
};

} // namespace engine

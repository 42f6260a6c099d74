/*
 * Turns the Clip and Skin children of an animator's node into a Rig, and samples the number tracks
 * in it. readRig() walks the children, and readClip() takes a clip's own attributes before its
 * tracks and events, which are measured against its length. Tracks name their parts by index into
 * one list in the Rig, which grows as new names turn up. Number keys pass through timedItems(),
 * which ensures that there is at least one and that times never fall; Track::valueAt() relies on
 * both.
 */
#include "engine/animation/rig.h"

#include "engine/scenes/builder.h"

namespace engine {

namespace {

// The part keeps the node, owner and builder of the whole, so that it is read in the same context.
FieldValue piece(const FieldValue& whole, std::string text) {
    return {std::move(text), {}, whole.node(), whole.owner(), whole.builder()};
}

// Splits "0:1 0.5:3" into (0, "1") and (0.5, "3"). Each value stays text, because numbers and
// pictures share this form.
std::vector<std::pair<float, FieldValue>> timedItems(const FieldValue& value) {
    std::vector<std::pair<float, FieldValue>> result;
    for (const FieldValue& item : value.items()) {
        const std::size_t colon = item.text().find(':');
        float time = 0;
        if (colon != std::string::npos)
            read(piece(item, item.text().substr(0, colon)), time);
        // Equal times pass, which lets a track jump at one moment.
        if (!result.empty() && time < result.back().first)
            value.fail("the keys are not in the order of time");
        // Without a colon, npos + 1 wraps round to 0, so the whole text is the value and its time
        // stays 0.
        result.emplace_back(time, piece(item, item.text().substr(colon + 1)));
    }
    if (result.empty())
        value.fail("there are no keys");
    return result;
}

FrameTrack::Key frameKey(float time, const FieldValue& picture) {
    FrameTrack::Key key{time, nullptr, {}};
    // The skin's name is stored without its '@' and the sprite stays null.
    if (picture.text().starts_with('@'))
        key.fromSkin = picture.text().substr(1);
    else
        read(picture, key.sprite);
    return key;
}

/// The names of the parts that a track moves; an empty one is the animator's own object.
std::vector<std::string> readPartNames(FieldReader& fields) {
    const auto list = fields.take("part", false);
    if (!list || list->text() == ".")
        return {""};
    std::vector<std::string> names;
    for (const FieldValue& part : list->items()) {
        if (!part.owner()->find(part.text()))
            part.fail("there is no part '" + part.text() + "'");
        names.push_back(part.text());
    }
    return names;
}

// Names are only ever appended, so an index handed out earlier stays right.
std::size_t indexOfPart(const std::string& name, Rig& rig) {
    if (std::ranges::find(rig.parts, name) == rig.parts.end())
        rig.parts.push_back(name);
    return static_cast<std::size_t>(std::ranges::find(rig.parts, name) - rig.parts.begin());
}

void readNumberTracks(FieldReader& fields, std::size_t part, Ease ease, Clip& clip) {
    int property = 0;
    // The names stand in the order of Track::Property, since the counter is cast to it: "scale" is
    // fourth and gives 3. A new property has to go in at the same place in both.
    for (const std::string_view name : {"x", "y", "angle", "scale", "scaleX", "scaleY", "opacity"}) {
        if (const auto keys = fields.take(name, false))
            clip.tracks.push_back({part, static_cast<Track::Property>(property), ease, readKeys(*keys)});
        // Counts absent attributes too, or the later names would get the wrong property.
        ++property;
    }
}

void readPictureTrack(FieldReader& fields, std::size_t part, Clip& clip) {
    FrameTrack pictures{part, {}};
    if (const auto keys = fields.take("sprite", false))
        for (const auto& [time, picture] : timedItems(*keys))
            pictures.keys.push_back(frameKey(time, picture));
    if (const auto list = fields.take("frames", false)) {
        const std::vector<FieldValue> frames = list->items();
        // Spreads the pictures evenly over the clip: four frames in a clip of 1 second start at 0,
        // 0.25, 0.5 and 0.75.
        const float each = clip.length / static_cast<float>(frames.size());
        for (const FieldValue& frame : frames)
            pictures.keys.push_back(frameKey(each * static_cast<float>(pictures.keys.size()), frame));
    }
    if (!pictures.keys.empty())
        clip.frameTracks.push_back(std::move(pictures));
}

void readTrack(FieldReader& fields, std::size_t part, Clip& clip) {
    Ease ease = Ease::inOutSine;
    fields.option("ease", ease);
    readNumberTracks(fields, part, ease, clip);
    readPictureTrack(fields, part, clip);
}

ClipEvent readEvent(FieldReader& fields, float length) {
    ClipEvent event;
    fields.field("time", event.time);
    fields.option("name", event.name);
    fields.option("call", event.call);
    // An event exactly at the end is allowed.
    if (event.time > length)
        fields.node().fail("it lies past the clip's end");
    return event;
}

Clip readClip(const Node& node, const FieldValue& animator, Rig& rig) {
    Clip clip;
    FieldReader own(node, animator.owner(), animator.builder());
    own.field("name", clip.name);
    own.option("length", clip.length);
    own.option("loop", clip.loop);
    own.option("next", clip.next);
    own.option("trigger", clip.trigger);
    own.option("when", clip.when);
    own.rejectUnknown();
    for (const auto& child : node.children) {
        FieldReader fields(*child, animator.owner(), animator.builder());
        if (child->tag == "Track")
            for (const std::string& part : readPartNames(fields))
                readTrack(fields, indexOfPart(part, rig), clip);
        else if (child->tag == "Event")
            clip.events.push_back(readEvent(fields, clip.length));
        else
            child->fail("a clip holds tracks and events");
        // Comes last, once the branches above have taken the attributes they know.
        fields.rejectUnknown();
    }
    return clip;
}

void readSkin(const Node& node, const FieldValue& animator, Rig& rig) {
    FieldReader fields(node, animator.owner(), animator.builder());
    std::string name;
    fields.field("name", name);
    // Two skins of the same name fill one entry together.
    Skin& skin = rig.skins[name];
    for (const auto& [key, value] : node.attributes)
        if (key != "name" && !value.empty())
            fields.field(key, skin[key]);
}

} // namespace

// Before the first key its value holds, and from the last key on the last one does. With linear
// easing, the keys 0:0 and 1:10 give 2.5 at time 0.25.
float Track::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Vec2::x);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().y : keys.back().y;
    const Vec2 from = *(next - 1);
    // The divisor is never zero: upper_bound puts `next` strictly after `time`, and `from` at or
    // before it.
    return mix(from.y, next->y, eased(ease, (time - from.x) / (next->x - from.x)));
}

// The first clip of that name, or null. The pointer leads into `clips`, so it does not outlast a
// change to that vector.
const Clip* Rig::clip(const std::string& name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

Rig readRig(const FieldValue& animator) {
    Rig rig;
    for (const auto& child : animator.node().children) {
        if (child->tag == "Clip")
            rig.clips.push_back(readClip(*child, animator, rig));
        else if (child->tag == "Skin")
            readSkin(*child, animator, rig);
    }
    // Checked only when all clips are read, so that a clip can name one that follows it.
    for (const Clip& clip : rig.clips)
        if (!clip.next.empty() && !rig.clip(clip.next))
            animator.fail("there is no clip '" + clip.next + "'");
    return rig;
}

std::vector<Vec2> readKeys(const FieldValue& value) {
    std::vector<Vec2> keys;
    for (const auto& [time, number] : timedItems(value))
        read(number, keys.emplace_back(Vec2{time, 0}).y);
    return keys;
}

} // namespace engine

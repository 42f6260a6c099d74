/*
 * Plays one clip at a time on the parts of an object: it poses them, swaps their frames and raises
 * the clip's events as the time passes. Loading binds the rig's parts and calls to the scene once,
 * after which each frame only advances the time. Each change of clip goes through begin, which
 * undoes the old clip before the new one sets its pose. Handlers run in the middle of a frame and
 * may start another clip, so the count in begun_ is compared around them before the old clip is
 * taken any further.
 */
#include "engine/animation/animator.h"

#include "engine/objects/never_paused.h"
#include "engine/runtime.h"
#include "engine/scenes/schema.h"
#include "engine/services/time.h"
#include "engine/widgets/image.h"

#include <ranges>

namespace engine {

namespace {

const std::string defaultSkin = "default";

// "scale" writes both axes, so a scaleX track after it in the same clip overrides one of them.
// Only opacity is clamped.
void setProperty(Pose& pose, Track::Property property, float value) {
    switch (property) {
    case Track::Property::x: pose.offset.x = value; break;
    case Track::Property::y: pose.offset.y = value; break;
    case Track::Property::angle: pose.angle = value; break;
    case Track::Property::scale: pose.scale = {value, value}; break;
    case Track::Property::scaleX: pose.scale.x = value; break;
    case Track::Property::scaleY: pose.scale.y = value; break;
    case Track::Property::opacity: pose.opacity = std::clamp(value, 0.0F, 1.0F); break;
    }
}

} // namespace

// The rig has to be adopted first, as the names in "skin" and "play" are looked up in it. A wrong
// name fails here, while the scene loads, and not when the clip is due.
void Animator::describe(Schema& schema) {
    if (const auto element = schema.element())
        adopt(*element);
    // The file's parts and clips have already been put inside the element.
    schema.take("rig", false);
    schema.option("speed", speed_);
    schema.option("realTime", realTime_);
    if (const auto name = schema.take("skin", false)) {
        skin_ = name->text();
        if (!rig_->skins.contains(skin_))
            name->fail("there is no skin '" + skin_ + "'");
    }
    if (const auto name = schema.take("play", false)) {
        initial_ = rig_->clip(name->text());
        if (!initial_)
            name->fail("there is no clip '" + name->text() + "'");
    }
}

void Animator::adopt(const FieldValue& source) {
    rig_ = &runtime().library.rigOf(source);
    // parts_ keeps the order of the rig's list because tracks refer to parts by index. An empty
    // name stands for the animator's own object.
    for (const std::string& name : rig_->parts) {
        Object* part = name.empty() ? &object() : object().find(name);
        parts_.push_back({part, part->get<Image>()});
    }
    // Each distinct call is bound once, under its own text, and shared by all the clip events that
    // name it. raiseEvents finds it by that text.
    for (const Clip& clip : rig_->clips)
        for (const ClipEvent& each : clip.events)
            if (!each.call.empty() && !calls_.contains(each.call))
                FieldValue(each.call, "call", source.node(), &object(), source.builder()).bindTo(calls_[each.call]);
}

// The skin goes on before the first clip, whose frame tracks may take their pictures from it.
void Animator::built() {
    if (!skin_.empty() || rig_->skins.contains(defaultSkin))
        setSkin(skin_.empty() ? defaultSkin : skin_);
    play();
}

void Animator::onHide() {
    if (initial_ && !object().shown())
        play();
}

const Clip& Animator::clipNamed(const std::string& name) const {
    if (const Clip* found = rig_->clip(name))
        return *found;
    throw std::invalid_argument(object().path() + " has no clip '" + name + "'");
}

void Animator::play(const std::string& clip) {
    play(clip, clipNamed(clip).loop);
}

void Animator::play(const std::string& clip, bool loop) {
    queue_.clear();
    begin({&clipNamed(clip), loop});
}

void Animator::play() {
    if (initial_)
        play(initial_->name);
}

// With nothing playing, or a last pose being held, no round will end to fetch the entry from the
// queue, so it starts at once.
void Animator::queue(const std::string& clip, bool loop) {
    if (isPlaying())
        queue_.push_back({&clipNamed(clip), loop});
    else
        play(clip, loop);
}

void Animator::stop() {
    queue_.clear();
    // An entry without a clip leaves the parts at rest and makes isPlaying false.
    begin({});
}

void Animator::setTrigger(const std::string& trigger) {
    const auto found = std::ranges::find(rig_->clips, trigger, &Clip::trigger);
    // Without a clip for this trigger, the trigger itself is tried as a clip's name, and that
    // throws if there is none.
    play(found == rig_->clips.end() ? trigger : found->name);
}

void Animator::setFlag(const std::string& flag, bool value) {
    // For the flag "open", true looks for "open" and false for "!open".
    const auto found = std::ranges::find(rig_->clips, value ? flag : '!' + flag, &Clip::when);
    if (found == rig_->clips.end())
        throw std::invalid_argument(object().path() + " has no clip for this value of the flag '" + flag + "'");
    // This holds for a clip that has finished too, so setting the same flag every frame does not
    // restart it.
    if (&*found != current_.clip)
        play(found->name);
}

void Animator::setSkin(const std::string& skin) {
    if (!rig_->skins.contains(skin))
        throw std::invalid_argument(object().path() + " has no skin '" + skin + "'");
    skin_ = skin;
    // The default skin goes on first and the chosen one over it. A part that only the default
    // dresses thus gets that picture back instead of keeping the previous skin's.
    for (const std::string& name : {defaultSkin, skin}) {
        if (!rig_->skins.contains(name))
            continue;
        for (const auto& [partName, sprite] : rig_->skins.at(name))
            if (const Object* part = object().find(partName); part && part->get<Image>())
                part->get<Image>()->setSprite(sprite);
    }
    // The frame now showing may come from a skin, and has to be looked up again in the new one.
    applyPose();
}

Sprite Animator::skinPicture(const std::string& name) const {
    for (const std::string* skinName : {&skin_, &defaultSkin})
        if (const auto skin = rig_->skins.find(*skinName); skin != rig_->skins.end())
            if (const auto picture = skin->second.find(name); picture != skin->second.end())
                return picture->second;
    return nullptr;
}

std::vector<std::string> Animator::skins() const {
    const auto names = std::views::keys(rig_->skins);
    return {names.begin(), names.end()};
}

bool Animator::hasClip(const std::string& clip) const {
    return rig_->clip(clip) != nullptr;
}

std::string Animator::clip() const {
    return current_.clip ? current_.clip->name : "";
}

void Animator::begin(Entry entry) {
    // Must come before current_ changes, as it reads the old clip's tracks.
    rest();
    current_ = entry;
    time_ = 0;
    finished_ = false;
    // Counts a restart of the same clip as well, which a comparison of clips would miss.
    ++begun_;
    applyPose();
}

/// Undoes what the current clip has done, and no more: another animator may be moving the other parts.
void Animator::rest() {
    if (!current_.clip)
        return;
    for (const Track& track : current_.clip->tracks)
        if (Object* part = parts_[track.part].object)
            part->pose() = {};
    for (const FrameTrack& track : current_.clip->frameTracks)
        if (const Part& part = parts_[track.part]; part.object && part.image)
            part.image->setFrame(std::nullopt);
}

void Animator::applyPose() {
    if (!current_.clip)
        return;
    for (const Track& track : current_.clip->tracks)
        if (Object* part = parts_[track.part].object)
            setProperty(part->pose(), track.property, track.valueAt(time_));
    for (const FrameTrack& track : current_.clip->frameTracks) {
        const Part& part = parts_[track.part];
        if (!part.object || !part.image)
            continue;
        // Finds the first key after time_; the one before it holds. With keys at 0.2 and 0.5, time
        // 0.3 shows the first, 0.5 the second, and 0.1 clears the frame.
        const auto next = std::ranges::upper_bound(track.keys, time_, {}, &FrameTrack::Key::time);
        if (next == track.keys.begin())
            part.image->setFrame(std::nullopt);
        else
            part.image->setFrame((next - 1)->fromSkin.empty() ? (next - 1)->sprite : skinPicture((next - 1)->fromSkin));
    }
}

void Animator::animate() {
    if (!isPlaying())
        return;
    constexpr float tolerance = 1e-4F;
    const float length = current_.clip->length;
    const float from = time_;
    const float to = from + (realTime_ ? Time::frameSeconds : deltaFor(object())) * speed_;
    // Summed frame times can land a hair short of the length. The tolerance ends the clip there
    // instead of one frame later.
    const bool ends = to + tolerance >= length;
    time_ = ends ? length : to;
    applyPose();
    // The range includes its start but not its end, so an event at 0.2 is left by the frame from
    // 0.1 to 0.2 to the next one. The last frame reaches past the length to raise an event set
    // exactly there.
    if (!raiseEvents(from, ends ? length + 1 : to) || !ends)
        return;
    finishRound();
}

/// Returns false if a handler has begun another clip.
bool Animator::raiseEvents(float from, float to) {
    const unsigned begun = begun_;
    for (const ClipEvent& each : current_.clip->events) {
        if (each.time < from || each.time >= to || begun != begun_)
            continue;
        if (!each.call.empty())
            calls_.at(each.call).raise();
        if (!each.name.empty())
            event.raise(each.name);
    }
    return begun == begun_;
}

void Animator::finishRound() {
    const Clip& ended = *current_.clip;
    // A queued clip comes before another loop, and a loop before "next": a looping clip never goes
    // on to its "next" by itself.
    if (!queue_.empty()) {
        const Entry next = queue_.front();
        queue_.pop_front();
        begin(next);
    } else if (current_.loop) {
        // A new round does not go through begin, so the parts are not put to rest and begun_ stays
        // the same.
        time_ = 0;
    } else if (!ended.next.empty()) {
        play(ended.next);
    } else {
        finished_ = true;
    }
    // Raised last, when the following state is settled, so that a clip begun by a handler is not
    // overwritten.
    completed.raise(ended.name);
}

} // namespace engine

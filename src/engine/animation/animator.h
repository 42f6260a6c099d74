#pragma once

#include "engine/objects/object.h"
#include "engine/services/resources.h"

#include <deque>
#include <map>

namespace engine {

class FieldValue;
class Image;
struct Clip;
struct Rig;

/// Plays keyframe clips on its object and the parts below it: figures, frame animations and panel animations alike.
/// Naming a clip or a skin that it lacks throws.
class Animator : public Component {
public:
    void describe(Schema& schema) override;

    /// Starts a clip from its beginning and forgets the queue. It loops if the clip says so.
    void play(const std::string& clip);
    void play(const std::string& clip, bool loop);
    /// Plays a clip after the current one (or its current round) and those queued before.
    void queue(const std::string& clip, bool loop);
    /// Plays the clip that the scene named in `play`.
    void play();
    /// Stops and puts every part back as it was built.
    void stop();

    /// Plays the clip with this `trigger`.
    void setTrigger(const std::string& trigger);
    /// Plays the clip whose `when` is "flag" or "!flag", unless it is the current one.
    void setFlag(const std::string& flag, bool value);

    void setSkin(const std::string& skin);
    std::vector<std::string> skins() const;
    /// 0 holds the pose.
    void setSpeed(float speed) { speed_ = speed; }

    bool hasClip(const std::string& clip) const;
    /// The clip that is playing or holding its last pose; empty if there is none.
    std::string clip() const;
    bool isPlaying() const { return current_.clip && !finished_; }

    /// With the name of a clip's event.
    Event<const std::string&> event;
    /// With the name of a clip that has reached its end, each round.
    Event<const std::string&> completed;

protected:
    void built() override;
    void animate() override;
    void onHide() override;

private:
    struct Entry {
        const Clip* clip = nullptr;
        bool loop = false;
    };
    struct Part {
        Handle<Object> object;
        Image* image = nullptr;
    };

    void adopt(const FieldValue& source);
    Sprite skinPicture(const std::string& name) const;
    const Clip& clipNamed(const std::string& name) const;
    void begin(Entry entry);
    void rest();
    void applyPose();
    bool raiseEvents(float from, float to);
    void finishRound();

    const Rig* rig_ = nullptr;
    std::vector<Part> parts_;
    std::map<std::string, Event<>> calls_;
    std::string skin_;
    const Clip* initial_ = nullptr;
    Entry current_;
    std::deque<Entry> queue_;
    float time_ = 0;
    float speed_ = 1;
    /// It ignores the time scale, as what opens over a paused game must.
    bool realTime_ = false;
    bool finished_ = false;
    /// Counts the clips begun, to notice a handler that begins another.
    unsigned begun_ = 0;
};

} // namespace engine

#pragma once

#include "engine/services/resources.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// Sparks, smoke and confetti, thrown out from anywhere in its object's rectangle. Its operations take in the
/// particles of the object's descendants, so that one effect can have several kinds.
class Particles : public Graphic {
public:
    void describe(Schema& schema) override;
    void draw(const Placed& placed, DrawList& list) const override;

    /// Starts again unless it is a stream that is already running.
    void play();
    /// Throws no more; those in the air live on.
    void stop();
    void clear();
    void setPaused(bool paused);
    bool isPlaying() const { return emitting_ || !particles_.empty(); }

protected:
    void onShow() override;
    void onHide() override;
    void animate() override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float scale;
        float angle;
        float spin;
        float life;
        float age;
    };

    void begin();
    void emit(int count);

    std::vector<Sprite> sprites_;
    std::vector<Color> colors_{Color::white()};
    int burst_ = 0;
    float rate_ = 0;
    float duration_ = 0;
    // Ranges, as lowest and highest.
    Vec2 life_{1, 1};
    Vec2 speed_;
    Vec2 heading_{0, 360};
    Vec2 startScale_{1, 1};
    Vec2 spin_;
    float growth_ = 1;
    float drag_ = 0;
    Vec2 gravity_;
    bool additive_ = false;
    bool playsOnShow_ = true;

    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;
    std::int64_t stoppedAt_ = -1;
    bool emitting_ = false;
    bool paused_ = false;
};

} // namespace engine

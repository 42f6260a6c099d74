/*
 * Gives off short-lived sprites inside an object's rectangle, moves them each frame and draws them
 * as quads. Starting only marks an emission as open and notes the burst as owed; the frame update
 * then moves and removes the old particles before it emits new ones. Size and opacity are not
 * stored but worked out from a particle's age when it is drawn.
 */
#include "engine/animation/particles.h"

#include "engine/objects/never_paused.h"
#include "engine/objects/placed.h"
#include "engine/runtime.h"
#include "engine/scenes/schema.h"
#include "engine/services/time.h"

namespace engine {

namespace {

// The shares of its life over which a particle fades in and out.
constexpr float fadeIn = 0.1F;
constexpr float fadeOut = 0.4F;

float within(Vec2 range) {
    return runtime().cosmeticChance.range(range.x, range.y);
}

// Needs at least one choice, as the result is used as an index.
template <class T>
T oneOf(const std::vector<T>& choices) {
    return choices[static_cast<std::size_t>(runtime().cosmeticChance.range(0, static_cast<int>(choices.size())))];
}

} // namespace

void Particles::describe(Schema& schema) {
    Graphic::describe(schema);
    schema.field("sprites", sprites_);
    schema.option("colors", colors_);
    schema.option("burst", burst_);
    schema.option("rate", rate_);
    schema.option("duration", duration_);
    schema.option("life", life_);
    schema.option("speed", speed_);
    schema.option("heading", heading_);
    schema.option("startScale", startScale_);
    schema.option("spin", spin_);
    schema.option("growth", growth_);
    schema.option("gravity", gravity_);
    schema.option("drag", drag_);
    schema.option("additive", additive_);
    schema.option("playOnShow", playsOnShow_);
}

void Particles::play() {
    for (Particles* each : object().getAll<Particles>())
        each->begin();
}

// Ends the emission but leaves the particles that are already out. The noted frame keeps onShow
// from starting it again within the same frame.
void Particles::stop() {
    for (Particles* each : object().getAll<Particles>()) {
        each->emitting_ = false;
        each->stoppedAt_ = Time::frame();
    }
}

void Particles::clear() {
    for (Particles* each : object().getAll<Particles>())
        each->particles_.clear();
}

void Particles::setPaused(bool paused) {
    for (Particles* each : object().getAll<Particles>())
        each->paused_ = paused;
}

void Particles::onShow() {
    // An owner that stops it while waking does so before this, and means it.
    if (playsOnShow_ && stoppedAt_ != Time::frame())
        begin();
}

void Particles::onHide() {
    emitting_ = false;
    particles_.clear();
}

void Particles::begin() {
    paused_ = false;
    // An endless emission under way goes on as it is, without a second burst. Any other starts
    // over, and its earlier particles stay.
    if (emitting_ && duration_ == 0 && rate_ > 0)
        return;
    emitting_ = true;
    elapsed_ = 0;
    // Owed and not emitted here, so the burst comes with the next animate.
    owed_ = static_cast<float>(burst_);
}

void Particles::emit(int count) {
    for (int i = 0; i < count; ++i) {
        const Vec2 place = object().rect().at({within({0, 1}), within({0, 1})});
        // Sprites that do not spin start upright; the others start at a random angle.
        const float angle = spin_ == Vec2{} ? 0 : within({0, 360});
        particles_.push_back({oneOf(sprites_), oneOf(colors_), place, direction(within(heading_)) * within(speed_),
                              within(startScale_), angle, within(spin_), within(life_), 0});
    }
}

void Particles::animate() {
    if (paused_ || !isPlaying())
        return;
    const float seconds = deltaFor(object());
    for (Particle& each : particles_) {
        // The floor of 0 keeps strong drag from turning the movement round: a drag of 4 over 0.5
        // seconds would otherwise give a factor of -1.
        each.velocity = (each.velocity + gravity_ * seconds) * std::max(0.0F, 1 - drag_ * seconds);
        each.position += each.velocity * seconds;
        each.angle += each.spin * seconds;
        each.age += seconds;
    }
    // Whatever stays has an age below its life, which keeps its progress in draw below 1.
    std::erase_if(particles_, [](const Particle& each) { return each.age >= each.life; });
    if (!emitting_)
        return;
    // The fraction is carried over, so a low rate still emits. A rate of 3 with steps of 0.25
    // seconds owes 0.75, 1.5, 1.25 and 1, and emits 0, 1, 1 and 1.
    owed_ += rate_ * seconds;
    emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    elapsed_ += seconds;
    // Without a rate the emission ends after its burst; with a duration of 0 it lasts until
    // stopped.
    emitting_ = rate_ > 0 && (duration_ == 0 || elapsed_ < duration_);
}

void Particles::draw(const Placed& placed, DrawList& list) const {
    constexpr std::array<Vec2, 4> shares{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (const Particle& each : particles_) {
        const float progress = each.age / each.life;
        // growth is the factor reached at the end of life: 2 doubles the starting scale.
        const Vec2 size = each.sprite->frame.size() * (each.scale * mix(1, growth_, progress));
        const Affine transform = placed.transform * Affine::of(each.position, each.angle, size);
        Quad quad{{},
                  {},
                  each.sprite->sheet,
                  each.color * color() * placed.tint,
                  additive_ ? Blend::additive : Blend::normal,
                  grey() || placed.grey,
                  placed.clip};
        // The lowest share wins: progress 0.05 gives half the opacity, 0.5 all of it and 0.8 half
        // again.
        quad.color.a *= std::min({1.0F, progress / fadeIn, (1 - progress) / fadeOut});
        for (std::size_t i = 0; i < shares.size(); ++i) {
            // Centres the unit square on the particle and flips y, so the share (0, 0) becomes the
            // corner (-0.5, 0.5).
            quad.corners[i] = transform({shares[i].x - 0.5F, 0.5F - shares[i].y});
            quad.source[i] = each.sprite->frame.at(shares[i]);
        }
        list.emplace_back(quad);
    }
}

} // namespace engine

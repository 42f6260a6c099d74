/*
 * Draws a sprite or a plain colour as quads, whole, partly filled, sliced by borders or as a
 * sector. draw() settles the target rectangle, tint and blend, then hands a model quad to a
 * Painter, which completes a copy for each piece. Straight fills work by cropping, so the picture
 * is cut off and not squeezed. The size may follow the sprite, which built() decides once, before
 * it first applies the sprite.
 */
#include "engine/widgets/image.h"

#include "engine/objects/placed.h"
#include "engine/scenes/schema.h"

namespace engine {

namespace {

/// Adds the quads of one image to a draw list. Sources are rectangles of the sheet, where y points down.
struct Painter {
    const Affine& transform;
    // Holds what all quads of the image share; add() overwrites only the corners and sources.
    Quad model;
    DrawList& list;

    /// The corners are shares of both the target and the source, counted from the bottom left.
    void add(const Rect& target, const Rect& source, const std::array<Vec2, 4>& shares) {
        for (std::size_t i = 0; i < shares.size(); ++i) {
            model.corners[i] = transform(target.at(shares[i]));
            // Shares count upwards and the sheet downwards, hence the flip: a share of 0.25 from
            // the bottom lies 0.75 down the source.
            model.source[i] = source.at({shares[i].x, 1 - shares[i].y});
        }
        list.emplace_back(model);
    }

    void addCropped(const Rect& target, const Rect& source, const Rect& visible) {
        const Rect part = target.intersection(visible);
        // Leaving here also keeps a target without width or height from being divided by below.
        if (part.empty())
            return;
        const Vec2 perUnit{1 / target.size().x, 1 / target.size().y};
        const Vec2 low = (part.min - target.min) * perUnit;
        const Vec2 high = (part.max - target.min) * perUnit;
        // The same shares cut target and source: if 50 of 200 units are visible, a quarter of the
        // picture is drawn at its usual scale.
        add(target, source, {low, {high.x, low.y}, high, {low.x, high.y}});
    }

    /// Borders keep their size, unless the target is too small for them.
    void addSliced(const Rect& target, const Picture& picture, const Rect& visible) {
        const Insets& edge = picture.border;
        const Rect& frame = picture.frame;
        // Borders of 30 and 30 on a target 30 wide give k = 0.5, so each is drawn 15 wide. The
        // floor of 1 avoids dividing by zero where there are no borders.
        const float k = std::min({1.0F, target.size().x / std::max(edge.left + edge.right, 1.0F),
                                  target.size().y / std::max(edge.top + edge.bottom, 1.0F)});
        const std::array x{target.min.x, target.min.x + edge.left * k, target.max.x - edge.right * k, target.max.x};
        // Runs from the top down, as v does, so that one index means the same line in both.
        const std::array y{target.max.y, target.max.y - edge.top * k, target.min.y + edge.bottom * k, target.min.y};
        const std::array u{frame.min.x, frame.min.x + edge.left, frame.max.x - edge.right, frame.max.x};
        const std::array v{frame.min.y, frame.min.y + edge.top, frame.max.y - edge.bottom, frame.max.y};
        // Each of the nine cells is cropped by itself. A fill thus cuts the finished frame without
        // moving its borders, and cells with no area drop out.
        for (std::size_t row = 0; row < 3; ++row)
            for (std::size_t col = 0; col < 3; ++col)
                addCropped({{x[col], y[row + 1]}, {x[col + 1], y[row]}}, {{u[col], v[row]}, {u[col + 1], v[row + 1]}},
                           visible);
    }

    /// A quad for each quarter turn: the centre, two points of the rim, and the corner between them.
    void addSector(const Rect& target, const Rect& source, float degrees, float sense) {
        const Vec2 centre{0.5F, 0.5F};
        const auto rim = [&](float turn) {
            // Angles start at the top and turn clockwise for a sense of 1. Turns past the end stop
            // at it.
            const Vec2 ray = direction(90 - sense * std::min(turn, degrees));
            // Stretches the ray to the edge of the unit square: at 45 degrees both parts are
            // equal, which gives the corner (1, 1).
            return centre + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
        };
        // A fill of 0.3 is 108 degrees and takes two quads: a full quarter, then one from 90 to
        // 108 whose last two points coincide. At 0 degrees there is none.
        for (int quarter = 0; static_cast<float>(quarter * 90) < degrees; ++quarter) {
            const auto from = static_cast<float>(quarter * 90);
            add(target, source, {centre, rim(from), rim(from + 45), rim(from + 90)});
        }
    }
};

Rect filledPart(const Rect& rect, FillFrom from, float fill) {
    switch (from) {
    case FillFrom::left: return {rect.min, rect.at({fill, 1})};
    case FillFrom::right: return {rect.at({1 - fill, 0}), rect.max};
    case FillFrom::bottom: return {rect.min, rect.at({1, fill})};
    case FillFrom::top: return {rect.at({0, 1 - fill}), rect.max};
    // The circular fills get here only when full, since draw() sends the others to addSector().
    default: return rect;
    }
}

} // namespace

void Image::describe(Schema& schema) {
    Graphic::describe(schema);
    // Without a sprite, a colour in the schema makes this a plain rectangle; with neither, draw()
    // shows nothing.
    if (!schema.option("sprite", sprite_) && schema.take("color", false))
        plain_ = true;
    schema.option("fill", fill_);
    if (const auto from = schema.take("fillFrom", false))
        fillFrom_ =
            static_cast<FillFrom>(from->choice({"left", "right", "bottom", "top", "clockwise", "anticlockwise"}));
    schema.option("keepAspect", keepAspect_);
    schema.option("additive", additive_);
}

void Image::built() {
    // An object with neither a size nor stretching anchors takes its size from the sprite, now and
    // at each later setSprite().
    followsSprite_ = object().anchors().size() == Vec2{} && object().size() == Vec2{};
    setSprite(sprite_);
}

void Image::setSprite(Sprite sprite) {
    sprite_ = sprite;
    if (followsSprite_)
        setNativeSize();
}

void Image::setNativeSize() {
    // With no sprite the object keeps the size it had.
    if (sprite_)
        object().setSize(sprite_->frame.size());
}

void Image::setFill(float fill) {
    // Written so that the 0 / 0 of an empty total counts as nothing.
    fill_ = fill > 0 ? std::min(fill, 1.0F) : 0;
}

Rect Image::drawnRect(Sprite sprite) const {
    const Rect rect = object().rect();
    if (!sprite || !(keepAspect_ || (frame_ && followsSprite_)))
        return rect;
    Vec2 size = sprite->frame.size();
    // The smaller ratio fits the picture inside: 100 by 50 in a rectangle of 200 by 200 is scaled
    // by 2, to 200 by 100.
    if (keepAspect_)
        size = size * std::min(rect.size().x / size.x, rect.size().y / size.y);
    // Places the pivot at the origin: that 200 by 100 picture with a central pivot runs from
    // (-100, -50) to (100, 50).
    return {-size * object().pivot(), size - size * object().pivot()};
}

void Image::draw(const Placed& placed, DrawList& list) const {
    const Sprite sprite = shownSprite();
    const Color tint = color() * placed.tint;
    const Rect target = drawnRect(sprite);
    if ((!sprite && !plain_) || tint.a <= 0 || placed.transform.bounds(target).intersection(placed.clip).empty())
        return;

    // A see-through tint rules out opaque drawing, even for an opaque sprite.
    const bool opaque = tint.a >= 1 && (!sprite || sprite->opaque);
    const Blend blend = additive_ ? Blend::additive : opaque ? Blend::opaque : Blend::normal;
    // The corners and sources stay empty here, for the Painter to set on each quad.
    const Quad model{{}, {}, sprite ? sprite->sheet : nullptr, tint, blend, grey() || placed.grey, placed.clip};
    Painter painter{placed.transform, model, list};
    const Rect source = sprite ? sprite->frame : Rect{};
    // A full circle needs no sector and goes the ordinary way, where borders are respected. At its
    // native size a bordered sprite needs no slicing either, and one quad does.
    if (fill_ < 1 && (fillFrom_ == FillFrom::clockwise || fillFrom_ == FillFrom::anticlockwise))
        painter.addSector(target, source, fill_ * 360, fillFrom_ == FillFrom::clockwise ? 1 : -1);
    else if (sprite && sprite->border != Insets{} && target.size() != source.size())
        painter.addSliced(target, *sprite, filledPart(target, fillFrom_, fill_));
    else
        painter.addCropped(target, source, filledPart(target, fillFrom_, fill_));
}

} // namespace engine

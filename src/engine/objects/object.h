#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/objects/component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Graphic;

enum class Gesture { down, drag, up, click, enter, exit };

/// What an animation adds to an object's own placement. It is drawn and touched, but positions ignore it.
struct Pose {
    Vec2 offset;
    float angle = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
};

/// A rectangle in the tree of a scene, with the components that give it a look and a behaviour.
class Object final : public Tracked {
public:
    explicit Object(std::string name = {});
    ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from its scene down, such as "Lobby/bar/gold".
    std::string path() const;

    // The tree. Later children are drawn above earlier ones.

    Object* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A copy, so the tree may change during a loop over it.
    std::vector<Object*> children() const;
    /// The nearest descendant with this name; "a/b" looks for b below a.
    Object* find(std::string_view path) const;
    /// Whether this is the other object or lies below it.
    bool isWithin(const Object& other) const;

    Object& addChild(std::string name);
    /// Takes in a tree that was built apart, and wakes it if it is shown here.
    Object& addChild(std::unique_ptr<Object> child);
    /// Becomes the parent's last child, keeping its place, size and angle on the screen.
    void setParent(Object& parent);
    /// Becomes the parent's last child, at position zero and the given scale.
    void placeIn(Object& parent, float scale = 1);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void moveToFirst() { setSiblingIndex(0); }
    void moveToLast() { setSiblingIndex(parent_ ? parent_->childCount() : 0); }

    /// Goes, with its descendants, at the end of the frame.
    void destroy();
    /// Leaves the tree and empties its handles at once.
    void destroyNow();
    /// Whether it or an ancestor is destroyed or about to be.
    bool doomed() const;

    // Showing.

    /// Its own switch.
    bool active() const { return active_; }
    /// Whether it and all its ancestors are active.
    bool shown() const { return shown_; }
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    // Components.

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component& attach(std::unique_ptr<Component> component);
    template <class T>
    T& add() {
        return static_cast<T&>(attach(std::make_unique<T>()));
    }
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& require() const {
        if (auto* match = get<T>())
            return *match;
        throwMissingComponent();
    }
    /// Its own, or that of its nearest ancestor that has one.
    template <class T>
    T* getAbove() const {
        T* own = get<T>();
        return own || !parent_ ? own : parent_->getAbove<T>();
    }
    /// Its own and all its descendants', hidden ones included, in the order of the tree.
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> found;
        for (Component* component : allComponents())
            if (auto* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }
    Graphic* graphic() const { return graphic_; }

    // Placement.

    /// The anchored position: from the anchor in the parent's rectangle to the pivot.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// From the parent's pivot to this one. With the default anchors and pivots it equals position().
    Vec2 localPosition() const { return anchorPoint() + position_; }
    void setLocalPosition(Vec2 position) { position_ = position - anchorPoint(); }
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 point);

    Vec2 size() const { return size_ + anchorSpan(); }
    void setSize(Vec2 size) { size_ = size - anchorSpan(); }
    /// Its rectangle in its own space, around the pivot.
    Rect rect() const;

    /// Shares of the parent's rectangle. Between two different anchors the object stretches with its parent.
    const Rect& anchors() const { return anchors_; }
    void setAnchors(Vec2 min, Vec2 max) { anchors_ = {min, max}; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }

    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees anticlockwise.
    float angle() const { return angle_; }
    void setAngle(float degrees) { angle_ = degrees; }

    /// From its own space to the world.
    Affine worldTransform() const;
    /// From its own space to its parent's as it is drawn, with the pose and the squash.
    Affine posedTransform() const;

    Pose& pose() { return pose_; }
    const Pose& pose() const { return pose_; }
    /// A pressed button's answer: a factor on the drawn scale.
    void setSquash(float squash) { squash_ = squash; }

    // The look of the object together with its descendants.

    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    float opacity() const { return tint_.a; }
    void setOpacity(float opacity) { tint_.a = opacity; }
    bool grey() const { return grey_; }
    void setGrey(bool grey) { grey_ = grey; }
    /// Higher layers are drawn above lower ones, whatever their scene. Without one it is in its parent's.
    std::optional<int> layer() const { return layer_; }
    void setLayer(std::optional<int> layer) { layer_ = layer; }
    /// Whether its descendants are cut off at its rectangle.
    bool clips() const { return clips_; }
    void setClips(bool clips) { clips_ = clips; }

    // The pointer.

    /// Whether the hit area is on. It is the rectangle unless a polygon is set.
    bool hitEnabled() const { return hitEnabled_; }
    void setHitEnabled(bool enabled) { hitEnabled_ = enabled; }
    void setHitPolygon(std::vector<Vec2> corners) { hitPolygon_ = std::move(corners); }
    /// Both in its own space.
    Rect hitBounds() const;
    bool hitAreaContains(Vec2 point) const;

    /// An object that is not interactable still takes presses, but nothing comes of them.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    Event<>& on(Gesture gesture);
    bool handles(Gesture gesture) const;
    /// The handlers that its scene bound, as written there.
    const std::vector<std::string>& bindings() const { return bindings_; }
    void noteBinding(std::string binding) { bindings_.push_back(std::move(binding)); }

private:
    friend class Stage;
    friend class Builder;
    struct Gestures;

    [[noreturn]] void throwMissingComponent() const;
    std::vector<Component*> allComponents() const;
    Vec2 anchorPoint() const;
    Vec2 anchorSpan() const;
    Component& install(std::unique_ptr<Component> component);
    Object& adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> detach();
    void moveUnder(Object& parent);
    void refreshShown();
    void markShown(std::vector<Component*>& changed);
    void expireAll();

    std::string name_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Graphic* graphic_ = nullptr;

    Rect anchors_{{0.5F, 0.5F}, {0.5F, 0.5F}};
    Vec2 pivot_{0.5F, 0.5F};
    Vec2 position_;
    Vec2 size_; // beyond what the anchors span
    Vec2 scale_{1, 1};
    float angle_ = 0;
    Pose pose_;
    float squash_ = 1;

    Color tint_;
    std::optional<int> layer_;
    bool grey_ = false;
    bool clips_ = false;

    bool active_ = true;
    bool shown_ = false;
    bool doomed_ = false;
    bool dying_ = false;
    bool hitEnabled_ = false;
    bool interactable_ = true;
    std::vector<Vec2> hitPolygon_;
    std::unique_ptr<Gestures> gestures_;
    std::vector<std::string> bindings_;
};

} // namespace engine

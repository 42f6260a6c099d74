/*
 * Keeps the tree of objects, in which a parent owns its children and components, and works out
 * what is shown, where it lies and whether a point hits it. Changes to the tree or to the active
 * flag end in refreshShown(), which marks the subtree and then lets the components wake and hear
 * of it. adopt(), detach() and moveUnder() change only the links, so their callers must refresh.
 * Positions are computed on request by walking up the parents.
 */
#include "engine/objects/object.h"

#include "engine/runtime.h"
#include "engine/widgets/graphic.h"

namespace engine {

struct Object::Gestures {
    // Sized by the last gesture, so exit must stay the last one in the enumeration.
    std::array<Event<>, static_cast<std::size_t>(Gesture::exit) + 1> events;
};

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    // An unnamed root is left out: its child "Menu" has the path "Menu", not "/Menu".
    return above.empty() ? name_ : above + '/' + name_;
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> result;
    result.reserve(children_.size());
    for (const auto& child : children_)
        result.push_back(child.get());
    return result;
}

// Searches breadth first, so the nearest match wins. The first part of the path may match at any
// depth; a match under which the rest is not found is passed over, and the search goes on.
Object* Object::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    std::vector<Object*> queue = children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* next = queue[i];
        if (next->name_ == path.substr(0, slash))
            if (Object* found = slash == std::string_view::npos ? next : next->find(path.substr(slash + 1)))
                return found;
        for (const auto& child : next->children_)
            queue.push_back(child.get());
    }
    return nullptr;
}

bool Object::isWithin(const Object& other) const {
    return this == &other || (parent_ && parent_->isWithin(other));
}

Object& Object::addChild(std::string name) {
    return addChild(std::make_unique<Object>(std::move(name)));
}

Object& Object::addChild(std::unique_ptr<Object> child) {
    Object& added = adopt(std::move(child));
    added.refreshShown();
    return added;
}

Object& Object::adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

// The object must have a parent. The caller becomes its owner, and the shown state is left as it
// was.
std::unique_ptr<Object> Object::detach() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

void Object::moveUnder(Object& parent) {
    // Without this check the object would end up owning itself, cut off from the tree.
    if (parent.isWithin(*this))
        throw std::logic_error("an object cannot be put inside itself");
    parent.adopt(detach());
}

void Object::setParent(Object& parent) {
    if (!alive())
        return;
    // Read before the move, because anchors can make the size and position depend on the parent.
    const Vec2 oldSize = size();
    // Maps the old parent's space into the new one's. Going from a parent at scale 2 to one at
    // scale 1 gives axes of length 2, so the object's own scale doubles and it looks the same.
    const Affine change = parent.worldTransform().inverse() * parent_->worldTransform();
    const Vec2 place = change(localPosition());
    moveUnder(parent);
    setSize(oldSize);
    setLocalPosition(place);
    // A flattened map has no usable angle or scale, so the object then keeps its own.
    if (change.determinant() != 0) {
        // A mirrored map is expressed as a negative x scale, which also reverses the sense of the
        // object's angle.
        const float mirror = change.determinant() < 0 ? -1 : 1;
        scale_ = scale_ * Vec2{change.xAxis.length() * mirror, change.yAxis.length()};
        angle_ = angle_ * mirror + std::atan2(change.xAxis.y * mirror, change.xAxis.x * mirror) / radiansPerDegree;
    }
    refreshShown();
}

void Object::placeIn(Object& parent, float scale) {
    if (!alive())
        return;
    moveUnder(parent);
    position_ = {};
    setScale(scale);
    refreshShown();
}

int Object::siblingIndex() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    if (!parent_)
        return;
    const auto from = parent_->children_.begin() + siblingIndex();
    const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->childCount() - 1);
    // Rotating shifts those in between by one and keeps their order: moving A to index 2 in A B C
    // D gives B C A D.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void Object::destroy() {
    // The flag makes a second call harmless: the object is queued once.
    if (!std::exchange(doomed_, true))
        runtime().stage.queueDestruction(*this);
}

void Object::destroyNow() {
    runtime().stage.destroyNow({this});
}

// An object counts as doomed as soon as anything above it is, though its own flag is not set.
bool Object::doomed() const {
    return doomed_ || dying_ || (parent_ && parent_->doomed());
}

void Object::expireAll() {
    expire();
    for (const auto& component : components_)
        component->expire();
    for (const auto& child : children_)
        child->expireAll();
}

void Object::setActive(bool active) {
    if (active != std::exchange(active_, active))
        refreshShown();
}

/// Handlers run only once the whole subtree knows its state, and each checks again, as any of them may change it.
void Object::refreshShown() {
    std::vector<Component*> changed;
    markShown(changed);
    // Two passes, so that every component due to wake has had its turn before the first hears
    // onShow().
    for (Component* component : changed)
        component->wakeIfDue();
    for (Component* component : changed)
        component->announceVisibility();
}

void Object::markShown(std::vector<Component*>& changed) {
    // Without a parent an object cannot become shown, however its active flag stands.
    const bool shown = active_ && !dying_ && parent_ && parent_->shown_;
    // The children depend on this object only through shown_, so when it has not changed the
    // branch can be skipped.
    if (shown == std::exchange(shown_, shown))
        return;
    for (const auto& component : components_) {
        // Routines stop before any handler runs, so a routine begun by a later handler is not cut
        // off here.
        if (!shown)
            component->stopRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : children_)
        child->markShown(changed);
}

Component& Object::install(std::unique_ptr<Component> component) {
    component->object_ = this;
    // Remembered here so that drawing needs no search; a second graphic would replace the first.
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
        graphic_ = graphic;
    return *components_.emplace_back(std::move(component));
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& added = install(std::move(component));
    // built() comes before waking and is called even if the object is hidden.
    added.built();
    added.wakeIfDue();
    added.announceVisibility();
    return added;
}

std::vector<Component*> Object::allComponents() const {
    std::vector<Component*> all;
    const auto collect = [&all](const auto& recurse, const Object& object) -> void {
        for (const auto& component : object.components_)
            all.push_back(component.get());
        for (const auto& child : object.children_)
            recurse(recurse, *child);
    };
    collect(collect, *this);
    return all;
}

void Object::throwMissingComponent() const {
    throw std::logic_error(path() + " lacks a component that it needs");
}

Vec2 Object::anchorPoint() const {
    // The pivot's place between the anchors, as a share of the parent, measured from the parent's
    // pivot. With both anchors at (1, 1) in a 200 by 100 parent whose pivot is its centre, this is
    // (100, 50).
    const Vec2 share = anchors_.at(pivot_);
    return !parent_ || share == parent_->pivot_ ? Vec2{} : parent_->size() * (share - parent_->pivot_);
}

Vec2 Object::anchorSpan() const {
    // Anchors at 0.25 and 0.75 across a parent 200 wide span 100; anchors that coincide span
    // nothing.
    return !parent_ || anchors_.min == anchors_.max ? Vec2{} : parent_->size() * anchors_.size();
}

Rect Object::rect() const {
    const Vec2 extent = size();
    // The pivot is the origin: a size of 100 by 40 with pivot (0, 0.5) reaches from (0, -20) to
    // (100, 20).
    return {-extent * pivot_, extent - extent * pivot_};
}

Vec2 Object::worldPosition() const {
    return worldTransform().origin;
}

void Object::setWorldPosition(Vec2 point) {
    setLocalPosition(parent_ ? parent_->worldTransform().inverse()(point) : point);
}

Affine Object::worldTransform() const {
    const Affine local = Affine::of(localPosition(), angle_, scale_);
    return parent_ ? parent_->worldTransform() * local : local;
}

// Adds the pose and squash to this object's local transform; worldTransform() leaves them out, so
// they do not alter world positions.
Affine Object::posedTransform() const {
    return Affine::of(localPosition() + pose_.offset, angle_ + pose_.angle, scale_ * pose_.scale * squash_);
}

Rect Object::hitBounds() const {
    if (hitPolygon_.empty())
        return rect();
    const auto [left, right] = std::ranges::minmax(hitPolygon_, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(hitPolygon_, {}, &Vec2::y);
    return {{left.x, bottom.y}, {right.x, top.y}};
}

bool Object::hitAreaContains(Vec2 point) const {
    if (hitPolygon_.empty())
        return rect().contains(point);
    bool inside = false;
    Vec2 from = hitPolygon_.back();
    for (const Vec2 to : hitPolygon_) {
        // Each edge that crosses the horizontal line to the right of the point flips the answer.
        // The two comparisons differ only if the ends' heights differ, so the division is never by
        // zero, and a corner shared by two edges is not counted twice in passing.
        if ((from.y > point.y) != (to.y > point.y) && point.x < mix(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
            inside = !inside;
        from = to;
    }
    return inside;
}

Event<>& Object::on(Gesture gesture) {
    // Made on first use, so an object without handlers carries just a null pointer, and handles()
    // can ask without creating it.
    if (!gestures_)
        gestures_ = std::make_unique<Gestures>();
    return gestures_->events[static_cast<std::size_t>(gesture)];
}

bool Object::handles(Gesture gesture) const {
    return gestures_ && !gestures_->events[static_cast<std::size_t>(gesture)].empty();
}

} // namespace engine

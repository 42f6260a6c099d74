#pragma once

#include "engine/objects/object.h"

namespace engine {

struct Blueprint;

/// An object described in XML, of which the game makes copies.
class Template {
public:
    Template() = default;
    /// The template of a file under scenes/, such as "level/coin-bag". A scene field is the better way to get one,
    /// because that is checked, and its pictures are made ready, when the scene loads.
    static Template load(const std::string& file);

    explicit operator bool() const { return blueprint_ != nullptr; }

    /// Makes a copy as the parent's last child. If it is shown there, it has woken when this returns.
    Object& create(Object& parent) const;
    template <class T>
    T& create(Object& parent) const {
        return create(parent).require<T>();
    }

    /// A copy that never wakes, to read what the template sets.
    const Object& prototype() const;

private:
    friend class Builder;
    explicit Template(const Blueprint& blueprint) : blueprint_(&blueprint) {}

    const Blueprint* blueprint_ = nullptr;
};

} // namespace engine

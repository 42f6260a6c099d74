#pragma once

#include "game/level/food/place.h"

namespace game {

struct ShopUpgradeData;

/// A row of places of one kind, of which an upgrade item opens the first few: plate places, grill places, the serving
/// slots of a machine. It is a member of the component that fills it.
class Area {
public:
    /// What its owner's scene element calls its parts. An empty name stands for a part that it does not have.
    struct Fields {
        std::string_view data = {};
        std::string_view places = {};
        std::string_view item = {};
        std::string_view locks = {};
        std::string_view sound = {};
    };

    /// Which places the lock icons stand over.
    enum class Locks { afterFirstPlace, onEveryPlace, onEveryPair };

    explicit Area(Locks layout = Locks::afterFirstPlace) : layout_(layout) {}
    void describe(Schema& schema, const Fields& fields);

    /// Shows the places in use, none while the item is locked, and takes away the lock icons of those bought.
    /// An area without an upgrade item uses all its places.
    void layOut();

    /// Puts a new item into the first free place, if there is one.
    Object* spawn() { return spawn(template_); }
    Object* spawn(const Template& item);
    /// Puts one into every free place.
    void fill();
    /// The same in a moment, or when the level's pause is over. Its owner starts this routine.
    Routine refillSoon();
    /// Puts one into the first place whatever is there, as a lesson may ask.
    Object& spawnInFirstPlace() { return put(*places_.at(0), template_); }
    Object& spawnInFirstPlaceSilently() { return putSilently(*places_.at(0), template_); }

    /// Raised with each item that is put into the first place, which is where lessons point.
    Event<Object&> firstPlaceFilled;

    const ShopUpgradeData& data() const { return *data_; }
    const std::vector<Handle<Place>>& places() const { return places_; }
    Sound sound() const { return sound_; }

private:
    Object& put(Place& place, const Template& item) const;
    Object& putSilently(Place& place, const Template& item) const;
    int locksOpened(int placesBought, bool unlocked) const;

    Locks layout_;
    const ShopUpgradeData* data_ = nullptr;
    std::vector<Handle<Place>> places_;
    std::vector<Handle<Object>> locks_;
    Template template_;
    Sound sound_ = nullptr;
};

} // namespace game

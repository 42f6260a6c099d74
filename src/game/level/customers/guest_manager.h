#pragma once

#include "game/foundation/data/guest_data.h"
#include "game/prelude.h"

#include <optional>
#include <vector>

namespace game {

class GuestControl;

/// The arrivals desk: it lets the customers of the level's guest file in, one at a time, to the free seats.
class GuestManager : public Component {
public:
    static inline Handle<GuestManager> instance;

    void describe(Schema& schema) override;

    /// The customers who are on the street or at a seat, in the order they came.
    std::vector<GuestControl*> guests() const;
    /// Sends a customer with this order on the way to a seat.
    GuestControl& admit(std::size_t seat, const GuestData::GuestWantFood& order);
    /// Closing time: sends everybody away.
    void guestsGoOut() const;
    /// Lets the last `num` customers come once more.
    void addGuestsNum(int num);
    /// Shows at once how many customers are still to come.
    void setGuestNumUI();
    int getNeedFoodNumMax() const { return guestDatas.needFoodNumMax; }
    /// How many looks the customers have between them.
    std::size_t lookCount() const { return pb_guest.size(); }
    /// The customer with this look has gone, so another may wear it.
    void releaseLook(int look) { isGuestsOnStageList.at(static_cast<std::size_t>(look)) = false; }

private:
    void wake() override { instance = this; }
    void start() override;
    void update() override;

    Routine cutTime();
    void endWhenAllHaveGone() const;
    void admitWhenDue();
    std::size_t rowOf(int guest) const;
    bool isFree(std::size_t seat) const;
    std::vector<std::size_t> freeSeats() const;
    std::optional<std::size_t> chooseSeat(const std::vector<std::size_t>& free);
    std::size_t chooseLook();
    void createGuest(std::size_t seat);

    /// The seats; each is the parent of its customer.
    std::vector<Handle<Object>> guestsList;
    /// For each seat, the place of its coin bag.
    std::vector<Handle<Object>> goldsList;
    std::vector<Template> pb_guest;
    /// The two ends of the street.
    Handle<Object> createLiftPoint;
    Handle<Object> createRightPoint;

    GuestData guestDatas;
    std::vector<bool> isGuestsOnStageList;
    std::vector<Handle<GuestControl>> guestList;
    /// The seconds until the next customer tries to come in.
    float intervalTime = 0;
    /// The customers who found no free seat and come as soon as there is one.
    int guestsNum = 0;
    /// The customers created so far.
    int guestIndex = 0;
    bool isDone = false;
    /// The customer of the chicken lesson has been given the lesson's seat.
    bool isFristPeople = false;
};

} // namespace game

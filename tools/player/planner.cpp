#include "player/planner.h"

#include "game/level/counter/gold_control.h"
#include "game/level/customers/guest_control.h"
#include "game/level/customers/guest_manager.h"
#include "game/level/food/cookable.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/screen/game_hud.h"

#include <algorithm>
#include <map>

namespace player {
namespace {

using namespace game;

/// One dish to be made.
struct Job {
    const Recipe* recipe = nullptr;
    std::vector<int> steps;
    /// None for a dish made ahead.
    GuestControl* guest = nullptr;
    FoodPlateControl* item = nullptr;
};

std::vector<int> stepsOf(const FoodPlateControl& item) {
    std::vector<int> steps;
    for (int step = 0; step < std::ssize(item.stepState); ++step)
        if (item.hasStep(step))
            steps.push_back(step);
    return steps;
}

const Recipe& recipeFor(FoodType food, const Recipes& recipes) {
    const auto recipe = std::ranges::find(recipes, food, &Recipe::food);
    if (recipe == recipes.end())
        throw std::runtime_error(fmt::format("the test player has no recipe for food {}", static_cast<int>(food)));
    return *recipe;
}

/// What the seated customers still want, the least patient first.
std::vector<Job> orders(const Recipes& recipes) {
    std::vector<GuestControl*> guests = GuestManager::instance->guests();
    std::ranges::stable_sort(guests, {}, &GuestControl::patienceLeft);
    std::vector<Job> jobs;
    for (GuestControl* guest : guests)
        for (const GuestControl::Entry& entry : guest->order())
            if (guest->isSeated() && !entry.eaten && entry.icon)
                jobs.push_back({&recipeFor(entry.food, recipes), stepsOf(*entry.icon), guest});
    return jobs;
}

std::vector<Job> dishesAhead(const Recipes& recipes) {
    std::vector<Job> jobs;
    for (std::size_t round = 0, before = 1; jobs.size() != before; ++round) {
        before = jobs.size();
        for (const Recipe& recipe : recipes)
            if (round < recipe.ahead.size())
                jobs.push_back({&recipe, recipe.ahead[round]});
    }
    return jobs;
}

/// Shares out what the kitchen has among the jobs, and lists the moves that bring them on.
class Planner {
public:
    std::vector<Move> run(const Recipes& recipes) && {
        rescue(recipes);
        std::vector<Job> wanted = orders(recipes);
        serve(wanted);
        tidyUp();
        workOn(wanted);
        workOn(dishesAhead(recipes));
        return std::move(moves_);
    }

private:
    /// What of a supply no job has claimed yet.
    struct Stock {
        Objects ready;
        int coming = 0;
    };

    Stock& stockOf(const Supply& supply) {
        const auto [stock, isNew] = stocks_.try_emplace(supply.name);
        if (isNew)
            stock->second = {supply.ready(), supply.coming()};
        return stock->second;
    }

    Object& claim(const Supply& supply, Object& portion) {
        Objects& ready = stockOf(supply).ready;
        if (!supply.endless)
            ready.erase(std::ranges::find(ready, &portion));
        return portion;
    }

    /// Claims a portion that is on its way, or sees to it that one will be. False if neither can be done.
    bool order(const Supply& supply) {
        if (stockOf(supply).coming-- > 0)
            return true;
        const MaybeMove move = supply.make();
        if (move)
            moves_.push_back(*move);
        return move.has_value();
    }

    /// The unclaimed item that is nearest to the job's dish without having a step too many.
    FoodPlateControl* bestItemFor(const Job& job) {
        FoodPlateControl* best = nullptr;
        for (Object* object : stockOf(job.recipe->item).ready) {
            auto& item = object->require<FoodPlateControl>();
            const std::vector<int> steps = stepsOf(item);
            if (std::ranges::includes(job.steps, steps) && (!best || steps.size() > stepsOf(*best).size()))
                best = &item;
        }
        return best;
    }

    void rescue(const Recipes& recipes) {
        for (const Recipe& recipe : recipes)
            if (const MaybeMove move = recipe.rescue ? recipe.rescue() : MaybeMove())
                moves_.push_back(*move);
    }

    /// Hands over the dishes that are finished, and strikes their jobs off.
    void serve(std::vector<Job>& jobs) {
        std::erase_if(jobs, [this](const Job& job) {
            FoodPlateControl* item = bestItemFor(job);
            if (!item || stepsOf(*item) != job.steps)
                return false;
            moves_.push_back(drag(claim(job.recipe->item, item->object()), job.guest->object()));
            return true;
        });
    }

    void tidyUp() {
        for (GoldControl* bag : GameHUD::instance->coinBags())
            moves_.push_back(tap(bag->object()));
        for (Cookable* food : shown<Cookable>())
            if (food->getFoodState() == CookState::burnt)
                moves_.push_back(throwAway(food->object()));
    }

    void workOn(std::vector<Job> jobs) {
        for (Job& job : jobs) {
            job.item = bestItemFor(job);
            if (job.item)
                claim(job.recipe->item, job.item->object());
        }
        for (const Job& job : jobs)
            if (job.item || order(job.recipe->item) || (job.guest && makeRoom(job)))
                addSteps(job);
    }

    /// Throws away an item that no order has a use for, as it stands in the way of one that has.
    bool makeRoom(const Job& job) {
        const Objects& useless = stockOf(job.recipe->item).ready;
        if (useless.empty())
            return false;
        moves_.push_back(throwAway(claim(job.recipe->item, *useless.front())));
        return true;
    }

    void addSteps(const Job& job) {
        bool isNext = job.item != nullptr;
        for (const int step : job.steps) {
            if (step >= std::ssize(job.recipe->steps) || (job.item && job.item->hasStep(step)))
                continue;
            const Supply& supply = job.recipe->steps[static_cast<std::size_t>(step)];
            if (const Objects& ready = stockOf(supply).ready; ready.empty())
                order(supply);
            else if (Object& portion = claim(supply, *ready.front()); isNext)
                moves_.push_back(drag(portion, job.item->object()));
            isNext = false;
        }
    }

    std::map<std::string, Stock> stocks_;
    std::vector<Move> moves_;
};

} // namespace

std::vector<Move> plan(const Recipes& recipes) {
    return Planner().run(recipes);
}

} // namespace player

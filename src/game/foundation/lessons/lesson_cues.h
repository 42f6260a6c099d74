#pragma once

namespace engine {
class Object;
} // namespace engine

namespace game {

/// The seven lessons, those of the restaurants first and in their order, and the food truck's two tips.
enum class Lesson { truck, barbecue, iceCream, duck, japanese, thai, lobby, burntTip, goldTip };

/// Objects made during play that a lesson will point at.
enum class LessonTarget {
    orderBubble,
    coinBag,
    burntFood,
    drink,
    breadPlate,
    bacon,
    chickenBox,
    chicken,
    skewerPlate,
    iceCreamBox,
    waffle,
    cottonCandy,
    wrapBox,
    noodleBowl,
    duckPortion,
    sushiPlate,
    pineappleBowl,
    dicedPineapple,
    soupBowl,
    kitchenCard,
    kitchenCardButton,
    decorationCard,
    decorationCardButton,
    taskRow,
    taskRowButton,
};

/// What happened in the game, told once where it happens, with the object it happened to. The lessons never watch
/// the game: each of their steps says which of these ends it and which sends it back.
enum class Cue {
    /// A plate, box or bowl was set out on the counter, or a piece laid in its tray.
    placed,
    /// A station or a stack began to make something.
    started,
    /// What a station made is done.
    cooked,
    /// A station gave what it made to the player or onto a plate.
    handedOver,
    /// A press lifted a topping, an ingredient or a dish.
    pickedUp,
    /// A topping or an ingredient reached the plate, pan, pot, machine or board it was carried to, or a dish its plate.
    dropped,
    /// A drag ended where nothing takes it, and the thing went home.
    missed,
    /// A customer has been served all they ordered and paid, leaving this coin bag on the counter.
    paid,
    /// A restaurant's screen has opened over the town.
    restaurantEntered,
    /// A level's card was tapped on the restaurant screen, and its panel opened.
    levelChosen,
    /// The player started the chosen level from its panel.
    levelStarted,
    /// The restaurant screen's upgrade panel opened.
    upgradesOpened,
    /// An upgrade card was paid for.
    upgradeBought,
    /// The upgrade panel closed.
    upgradesClosed,
    /// The restaurant screen's task panel opened.
    tasksOpened,
    /// The reward of a task row was claimed.
    taskClaimed,
    /// The task panel closed.
    tasksClosed,
    /// The restaurant screen's waiter panel opened.
    waitersOpened,
    /// The hire button was tapped, whether or not the gems were enough.
    hireTapped,
    /// A customer has sat down and shows what they want.
    seated,
    /// The player has tapped this coin bag, and its money is counted.
    bagCollected,
    /// As many coin bags lie on the counter as it has places for.
    bagsPiledUp,
    /// A cup under the drink machine is full.
    filled,
    /// A piece of food has burnt on its grill.
    burnt,
    /// A press lifted a burnt piece of food, which only the bin takes.
    pickedUpBurnt,
    /// A piece of food was thrown in the bin.
    binned,
    /// A kitchen has been laid out at the start of a level, before its first customer comes.
    kitchenOpened,
    /// The town has opened, before its pop-ups and its advert. A section that was left running is over.
    townOpened,
    /// The restaurant screen has set out its levels and gated its tabs, after `restaurantEntered`.
    restaurantScreenReady,
    /// A level's target banner has faded, and play begins. Taken if a section of the restaurant's lesson is due.
    playBegins,
};

/// What a lesson changes in play while it runs, or while it waits to begin; each step, section or lesson says in its
/// table which of these it holds.
enum class LessonRule {
    /// Customers come without their usual delay.
    guestsComeAtOnce,
    /// The lesson has a use for a customer now, at the seat that it points at.
    wantsGuest,
    /// The grill gun leaves the player's hand as soon as the eel under it is grilled.
    grillGunLetsGo,
    /// The task list keeps its rows where they are, so that it cannot scroll away from under the lesson.
    taskListStaysPut,
    /// The lesson waits for the claim of the task row at the top of the list.
    awaitsTaskClaim,
    /// The shop item that the lesson points at is lifted above its mask, and stays there while it is carried.
    shopItemLifted,
    /// The drink machine fills no cups of its own at the start of the level: the lesson asks for them when it comes
    /// to them.
    cupsWait,
    /// The level's first customer comes after a short delay of the lesson's, not the level's.
    firstGuestSoon,
    /// The level's first customer takes the seat that the lesson will point at.
    firstGuestAtLessonSeat,
    /// The bin takes no food, so that the piece that the lesson waits to see on a plate stays in play.
    binRefusesFood,
    /// The level leaves the kitchen's lesson camera as the kitchen and the lesson set it.
    ownsCamera,
};

/// A point of a lesson that the screens around it care about: what they show once the lesson has come this far.
enum class LessonMark {
    /// The lobby lesson has come to the kitchen's upgrades, whose tab opens from then on.
    kitchenUpgrades,
    /// It has come to the kitchen's upgrade card, after which the kitchen's tab marks what waits.
    kitchenUpgradeCard,
    /// It has come to the tasks, whose tab opens from then on with the decorations'.
    tasksAndDecorations,
};

/// How the rest of the game speaks to the lessons, which live above it: it tells them what happened, and asks them
/// what a running lesson holds back.
namespace lessons {

/// What the lessons put in place to hear the game.
class Listener {
public:
    virtual bool hear(Cue cue, engine::Object* subject) = 0;
    virtual bool holds(LessonRule rule) const = 0;
    virtual bool hasReached(LessonMark mark) const = 0;
    virtual void setTarget(LessonTarget target, engine::Object& object) = 0;

protected:
    ~Listener() = default;
};

/// A lesson section or a tip is running.
bool running();
/// The lesson of the selected restaurant.
Lesson ofSelectedRestaurant();

/// From now on, cues reach this listener.
void listen(Listener& listener);

/// Where a lesson takes up a counter read from the save, which may stand between two steps that are one on the screen.
using Resumption = int (*)(Lesson lesson, int saved);
/// The lessons put in place the rule that their tables give, before the save is read.
void resumeSavesWith(Resumption resumption);
/// The step at which a counter saved at `saved` takes up again; without a rule, where it stands.
int resumedStep(Lesson lesson, int saved);

/// Something happened to no object in particular. Says whether a lesson took it: a step of a lesson that plays ended
/// or went back, or a section began.
bool raise(Cue cue);
/// Something happened to this object; the same answer.
bool raise(Cue cue, engine::Object& subject);

/// An object that a lesson will point at has appeared: every lesson that is loaded, running or not, keeps it under
/// this name. Each name belongs to the one lesson that points at it.
void setTarget(LessonTarget target, engine::Object& object);

/// A lesson that is loaded holds this rule now: its running step, section or script, or the section that waits to
/// begin where its counter stands.
bool holds(LessonRule rule);
/// The lesson that has this mark has come as far as it, or is over.
bool hasReached(LessonMark mark);

} // namespace lessons
} // namespace game

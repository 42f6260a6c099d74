/*
 * Keeps one row object per engine crash report and matches the two by position alone. Each update
 * evens out the number of rows, then has every row rewrite its caption from the report at its
 * index.
 */
#include "game/foundation/diagnostics/crashes.h"

#include "game/foundation/startup/build_switches.h"

namespace game {

const Registered<Crashes> registeredList{"Crashes"};
const Registered<CrashRow> registeredRow{"CrashRow"};

void Crashes::describe(Schema& schema) {
    schema.field("rows", rows);
    schema.field("row", row);
}

void Crashes::start() {
    object().setActive(BuildSwitches::isDebug);
}

void Crashes::update() {
    const auto count = static_cast<int>(App::crashReports().size());
    // The loop reads `childCount` again each time, so a surplus row must be gone at once; a
    // delayed destroy would never let it end.
    while (rows->childCount() > count)
        rows->child(count).destroyNow();
    while (rows->childCount() < count)
        row.create(*rows);
    // Rows that stay may now stand for other reports: once report 0 is erased, row 0 shows the
    // former report 1.
    for (CrashRow* line : rows->getAll<CrashRow>())
        line->refresh();
}

void CrashRow::describe(Schema& schema) {
    schema.field("caption", caption);
    schema.handler("log", this, &CrashRow::log);
    schema.handler("remove", this, &CrashRow::remove);
}

void CrashRow::refresh() {
    caption->setText("Crash: " + report()->time.toString());
}

void CrashRow::log() {
    Log::info("{}", report()->text);
}

void CrashRow::remove() {
    App::crashReports().erase(report());
}

// Looked up on each use, since erasing from or growing the vector invalidates stored iterators.
std::vector<CrashReport>::iterator CrashRow::report() const {
    return App::crashReports().begin() + object().siblingIndex();
}

} // namespace game

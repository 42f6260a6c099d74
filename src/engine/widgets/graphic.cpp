/*
 * Reads the colour and grey settings that every graphic shares.
 */
#include "engine/widgets/graphic.h"

#include "engine/scenes/schema.h"

namespace engine {

void Graphic::describe(Schema& schema) {
    schema.option("color", color_);
    schema.option("grey", grey_);
}

} // namespace engine

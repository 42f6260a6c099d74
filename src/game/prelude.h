#pragma once

// The engine as game code sees it.

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/objects/object.h"
#include "engine/objects/pointer.h"
#include "engine/scenes/pool.h"
#include "engine/scenes/scenes.h"
#include "engine/scenes/schema.h"
#include "engine/services/app.h"
#include "engine/services/audio_channel.h"
#include "engine/services/config.h"
#include "engine/services/host.h"
#include "engine/services/prefs.h"
#include "engine/services/random.h"
#include "engine/services/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace game {
using namespace engine;
} // namespace game

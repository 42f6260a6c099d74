// Plays a MIDI file on a sound font into a WAV file, as fast as it renders: the music's bake.
#include <fluidsynth.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace {

/// What the library makes, with the call that deletes it.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Sets NAME=VALUE as the type of the setting asks.
bool applySetting(fluid_settings_t* settings, std::string_view assignment) {
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos)
        return false;
    const std::string name(assignment.substr(0, equals));
    const std::string value(assignment.substr(equals + 1));
    char* end = nullptr;
    switch (fluid_settings_get_type(settings, name.c_str())) {
    case FLUID_NUM_TYPE: {
        const double number = std::strtod(value.c_str(), &end);
        return !value.empty() && *end == '\0' && fluid_settings_setnum(settings, name.c_str(), number) == FLUID_OK;
    }
    case FLUID_INT_TYPE: {
        const long number = std::strtol(value.c_str(), &end, 10);
        return !value.empty() && *end == '\0' &&
               fluid_settings_setint(settings, name.c_str(), static_cast<int>(number)) == FLUID_OK;
    }
    case FLUID_STR_TYPE: return fluid_settings_setstr(settings, name.c_str(), value.c_str()) == FLUID_OK;
    default: return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: marmaloo-perform SOUNDFONT MIDI OUTPUT.wav [SETTING=VALUE...]\n";
        return 2;
    }
    const std::string_view soundFont = argv[1];
    const std::string_view midi = argv[2];

    const Owned<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    // Time is counted in samples rendered, not on the clock, and nothing needs to stay in memory.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setstr(settings.get(), "audio.file.name", argv[3]);
    for (const char* assignment : std::span(argv + 4, argv + argc)) {
        if (!applySetting(settings.get(), assignment)) {
            std::cerr << "marmaloo-perform: cannot set " << assignment << '\n';
            return 2;
        }
    }

    const Owned<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.data(), 1) == FLUID_FAILED) {
        std::cerr << "marmaloo-perform: cannot load the sound font " << soundFont << '\n';
        return EXIT_FAILURE;
    }
    const Owned<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
    if (!player || !fluid_is_midifile(midi.data()) || fluid_player_add(player.get(), midi.data()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK) {
        std::cerr << "marmaloo-perform: cannot play " << midi << '\n';
        return EXIT_FAILURE;
    }
    // The renderer writes the file as it goes, and finishes it when it is deleted.
    {
        const Owned<fluid_file_renderer_t> renderer(new_fluid_file_renderer(synth.get()), delete_fluid_file_renderer);
        if (!renderer) {
            std::cerr << "marmaloo-perform: cannot write " << argv[3] << '\n';
            return EXIT_FAILURE;
        }
        while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING)
            if (fluid_file_renderer_process_block(renderer.get()) != FLUID_OK) {
                std::cerr << "marmaloo-perform: cannot write " << argv[3] << '\n';
                return EXIT_FAILURE;
            }
    }
    return EXIT_SUCCESS;
}

/*
 * Builds each scene file that ships, then each template and rig that no scene has led to, so that
 * a broken file fails here and not in play. The fixture stands between the engine and the data
 * folder: it records each path that is asked for and can answer with scenes made up on the spot.
 * That record is what tells the second pass which files are still untried.
 */
#include "engine/engine.h"
#include "engine/runtime.h"
#include "engine/scenes/builder.h"
#include "platform/data_directory.h"
#include "platform/save/save_file.h"
#include "platform/video/typeface.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// Builds the game's own scene files without waking them, and notes which files that reads.
class ShippedScenes : public testing::Test, DataFolder, System {
protected:
    /// The names of the XML files under a folder of the data.
    std::set<std::string> namesIn(const std::string& folder) const {
        std::set<std::string> names;
        const auto root = data_.root() / folder;
        std::error_code noSuchFolder;
        // With the error code a missing folder gives an empty range instead of an exception. Names
        // keep their subfolder and lose the extension, so a/b.xml becomes a/b.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, noSuchFolder))
            if (entry.path().extension() == ".xml")
                names.insert(entry.path().lexically_relative(root).replace_extension());
        return names;
    }

    static void buildScene(const std::string& name) {
        Blueprint& blueprint = runtime().library.scene(name);
        Builder(blueprint.sheets).buildScene(*blueprint.node, name);
    }

    void buildAlone(const std::string& element) {
        // The count grows with each made-up scene, giving alone-0, alone-1 and so on, so no name
        // is used twice.
        const std::string scene = fmt::format("alone-{}", madeUp_.size());
        madeUp_["scenes/" + scene + ".xml"] = "<Scene><Object>" + element + "</Object></Scene>";
        buildScene(scene);
    }

    bool isScene(const std::string& name) {
        // Templates and styles lie in the same folder as scenes, so the text has to tell them
        // apart.
        const auto text = data_.read("scenes/" + name + ".xml");
        return text && text->find("<Scene") != std::string::npos;
    }
    bool wasRead(const std::string& path) const { return read_.contains(path); }

private:
    std::optional<std::string> read(const std::string& path) override {
        read_.insert(path);
        return madeUp_.contains(path) ? madeUp_[path] : data_.read(path);
    }
    Vec2 screenSize() override { return canvasSize; }
    std::string locale() override { return {}; }
    void openUrl(const std::string&) override {}

    std::set<std::string> read_;
    std::map<std::string, std::string> madeUp_;
    test::TempFolder saveFolder_;
    platform::SaveFile save_{saveFolder_.path()};
    platform::DataDirectory data_;
    platform::Typeface typeface_{data_.root()};
    // Comes last because it is given the members above: it is built after them and destroyed
    // before them.
    Engine engine_{{*this, save_, typeface_, *this}, {}};
};

TEST_F(ShippedScenes, EverySceneTemplateAndRigLoads) {
    for (const std::string& name : namesIn("scenes")) {
        if (isScene(name)) {
            EXPECT_NO_THROW(buildScene(name));
        }
    }
    // What a scene uses has been checked there, with its real parameters and surroundings.
    for (const std::string& name : namesIn("scenes")) {
        // The record also grows during this loop, so a template that an earlier one here includes
        // is not built again by itself. The styles file is no template to include.
        if (!wasRead("scenes/" + name + ".xml") && name != "styles") {
            EXPECT_NO_THROW(buildAlone("<Include file='" + name + "'/>"));
        }
    }
    for (const std::string& name : namesIn("rigs")) {
        if (!wasRead("rigs/" + name + ".xml")) {
            EXPECT_NO_THROW(buildAlone("<Animator rig='" + name + "'/>"));
        }
    }
}

} // namespace
} // namespace engine

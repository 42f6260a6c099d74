#pragma once

#include "platform/video/sheet_cache.h"
#include "platform/video/text_painter.h"
#include "platform/video/window.h"

namespace platform {

/// Draws the engine's lists into a window; presenting them is left to the window's owner.
class WindowRenderer final : public engine::Renderer {
public:
    WindowRenderer(const Window& window, Typeface& typeface, std::filesystem::path dataFolder,
                   QuadBatch::Frames frames = QuadBatch::Frames::kept);

    void keepSheets(const std::vector<std::string>& paths) override { sheets_.keep(paths); }
    void draw(const engine::DrawList& list) override;
    /// Has the next list drawn whole, and not only where it differs from the last.
    void forgetLastFrame() { batch_.forgetLastFrame(); }

private:
    void fitWindow();
    void paint(const engine::Quad& quad);
    void paint(const engine::TextLine& line) {
        // fitWindow() makes the painter before anything is drawn.
        if (text_)
            text_->draw(line);
    }

    const Window& window_;
    Typeface& typeface_;
    SheetCache sheets_;
    QuadBatch batch_;
    Letterbox letterbox_;
    std::optional<TextPainter> text_;
};

} // namespace platform

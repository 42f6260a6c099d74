#pragma once

#include "engine/widgets/graphic.h"

namespace engine {

/// Outlined text in its object's rectangle. It wraps Chinese and English, and shrinks until it fits. A side of
/// length 0 sets no limit.
class Label : public Graphic {
public:
    enum class Align { start, centre, end };

    void describe(Schema& schema) override;
    void draw(const Placed& placed, DrawList& list) const override;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    void setNumber(std::int64_t number) { setText(std::to_string(number)); }

    float fontSize() const { return fontSize_; }
    void setOutlineColor(Color color) { outlineColor_ = color; }

    /// The size that the text is drawn at, after shrinking.
    float fittedFontSize() const { return typeset().fontSize; }
    /// The lines as they are drawn, after wrapping.
    std::vector<std::string> shownLines() const;
    /// The room that the text takes at its full size in lines of at most this width (0 for any).
    Vec2 measure(float width) const;

private:
    struct Line {
        std::u32string text;
        float width = 0;
    };
    struct Setting {
        Vec2 box;
        float fontSize = 0;
        std::vector<Line> lines;
        Vec2 extent;
        bool splitsWord = false;
    };

    const Setting& typeset() const;
    Setting breakLines(float fontSize, float width) const;

    std::string text_;
    float fontSize_ = 28;
    float lineSpacing_ = 1.2F;
    Color outlineColor_{0.29F, 0.165F, 0.11F, 1};
    float outlineWidth_ = 0;
    Align align_ = Align::centre;
    Align verticalAlign_ = Align::centre;
    bool wrap_ = true;
    mutable std::optional<Setting> setting_;
};

} // namespace engine

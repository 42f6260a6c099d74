/*
 * Breaks a text into lines, shrinks it until it fits the object's rectangle, and queues the lines
 * for drawing. typeset runs breakLines at smaller and smaller font sizes and keeps the result in
 * setting_, from which draw and shownLines read; setText or a changed box makes it run again.
 * breakLines cuts up each paragraph with lineLength, which asks the character tests where a line
 * may end. measure goes straight to breakLines at the full size and leaves setting_ alone.
 */
#include "engine/widgets/label.h"

#include "engine/core/text.h"
#include "engine/objects/placed.h"
#include "engine/runtime.h"
#include "engine/scenes/schema.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float smallestFontSize = 9;
constexpr float shrinkStep = 0.95F;

bool isIdeographic(char32_t character) {
    // Everything from the CJK radicals up counts, so kana and full-width punctuation do too.
    return character >= 0x2E80;
}

/// Marks that close what comes before them, and never begin a line.
constexpr std::u32string_view closing = U",.!?:;%)，。！？：；、）》」”’…～";

bool isClosing(char32_t character) {
    return closing.find(character) != std::u32string_view::npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverLast = U"(（《「“‘";
    // These bans come before the test for Chinese, so a full stop is not parted from the character
    // it follows. A space stays on the line before it, where breakLines trims it.
    if (after == U' ' || isClosing(after) || neverLast.find(before) != std::u32string_view::npos)
        return false;
    return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

/// Whether this end of a paragraph is one character and its punctuation, which would look lost on a line of its own.
bool isStray(std::u32string_view rest) {
    const std::size_t first = rest.find_first_not_of(U' ');
    if (first == std::u32string_view::npos || isClosing(rest[first]))
        return false;
    const std::u32string_view after = rest.substr(first + 1);
    const std::size_t end = after.find_last_not_of(U' ');
    // A lone character with no punctuation after it leaves `end` at npos and does not count as
    // stray.
    return end != std::u32string_view::npos &&
           std::ranges::all_of(after.substr(0, end + 1), [](char32_t character) { return isClosing(character); });
}

float widthOf(std::u32string_view text, float fontSize) {
    float width = 0;
    for (const char32_t character : text)
        width += runtime().devices.font.advance(character);
    return width * fontSize;
}

/// How many characters go on the first line of a paragraph; `splitsWord` is set if it ends inside a word.
/// A line that would leave a stray end for the next gives it one more piece of its own, if the next has room for it.
std::size_t lineLength(std::u32string_view text, float fontSize, float limit, bool& splitsWord) {
    std::size_t lastBreak = 0;
    std::size_t breakBefore = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) {
            breakBefore = lastBreak;
            lastBreak = i;
        }
        width += widthOf(text.substr(i, 1), fontSize);
        // The first character is accepted however wide it is, so a line takes at least one and
        // breakLines comes to an end. A space may pass the limit, since it is trimmed later.
        if (i > 0 && limit > 0 && width > limit && text[i] != U' ') {
            splitsWord |= lastBreak == 0;
            if (lastBreak == 0)
                return i;
            const bool isRoomBelow = widthOf(text.substr(breakBefore), fontSize) <= limit;
            // With room for three characters of equal width, "一二三四。" would break before 四 and
            // leave "四。" stray. Going back one break gives "一二" and "三四。", which just fits.
            return breakBefore > 0 && isStray(text.substr(lastBreak)) && isRoomBelow ? breakBefore : lastBreak;
        }
    }
    return text.size();
}

float share(Label::Align align) {
    return static_cast<float>(align) / 2;
}

Color greyed(Color color) {
    // The weights add up to 1, so white stays white.
    const float light = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
    return {light, light, light, color.a};
}

} // namespace

void Label::describe(Schema& schema) {
    Graphic::describe(schema);
    schema.option("text", text_);
    schema.option("font", fontSize_);
    schema.option("outline", outlineWidth_);
    schema.option("outlineColor", outlineColor_);
    schema.option("wrap", wrap_);
    schema.option("lineSpacing", lineSpacing_);
    // The names stand in the order of Align, because the index of the choice is cast to it; "left"
    // and "top" are both `start`.
    if (const auto value = schema.take("align", false))
        align_ = static_cast<Align>(value->choice({"left", "centre", "right"}));
    if (const auto value = schema.take("valign", false))
        verticalAlign_ = static_cast<Align>(value->choice({"top", "centre", "bottom"}));
}

void Label::setText(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    setting_.reset();
}

std::vector<std::string> Label::shownLines() const {
    std::vector<std::string> lines;
    for (const Line& line : typeset().lines)
        lines.push_back(encodeUtf8(line.text));
    return lines;
}

Vec2 Label::measure(float width) const {
    return breakLines(fontSize_, width).extent;
}

Label::Setting Label::breakLines(float fontSize, float width) const {
    Setting setting;
    setting.fontSize = fontSize;
    for (const std::string& paragraph : split(text_, '\n')) {
        std::u32string rest = decodeUtf8(paragraph);
        // An empty paragraph still passes through once and adds an empty line, so blank lines keep
        // their height.
        do {
            std::u32string line = rest.substr(0, lineLength(rest, fontSize, wrap_ ? width : 0, setting.splitsWord));
            // This must come before the trimming, so that the trailing spaces are taken out of
            // `rest` as well.
            rest.erase(0, line.size());
            // For a line of nothing but spaces, npos + 1 wraps to 0 and the whole line is erased.
            line.erase(line.find_last_not_of(U' ') + 1);
            const float lineWidth = widthOf(line, fontSize);
            setting.extent.x = std::max(setting.extent.x, lineWidth);
            setting.lines.push_back({std::move(line), lineWidth});
        } while (!rest.empty());
    }
    // Three lines at size 28 and spacing 1.2 take 28 * (1 + 1.2 * 2) = 95.2.
    setting.extent.y = fontSize * (1 + lineSpacing_ * static_cast<float>(setting.lines.size() - 1));
    return setting;
}

const Label::Setting& Label::typeset() const {
    // A hair more than the box, so that text to which a fitter has sized it is sure to fit.
    const Vec2 box = object().size() * 1.001F;
    // The box is the only thing compared, so whatever else changes the line breaks has to reset
    // setting_, as setText does. Colours and alignment are read in draw and need no reset.
    if (setting_ && setting_->box == box)
        return *setting_;
    const auto fits = [&](const Setting& setting) {
        return !setting.splitsWord && (box.x <= 0 || setting.extent.x <= box.x) &&
               (box.y <= 0 || setting.extent.y <= box.y);
    };
    setting_ = breakLines(fontSize_, box.x);
    // From 28 the sizes run 26, 24, 22 and on down to 9. Text that still does not fit there is
    // kept as it is. A split word counts as not fitting, so a long word shrinks the text before it
    // is cut.
    while (!fits(*setting_) && setting_->fontSize > smallestFontSize)
        setting_ = breakLines(std::floor(setting_->fontSize * shrinkStep), box.x);
    // Set last, because each pass of the loop replaces the whole Setting, box included.
    setting_->box = box;
    return *setting_;
}

void Label::draw(const Placed& placed, DrawList& list) const {
    if (text_.empty() || color().a <= 0)
        return;
    const Setting& setting = typeset();
    const Rect rect = object().rect();
    const auto shade = [&](Color own) { return (grey() || placed.grey ? greyed(own) : own) * placed.tint; };
    // The outline fades with the text, and shrinks with it in the next line but one.
    const Color outline = shade(outlineColor_.withAlpha(outlineColor_.a * color().a));
    const float outlineWidth = outlineWidth_ * setting.fontSize / fontSize_;

    // Here y points up. `y` starts half a font size below the top of the block: 95.2 of text
    // centred in a height of 100 at size 28 starts 2.4 + 14 = 16.4 below the top edge.
    float y = rect.max.y - (rect.size().y - setting.extent.y) * share(verticalAlign_) - setting.fontSize / 2;
    for (const Line& line : setting.lines) {
        const Vec2 start{rect.min.x + (rect.size().x - line.width) * share(align_), y};
        const Vec2 margin{setting.fontSize, setting.fontSize};
        const Rect reach{start - margin, start + Vec2{line.width, 0} + margin};
        if (!placed.transform.bounds(reach).intersection(placed.clip).empty())
            list.emplace_back(TextLine{line.text, placed.transform * Affine::of(start, 0, {1, 1}), setting.fontSize,
                                       shade(color()), outline, outlineWidth, placed.clip});
        y -= setting.fontSize * lineSpacing_;
    }
}

} // namespace engine

#include "platform/video/damage.h"

#include <cmath>
#include <limits>

namespace platform {

void Damage::reset(engine::Vec2 window) {
    window_ = window;
    columns_ = static_cast<int>(std::ceil(window.x / cellPixels));
    rows_ = static_cast<int>(std::ceil(window.y / cellPixels));
    marked_.assign(static_cast<std::size_t>(columns_) * rows_, false);
}

void Damage::add(const engine::Rect& box) {
    const auto cell = [](float pixel, int cells) {
        return std::clamp(static_cast<int>(std::floor(pixel / cellPixels)), 0, cells - 1);
    };
    if (box.empty() || box.max.x <= 0 || box.max.y <= 0 || box.min.x >= window_.x || box.min.y >= window_.y)
        return;
    // A pixel is drawn when its centre is inside, so the box's last pixel is the one below its far edge.
    const int right = cell(std::ceil(box.max.x) - 1, columns_);
    const int bottom = cell(std::ceil(box.max.y) - 1, rows_);
    for (int row = cell(box.min.y, rows_); row <= bottom; ++row)
        for (int column = cell(box.min.x, columns_); column <= right; ++column)
            marked_[static_cast<std::size_t>(row) * columns_ + column] = true;
}

float Damage::share() const {
    return marked_.empty() ? 0 : static_cast<float>(std::ranges::count(marked_, true)) / marked_.size();
}

std::vector<engine::Rect> Damage::rects(std::size_t most) const {
    const auto area = [](const engine::Rect& rect) { return rect.size().x * rect.size().y; };
    std::vector<engine::Rect> rects = runs();
    while (rects.size() > most) {
        std::size_t bestA = 0;
        std::size_t bestB = 1;
        float bestGrowth = std::numeric_limits<float>::infinity();
        for (std::size_t a = 0; a < rects.size(); ++a)
            for (std::size_t b = a + 1; b < rects.size(); ++b)
                if (const float growth = area(rects[a].joined(rects[b])) - area(rects[a]) - area(rects[b]);
                    growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
        rects[bestA] = rects[bestA].joined(rects[bestB]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
    return rects;
}

std::vector<engine::Rect> Damage::runs() const {
    std::vector<engine::Rect> rects;
    // Each row's runs of squares, joined to the run above when they span the same columns.
    std::vector<std::size_t> above;
    for (int row = 0; row < rows_; ++row) {
        std::vector<std::size_t> here;
        for (int column = 0; column < columns_;) {
            if (!marked_[static_cast<std::size_t>(row) * columns_ + column]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < columns_ && marked_[static_cast<std::size_t>(row) * columns_ + column])
                ++column;
            const engine::Rect run{{static_cast<float>(start * cellPixels), static_cast<float>(row * cellPixels)},
                                   {std::min(static_cast<float>(column * cellPixels), window_.x),
                                    std::min(static_cast<float>((row + 1) * cellPixels), window_.y)}};
            const auto same = std::ranges::find_if(above, [&](std::size_t index) {
                return rects[index].min.x == run.min.x && rects[index].max.x == run.max.x;
            });
            if (same != above.end()) {
                rects[*same].max.y = run.max.y;
                here.push_back(*same);
            } else {
                here.push_back(rects.size());
                rects.push_back(run);
            }
        }
        above = std::move(here);
    }
    return rects;
}

} // namespace platform
